// Stereonet frame settings.
#include "stereo/frame.hpp"

#include "console/dialog.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "stereo/ask.hpp"
#include "stereo/blocks.hpp"
#include "stereo/labels.hpp"

namespace vok {

namespace {

constexpr RoutineId kSrepstereo0{"srepstereo0", " 4.2", "08-10-2009"};
constexpr RoutineId kSrepstereol{"srepstereol", "1.00", "14-04-99"};
constexpr RoutineId kSrepstereon{"srepstereon", "1.00", "14-04-99"};

constexpr int kCirclePoints = 200;
const std::string kDash43(43, '-');

constexpr const char* kPositions[6] = {"X axis     ", "Y axis     ", "Upper Right",
                                       "Lower Right", "Lower Left ", "Upper Left "};
constexpr const char* kDefaults[6] = {"North", "East", "None", "None", "None", "None"};

LabelSet label_set() {
    return LabelSet{kSrepstereol,
                    6,
                    stefram2.label.ptr(),
                    stefram2.llabel.ptr(),
                    kPositions,
                    kDefaults,
                    2,
                    "INITIALIZING STEREO FRAME LABEL"};
}

std::string tf(bool b) {
    return b ? "T" : "F";
}

}  // namespace

void srepstereo0(int mode) {
    Stefram2& f = stefram2;
    if (mode == 4 || mode == 5) {
        submenuhead(kSrepstereo0);
        say("INITIALIZING STEREO FRAME");
        f.npstefram = kCirclePoints;
        f.ldrawaxis = true;
        f.ldrawtics = true;
        f.llabel(1) = true;
        f.llabel(2) = true;
        f.label(1) = kDefaults[0];
        f.label(2) = kDefaults[1];
    }
    if (mode >= 4 && mode <= 7) {
        for (int k = 3; k <= 6; ++k) {
            f.llabel(k) = false;
            f.label(k) = kDefaults[k - 1];
        }
    }
    if (mode % 2 != 0) return;
    for (;;) {
        Menu m = frame_menu(kSrepstereo0, kPositions, f.label.ptr(), f.llabel.ptr(), 6);
        m.text("nb of points to draw ..........10 " + fmt_i(f.npstefram, 7));
        m.text("draw axis......................20 " + tf(f.ldrawaxis));
        m.text("draw tics......................30 " + tf(f.ldrawtics));
        m.text(kDash43).text("EXIT ..........................99");
        const int ans = m.ask();
        if (ans == 99) return;
        if (ans >= 1 && ans <= 6) {
            std::string text(35, ' ');
            int ion = 0, index = ans;
            srepstereolabel1(text, ion, index, 2);
        } else if (ans == 10) {
            int np = 0;
            srepstereonp(np, 2);
        } else if (ans == 20) {
            f.ldrawaxis = ask_yes("whether to draw axis", f.ldrawaxis);
        } else if (ans == 30) {
            f.ldrawtics = ask_yes("whether to draw ticks", f.ldrawtics);
        }
    }
}

void srepstereolabel1(std::string& text, int& ion, int& index, int mode) {
    label_dialog(label_set(), text, ion, index, mode);
}

void srepstereonp(int& npoints, int mode) {
    if (mode == 2 || mode == 3) npoints = stefram2.npstefram;
    if (mode == 4 || mode == 5) {
        submenuhead(kSrepstereon);
        say("INITIALIZING STEREO FRAME: number of points");
        npoints = kCirclePoints;
    }
    if (mode % 2 == 0) {
        for (;;) {
            Menu m{kSrepstereon};
            m.unknown = Unknown::pass;
            m.text(kDash43).text("STEREO FRAME NUMBER OF POINT:").text(kDash43);
            m.text("nb of points to draw ..........10 " + fmt_i(npoints, 5));
            m.text(kDash43).text("EXIT ..........................99");
            const int ans = m.ask();
            if (ans == 99) break;
            if (ans == 10) npoints = ask_in("nb of pts per curve", npoints, 1, 1000);
        }
    }
    stefram2.npstefram = npoints;
}

}  // namespace vok
