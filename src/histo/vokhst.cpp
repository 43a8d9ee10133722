// The application's histogram numbers and the layout of its histograms.
#include "histo/vokhst.hpp"

#include <string>

#include "histo/common.hpp"
#include "histo/fill.hpp"
#include "histo/settings.hpp"
#include "histo/table.hpp"

namespace vok {

using namespace histo;

namespace {

constexpr RoutineId kSvokhst{"svokhst    ", " 1.0", "12-12-2026"};

// index is the label slot passed to shstlabel; 5 holds the x label that shstxbin2 also stores, the
// others are the labels this file switches on or off.
struct Label {
    int index;
    const char* text;
};

// One quantity the application counts: its histogram number, its x axis and
// the labels it switches on.
struct Layout {
    // Field of vokhisblk that receives nb, so the application finds the histogram that counts this
    // quantity.
    int Vokhisblk::*member;
    int nb;
    int axis;  // 0: the axis of ihstdip
    float xmin, xmax;
    int nbin, ntic, nlab;
    const char* xlabel;  // nullptr: label 5 is set with the others
    std::initializer_list<Label> labels;
};

// clang-format off
const Layout kLayouts[] = {
    {&Vokhisblk::ihstr0,    1, 1,    0.0f,   1.0f, 100, 10, 5, "r0",                   {}},
    {&Vokhisblk::ihstmis,   2, 2,    0.0f, 180.0f,  90,  5, 3, "Misfit angle",         {}},
    {&Vokhisblk::ihstavm,   3, 3,    0.0f, 180.0f,  90,  5, 3, "Average misfit angle", {}},
    {&Vokhisblk::ihstazi,   4, 4,    0.0f, 360.0f,  72,  6, 3, "Strike or Azimuth",    {{1, "East"}, {2, "North"}}},
    {&Vokhisblk::ihstdip,   5, 5,    0.0f,  90.0f,  18,  2, 3, "Dip or Plunge",        {{1, "Horizontal"}, {4, "Down vertical"}}},
    {&Vokhisblk::ihstdip2, 10, 0,    0.0f,   0.0f,   0,  0, 0, nullptr,
     {{5, "Dip or Plunge"}, {1, "Horizontal"}, {4, "Down vertical"}}},
    {&Vokhisblk::ihstrak,   6, 6, -180.0f, 180.0f,  72,  6, 3, "Rake",
     {{1, "Strike Sinistral"}, {2, "Updip Reverse"}, {4, "Downdip Normal"}}},
    {&Vokhisblk::ihstlon,   7, 7, -180.0f, 180.0f,  72,  6, 3, "Longitude = X",        {}},
    {&Vokhisblk::ihstlat,   8, 8,  -90.0f,  90.0f,  36,  6, 3, "Latitude = Y",         {}},
    {&Vokhisblk::ihstdep,   9, 9,    0.0f, 700.0f, 140, 10, 2, "Depth = Z",            {}},
};
// clang-format on

void set_label(int nb, int index, const char* text, int on) {
    // shstlabel takes the text by non-const reference, so a string copy is passed in place of the
    // literal.
    std::string t(text);
    shstlabel(t, on, index, nb, 1);
}

void layout() {
    int n = kMaxHst;
    // Mode 1 takes n as given with no menu; it puts all kMaxHst histograms in use first, so every
    // nb used below passes the checks of the setters.
    shstnb(n, 1);
    // Labels 1–4, 6 and 7 are switched off on every histogram; each row of kLayouts then switches
    // on only its own.
    for (const Label& l :
         {Label{1, "X"}, Label{2, "Y"}, Label{3, "-X"}, Label{4, "-Y"}, Label{6, "UR"}, Label{7, "UL"}})
        for (int nb = 1; nb <= kMaxHst; ++nb) set_label(nb, l.index, l.text, 0);
    for (const Layout& q : kLayouts) {
        vokhisblk.*q.member = q.nb;
        int nb = q.nb;
        // Axis 0 reads vokhisblk.ihstdip, which the ihstdip row has already set to 5, so that row
        // must stay above any row with axis 0.
        int ix = q.axis != 0 ? q.axis : vokhisblk.ihstdip;
        shstxind(ix, nb, 1);
        // Without an x label the histogram keeps the bins of the shared axis; calling shstxbin2
        // would rewrite that axis and clear every histogram on it.
        if (q.xlabel) {
            float xmin = q.xmin, xmax = q.xmax;
            int nbin = q.nbin, ntic = q.ntic, nlab = q.nlab;
            std::string xlabel(q.xlabel);
            shstxbin2(xmin, xmax, nbin, ntic, nlab, xlabel, nb, 1);
        }
        for (const Label& l : q.labels) set_label(nb, l.index, l.text, 1);
    }
    // Every histogram is cleared and given style 12 (one polygon per unit of count) and the x-y
    // plot type 1.
    for (int nb = 1; nb <= kMaxHst; ++nb) {
        int method = 1, style = 12, type = 1, colour = 3;
        hstclear(nb);
        shstyextype(method, nb, 1);
        shstplotstyle(style, nb, 1);
        shstplotype(type, nb, 1);
        shstfillcolor(colour, nb, 1);
    }
    // These settings come after the loop, so ihstdip2 ends with style 11 (one filled polygon per
    // bin) and colour 0.
    int style = 11, colour = 0;
    shstplotstyle(style, vokhisblk.ihstdip2, 1);
    shstfillcolor(colour, vokhisblk.ihstdip2, 1);
}

}  // namespace

void svokhst(int mode) {
    if (defaults_mode(mode)) {
        submenuhead(kSvokhst);
        say("INITIALIZING VOK HISTOGRAMS");
        int sw = 3;
        // Level 3 allows every change, including the x axes and the number in use; layout runs
        // afterwards and sets all of these again.
        shstall(sw, mode);
        layout();
    }
    if (!even(mode)) return;
    for (;;) {
        Menu m{kSvokhst};
        m.unknown = Unknown::silent;
        m.text(kRule43).text("HISTOGRAMS LAYOUT").text(kRule43);
        m.item(10, "modify histogram  ").text(kRule43).item(99, "EXIT ");
        switch (m.ask()) {
            case 99:
                return;
            case 10: {
                int sw = 1;
                // Mode 2 starts from the stored values and shows the menu; level 1 limits it to
                // one histogram's settings, so the layout's axes and number in use stay as they
                // are.
                shstall(sw, 2);
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace vok
