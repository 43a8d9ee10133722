// Shared blocks of the plot core: the subplot table and its transforms, the
// plot attributes and colour table, the plot texts, the device buffer, the
// plot window and its page size, the open plot's page device, and the plot
// file names.
//
// Other libraries reach these blocks only through the routines of src/plot
// (transform.hpp, draw.hpp, attributes.hpp, colours.hpp, symbols.hpp ...);
// the main program writes the plot file names.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "console/arr.hpp"
#include "console/ftext.hpp"
#include "plot/device.hpp"

namespace vok {

inline constexpr int kMaxSubplot = 35;  // subplots 1..35
inline constexpr int kMaxColor = 12;    // colours 0..12 (0 background, 1 foreground)
inline constexpr int kPltBuff = 501;    // points of the device buffer

// Subplots and their transforms.  A map (o, M) sends (u, v) to
// (o(1) + M(1,1) u + M(1,2) v, o(2) + M(2,1) u + M(2,2) v); the first matrix
// index is the output coordinate, the last index of every per-subplot member
// the subplot.  Invariants after a set-up of subplot k:
//   ustode(k) = cmtode ustocm(k),   us0tode(k) = cmtode us0tocm(k) + cm0tode(k)
//   cmtous(k) = ustocm(k)^-1,       cm0tous(k) = -cmtous(k) us0tocm(k)
struct Plt1blk {
    Arr2<float, 2, kMaxSubplot> cm0tode{};     // cm -> device offset, pixels (zero)
    Arr2<float, 2, 2> cmtode{};                // cm -> device matrix: cmtodescale on the diagonal
    float cmtodescale = 0.0f;                  // pixels per page centimetre (scm2de)
    Arr2<float, 2, kMaxSubplot> us0tode{};     // user -> device offset, pixels
    Arr3<float, 2, 2, kMaxSubplot> ustode{};   // user -> device matrix, pixels per user unit
    Arr2<float, 2, kMaxSubplot> us0tocm{};     // user -> cm offset: page position of the user origin
    Arr3<float, 2, 2, kMaxSubplot> ustocm{};   // user -> cm matrix, cm per user unit
    Arr2<float, 2, kMaxSubplot> cm0tous{};     // cm -> user offset: user coordinates of the page origin
    Arr3<float, 2, 2, kMaxSubplot> cmtous{};   // cm -> user matrix, user units per cm
    Arr2<float, 2, kMaxSubplot> usmintocm{};   // window set-up: page position of (xumin, yumin), cm
    Arr2<float, 4, kMaxSubplot> usextr{};      // window set-up: xumin, xumax, yumin, yumax
    Arr2<float, 2, kMaxSubplot> cmaxlength{};  // window set-up: box lengths, cm (0: never set up)
    Arr1<int, kMaxSubplot> isoxy{};            // window set-up: 1 equal scales, else independent
    int isubcur = 1;                           // the current subplot, 1..35
};
extern Plt1blk plt1blk;

// Plot attributes and colour table.  The attribute members hold zero until a
// setting first stores them (every plot opening stores their defaults); the
// colour table is loaded at start-up.
struct Plt2blk {
    Arr1<float, kMaxColor + 1, 0> red{};    // per cent, colours 0..12
    Arr1<float, kMaxColor + 1, 0> green{};  // per cent
    Arr1<float, kMaxColor + 1, 0> blue{};   // per cent
    float linewidth = 0.0f;                 // cm (slinewidth; default 0.02)
    float txtheight = 0.0f;                 // cm (stextsize; default 0.5)
    float txtangle = 0.0f;                  // degrees, stored only (stextangle)
    float symbsize = 0.0f;                  // cm (ssymbolsize; default 0.4)
    int ncolor = 0;      // colours in use 1..12: the highest index the colour settings accept (scolornb)
    int icolorplot = 0;  // 1 colour plot, 0 black and white: 0 exactly when ncolor is 1 (scolornb)
    int ilinecolor = 0;  // line colour index (slinecolor; default 1)
    int ifillstyle = 0;  // 0 hollow, 1 filled (sfillstyle; default 1)
    int ifillcolor = 0;  // fill colour index (sfillcolor; default 8)
    int justif = 0;      // text alignment code (stextalign; default -1), see draw.hpp
    int itextfont = 0;   // font number 1..15 (stextfont; default 1)
    int itextcolor = 0;  // text colour index (stextcolor; default 1)
    int isymbtype = 0;   // symbol type, negative: filled (ssymboltype; default 1)
};
extern Plt2blk plt2blk;

// Plot texts.
struct Pltcharblk {
    Arr1<FText<20>, kMaxSubplot> subplotitle{};   // subplot titles (shown by ssubplot; never set)
    Arr1<FText<8>, kMaxColor + 1, 0> colornam{};  // colour names (scolorrgb)
    std::string colorfile;                        // the colour table file read last (offered again; never cut)
};
extern Pltcharblk pltcharblk;

// Device buffer: one slice of a point list in device pixels.  Work space of
// the line, polygon and symbol routines; nothing in it outlives a call.
struct Pltbuff1 {
    Arr1<float, kPltBuff> xdevbuff{};
    Arr1<float, kPltBuff> ydevbuff{};
};
extern Pltbuff1 pltbuff1;

// Plot window size and page set-up (written by the plot opening).
struct Windevsize {
    int wintop = 0;  // window content rectangle, pixels, screen coordinates (y down)
    int winleft = 0;
    int winbottom = 0;
    int winright = 0;
    int pagesetup = 0;               // page set-up code 0..4 (a damaged settings file can bring 5..9)
    float pixpercm100 = 35.433071f;  // device pixels per cm at 100 % (90 pixels per inch)
};
extern Windevsize windevsize;

// The plot window: the current device and the drawing state handed to it.
// The device is owned by whoever attached it (the plot opening, a test);
// with no device the settings are stored and nothing is drawn.
struct View {
    Device* device = nullptr;
    int pathpending = 0;        // 1 while a pen path is open and not yet stroked
    float linewidth_de = 1.0f;  // line width last given to the device, pixels
    float fontsize = 0.0f;      // font size last given to the device, pixels
};
extern View view;

// The open plot's page device and its files (page.hpp).  The device is
// owned here from the plot opening to its closing; view.device points to it
// while the plot is open.
// The extent of one caption line drawn on the current page, in page cm.
struct CaptionBox {
    float x0, x1, y0, y1;
};

struct Pltpage {
    std::unique_ptr<Device> device;               // the open plot's device, nullptr while none is open
    std::vector<CaptionBox> captions;             // caption lines of the current page: later ones keep clear
    std::string title;                            // window name: the title of the PDF, never a file name
    std::set<std::string> stems;                  // every stem this run opened: none is used twice
    std::vector<std::string>* collect = nullptr;  // set while a device opens: its failures, for the opening's box
    int failures = 0;                             // failures the devices have reported
    DeviceMaker maker;                            // the next opening's device maker; empty: the default
};
extern Pltpage pltpage;

// Plot file names, set by the main program after a fault file was read.
struct Plotnames {
    FText<4> plotpref{"vok"};        // plot file prefix
    std::string plotfile{"vok.ps"};  // plot name handed to the plot opening (never cut)
};
extern Plotnames plotnames;

// The current device: every drawing of the plot core goes to it.  nullptr
// detaches it.
void plot_set_device(Device* d);
Device* plot_device();

// Assigns every block of the plot core (the device is detached, an open
// page device closed and the default device maker restored), then loads the
// default colour table silently, as start-up leaves it.
void plot_reset();

}  // namespace vok
