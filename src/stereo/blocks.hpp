// Settings blocks of the stereonets, the triangle diagram and the Mohr
// diagram.  Each is a plain struct whose member initialisers are the zeroed
// storage of a fresh run; the start-up calls (sspro, srepmohr, sfrohproj,
// sfrohrep in their silent modes) fill in the defaults.  Only this library
// writes them; other libraries reach them through its routines.
//
// Units: angles in radians, page lengths in user units of the current subplot.
#pragma once

#include "console/arr.hpp"
#include "console/ftext.hpp"

namespace vok {

// Stereonet projection type: 1 Wulff direct (North along page x), 2 Wulff
// retrograde (North up), 3 Schmidt direct, 4 Schmidt retrograde.  0 until the
// start-up call sets 4.
struct Sprojtype {
    int iprojstereo = 0;
};

// Schmidt (Lambert equal-area) net: r = scaleschmidt sin(min(colat, angmax)/2).
struct Schmidtparams {
    float angmaxschmidt = 0.0f;  // maximum angle from the centre, radians (pi once set)
    float scaleschmidt = 0.0f;   // 1.4142135 once set, so that a horizontal line lands at r = 1
};

// Wulff (stereographic) net: r = tan(min(colat, angmax)/2).
struct Wulfparams {
    float angmaxwulf = 0.0f;  // maximum angle from the centre, radians (pi once set)
};

// Stereonet frame: primitive circle, diameters, 10-degree ticks and six labels
// (1 at North, 2 at East, 3..6 upper right, lower right, lower left, upper left).
struct Stefram2 {
    int npstefram = 0;           // points of the primitive circle, 1..1000 by the dialog
    Arr1<bool, 6> llabel{};      // draw switch of each label
    bool ldrawaxis = false;      // draw the North-South and East-West diameters
    bool ldrawtics = false;      // draw the ticks every 10 degrees
    Arr1<FText<15>, 6> label{};  // label texts (corner labels drawn with their first 10 characters)
};

// Points per great circle (the lower half of the circle is sampled).
struct Dspgcbk {
    int npgc = 0;  // 1..1000; every drawing command sets 40 before it draws
};

// Symbol pair of the axis, pole and slip drawers: -99..99 plot-core symbols
// (negative filled), 100 radial line, 101 radial arrow (standard symbol only).
struct Dspaxbk {
    int isymbstd = 0;  // directions pointing down
    int isymbalt = 0;  // upward directions drawn at their antipode
};

// Reduced Mohr frame.
struct Mohfram {
    int npmohr = 0;       // points per full circle
    int ifullmohr = 0;    // 0 no frame, 1 full (both halves), 2 upper half
    FText<3> xlabmohr{};  // normal-stress axis label
    FText<3> ylabmohr{};  // shear-stress axis label
    FText<20> labmohr{};  // general label
};

// Triangle (Frohlich) diagram: projection, its oblique centre, origin and
// angles, and the frame settings.
struct Frohprojblk {
    int iprojfroh = 0;            // 1 gnomonic, 2 orthographic, 3 perspective, 4 Lambert, 5 stereographic
    int npfroh = 0;               // points per 360-degree curve of the frame
    int iframefroh = 0;           // frame option 0..3
    int incsmcfroh = 0;           // small-circle increment, whole degrees 1..90
    int incgtcfroh = 0;           // great-circle increment, whole degrees 1..90
    Arr1<bool, 7> lflabel{};      // draw switch of each label
    bool lsmcfroh = false;        // draw the small circles around the vertices
    bool lgtcfroh = false;        // draw the great circles through the vertices
    bool ltickfroh = false;       // draw the ticks outside the edges
    float xofffroh = 0.0f;        // projected x of the origin, subtracted from every x
    float yofffroh = 0.0f;        // projected y of the origin
    float lonorigfroh = 0.0f;     // origin longitude, radians
    float latorigfroh = 0.0f;     // origin latitude, radians
    float loncenfroh = 0.0f;      // oblique centre longitude, radians
    float latcenfroh = 0.0f;      // oblique centre latitude, radians
    float angcenfroh = 0.0f;      // central angle (cap of projections 2, 4, 5), radians
    float angviewfroh = 0.0f;     // perspective angle of view, radians
    float sinviewfroh = 0.0f;     // sin(angviewfroh / 2)
    float cosviewfroh = 0.0f;     // cos(angviewfroh / 2)
    Mat3 rotfroh{};               // rows: the three axes of the oblique frame
    Arr1<FText<15>, 7> flabel{};  // vertex labels 1..3, corner labels 4..7
};

extern Sprojtype sprojtype;
extern Schmidtparams schmidtparams;
extern Wulfparams wulfparams;
extern Stefram2 stefram2;
extern Dspgcbk dspgcbk;
extern Dspaxbk dspaxbk;
extern Mohfram mohfram;
extern Frohprojblk frohprojblk;

// Every block of the library back to its zeroed storage, then the defaults
// of the start-up calls (projection 4, Mohr frame, triangle projection and
// frame with the regime labels, fault and stress-axis symbols), silently.
void stereo_reset();

}  // namespace vok
