// The stress tensor display (main menu 211): pages of stereonets of the
// stress axes, r0 plots, the tectonic regime, the triangle diagram, azimuth
// and plunge histograms and roses, axes against a coordinate and coordinate
// histograms, and the listing of the tensors.
#pragma once

namespace vok {

// Modes 4 and 5: the defaults of the command and of the regime frame, with
// their start-up lines.  Other modes: the menu until 99, for a tensor set
// whose type has axes.  The plot stays open on return.
void sttdisplay(int mode);

// The listing of tensors i1..i2 (r0, Euler angles and axes, degrees) on the
// console.
void sttlist(int i1, int i2);

}  // namespace vok
