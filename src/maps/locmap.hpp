// The location map of faults and tensors (main menu 310) and its map
// symbols: fault location, strike and dip-rake marks, slip arrows, and the
// horizontal-stress symbols of tensors with Sh/Sv results.
//
// Symbol directions are azimuths clockwise from North with +y North and +x
// East on the page; the projection plays no part in their orientation.
// Symbol lengths are page centimetres turned into user units of the current
// subplot by the length of one centimetre along x.  Positions without an
// image (see has_image) get no symbol.
#pragma once

#include <string>

namespace vok {

// Block mapfspar: the fault map symbols.
struct Mapfspar {
    float sizmaxa = 0.0f;  // location symbol size, cm; unit of every length (default 0.4)
    int iloctypa = 0;      // location symbol: 0 none, else a plot symbol (default -4)
    int istrika = 0;       // 0 none, 1 line along the strike (default 1)
    int idprka = 0;        // 0 none, 1 tail to the dip direction, 2 tail (normal) or triangle (reverse)
    int islipa = 0;        // 0 none, 1 slip arrow
};
extern Mapfspar mapfspar;

// Settings: modes 2, 3 load the block, 4, 5 the defaults (with the start-up
// line), other modes check the caller's values (out-of-range values reset
// with a warning); even modes show the menu; every mode stores.
void smapfs(float& sizmaxa, int& iloctypa, int& istrika, int& idprka, int& islipa, int mode);
// Location symbols, strike lines and dip-rake marks at n positions (user
// units); strike in radians clockwise from North; only the sign of rake is
// used (>= 0 reverse); dip is not used.
void dmapfs(const float* x, const float* y, const float* strike, const float* dip, const float* rake, int n);
// Slip arrows at n positions toward az (radians clockwise from North).
void dmapslip(const float* x, const float* y, const float* az, const float* plunge, int n);

// Block mapshpar: the horizontal-stress map symbols.
struct Mapshpar {
    float sizmaxa = 0.0f;  // epicentre symbol size, cm; major length 5 sizmaxa cm (default 0.4)
    float sizmina = 0.0f;  // minor length 5 sizmina cm (default 0.13)
    int iepisymb = 0;      // epicentre symbol: 0 none (default -1)
    int isha = 0;          // -2 Shmin only .. 2 Shmax only (default 0, both major)
};
extern Mapshpar mapshpar;

void smapsh2(float& sizmaxa, float& sizmina, int& iepisymb, int& isha, int mode);
// The Shmax and Shmin pairs at n positions: azsh AzShmax (radians clockwise
// from North), isv the vertical axis 1..3 (S1 vertical: bars along Shmax;
// S3 vertical: bars along Shmin; arrows point in for S1, out for S3).
void dmapsh2(const float* x, const float* y, const float* azsh, const int* isv, int n);

// Settings of the location map command.
struct Mapset {
    int isubmap = 0;         // the map subplot (31)
    int inpmap = 0;          // planes drawn: 0 all, 1 first, 2 second
    bool lcontmap = false;   // map line files
    bool lptmap = false;     // map points
    bool lprojmap = false;   // projected map
    bool lscalemap = false;  // scale the subplot to the grid
    bool lfsloc = false;     // fault locations
    bool lfsdir = false;     // strike and dip-rake symbols
    bool lfsslip = false;    // slip arrows
    bool lsttloc = false;    // tensor locations
    bool lshdir = false;     // horizontal-stress symbols
    bool lsttlist = false;   // table of the mapped tensors
    std::string plfilmap;    // plot name when this command opens the plot ("vok.map.ps")
};
extern Mapset mapset;

// The location map command: modes 4, 5 set the defaults of the command and
// of its overlays; any other mode runs the menu until 99.
void fsxsttmap(int mode);

}  // namespace vok
