// The compressional quadrants of a double-couple focal mechanism on the
// lower-hemisphere stereonet.
#pragma once

#include <vector>

namespace vok {

// One closed outline in net coordinates of the current stereonet projection
// (the unit circle about (0, 0)).
struct NetPolygon {
    std::vector<float> x, y;
};

// The parts of the lower hemisphere where first motions are compressional:
// the two quarter-spheres (lunes) bounded by the fault plane and the
// auxiliary plane that hold the T axis and its opposite, each clipped to the
// lower hemisphere and closed along the primitive circle.  strike, dip, rake
// in radians (Aki and Richards).  Returns 1 or 2 outlines (none only for
// non-finite angles); an outline that would lie on the primitive circle alone
// (a lune in the upper hemisphere that touches the horizon) is left out.
// step: angular sampling of the boundaries, radians (> 0; 2 degrees gives
// smooth outlines on a 3 cm net).
std::vector<NetPolygon> compressional_quadrants(float strike, float dip, float rake, float step);

}  // namespace vok
