// Settings of the fault x tensor analysis (main menu 300): the colour block
// shared by its pages, the handler's own settings and the result file, kept
// for the whole run.
#pragma once

#include <string>

#include "console/arr.hpp"
#include "console/dataout.hpp"

namespace vok {

constexpr int kNClass = 4;  // misfit classes 1..4 (class 0: outside every class)

// Colours of the analysis pages.  A misfit m (degrees) has class 0 when
// m < rvaluelevel(0), else the first k in 1..nvaluelevel with
// m <= rvaluelevel(k) (a value on a bound falls into the lower class), and
// class 0 when there is none (NaN included); class k is drawn in colour
// ivaluelevel(k).  The upper bound 180.001 keeps a misfit of exactly 180
// degrees in class 4.
struct Fsxsttparam1 {
    int nvaluelevel = kNClass;                               // classes in use, 1..4
    Arr1<int, kNClass + 1, 0> ivaluelevel{{7, 4, 6, 3, 8}};  // colour of each class; 0: outside
    int icolorcode = 2;                                      // fault colours: 0 none, 1 plane, 2 class
    Arr1<int, 2> icolornp{{4, 2}};                           // colour of nodal plane 1, 2
    Arr1<float, kNClass + 1, 0> rvaluelevel{{0.0f, 5.0f, 15.0f, 30.0f, 180.001f}};  // class bounds, degrees
    Arr1<float, 3> s0fric{};  // s0 of the friction lines last drawn on a Mohr diagram
};
extern Fsxsttparam1 fsxsttparam1;

// The analysis handler's settings (menu items in brackets).
struct Fsxsttanal {
    std::string plotfile = "fsxstt.ps";                          // plot name handed to the plot opening
    Arr1<int, 4> isubplt{{3, 6, 5, 4}};                          // subplots of the faults, S1, S2, S3 nets
    Arr1<std::string, 4> plotnam{{"Faults", "S1", "S2", "S3"}};  // their titles
    float xmufric = 0.6f;                                        // friction coefficient mu (81, 82), >= 0
    float phifric = 0.0f;                                        // friction angle, radians, [0, pi/2)
    float phifricdeg = 0.0f;                                     // the same in degrees
    float s0fixed = 0.0f;                                        // s0 when fixed, for the mu to activate (83), (0, 1]
    float s0new = 0.8f;                                          // s0 of a new fracture (85), (0, 1]
    int lfsid = 1;                                               // label faults with their ids (56)
    int lsttid = 1;                                              // label tensors with their ids (66)
    int nfricline = 3;                                           // friction lines on Mohr diagrams, 0..3 (84)
    bool lbothnp = false;                                        // display both nodal planes (57)
    bool lsuperpose = false;                                     // no new page between tensors or pairs (16)
    bool lautoaxstt = true;                                      // nice steps on the tensor-number axis (68)
    bool lautoaxfs = true;                                       // nice steps on the fault-number axis (58)
};
extern Fsxsttanal fsxsttanal;

// The start-up values of both blocks (s0fric is left as it is): the
// friction angle atan(0.6) and s0fixed = 2 sin(phi) / (1 + sin(phi)).
void fsxsttanal_defaults();

// The result file of the analysis ("fsxstt_out.txt", main menu 300, items
// 100 and 101): its layout and the file, closed at start-up and kept open
// between the writes of one visit.
struct Fsxsttout {
    Fsxsttout();         // (src/analysis/fsxsttwrite.cpp: the command's name, unit and default file name)
    bool ltabul = true;  // layout of the next write: true tabulated, false printing
    DataOutput out;      // open on its unit while `open`, under the name `name`
};
extern Fsxsttout fsxsttout;

// Every block of the analysis library to its start-up value (an open result
// file is closed first), silently: fresh settings and a closed file, as the
// start-up leaves them.
void analysis_reset();

}  // namespace vok
