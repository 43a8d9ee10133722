// The location map of faults and tensors (main menu 310) and its map
// symbols: fault location, strike and dip-rake marks, slip arrows, and the
// horizontal-stress symbols of tensors with Sh/Sv results.
//
// Symbol directions are azimuths clockwise from North with +y North and +x
// East on the page; the projection plays no part in their orientation.
// Symbol lengths are page centimetres turned into user units of the current
// subplot by the length of one centimetre along x.  Positions without an
// image (see has_image) get no symbol.  The symbols are cut at the frame
// given (mapframe.hpp): a position outside it gets no symbol, and only the
// parts of a symbol inside it are drawn; the default frame cuts nothing.
#pragma once

#include "maps/blocks.hpp"
#include "maps/mapframe.hpp"

namespace vok {

// Settings: modes 2, 3 load the block, 4, 5 the defaults (with the start-up
// line), other modes check the caller's values (out-of-range values reset
// with a warning); even modes show the menu; every mode stores.
void smapfs(float& sizmaxa, int& iloctypa, int& istrika, int& idprka, int& islipa, int mode);
// Location symbols, strike lines and dip-rake marks at n positions (user
// units); strike in radians clockwise from North; only the sign of rake is
// used (>= 0 reverse); dip is not used.
void dmapfs(const float* x, const float* y, const float* strike, const float* dip, const float* rake, int n,
            const MapFrame& frame = MapFrame::whole());
// Slip arrows at n positions toward az (radians clockwise from North).
void dmapslip(const float* x, const float* y, const float* az, const float* plunge, int n,
              const MapFrame& frame = MapFrame::whole());

// Settings of the horizontal-stress symbols, modes as smapfs.
void smapsh2(float& sizmaxa, float& sizmina, int& iepisymb, int& isha, int mode);
// The Shmax and Shmin pairs at n positions: azsh AzShmax (radians clockwise
// from North), isv the vertical axis 1..3 (S1 vertical: bars along Shmax;
// S3 vertical: bars along Shmin; arrows point in for S1, out for S3).
void dmapsh2(const float* x, const float* y, const float* azsh, const int* isv, int n,
             const MapFrame& frame = MapFrame::whole());

// The location map command: modes 4, 5 set the defaults of the command and
// of its overlays; any other mode runs the menu until 99.
void fsxsttmap(int mode);

}  // namespace vok
