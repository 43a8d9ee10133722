// Triangle diagram frame settings.
#include "stereo/triframe.hpp"

#include "console/dialog.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "stereo/ask.hpp"
#include "stereo/blocks.hpp"
#include "stereo/labels.hpp"

namespace vok {

namespace {

constexpr RoutineId kSfrohrep{"sfrohrep   ", " 2.0", "08-10-2009"};
constexpr RoutineId kSfrohreplab{"sfrohreplab", " 2.0", "08-10-2009"};

const std::string kDash43(43, '-');

constexpr const char* kMenuPositions[7] = {"X - T axis ", "Y - P axis ", "Z - B axis ", "Upper Right",
                                           "Lower Right", "Lower Left ", "Upper Left "};
constexpr const char* kLabelPositions[7] = {"X (T) axis ", "Y (P) axis ", "Z (B) axis ", "Upper Right",
                                            "Lower Right", "Lower Left ", "Upper Left "};
constexpr const char* kAxisLabels[7] = {"T", "P", "B", "None", "None", "None", "None"};
constexpr const char* kRegimeLabels[3] = {"S3 Compression", "S1 Extension", "S2 Wrench"};

std::string tf(bool b) {
    return b ? "T" : "F";
}

}  // namespace

void froh_frame_defaults(bool regime_labels) {
    Frohprojblk& b = frohprojblk;
    b.npfroh = 361;
    b.iframefroh = 1;
    b.incsmcfroh = 10;
    b.incgtcfroh = 10;
    b.lsmcfroh = true;
    b.lgtcfroh = false;
    b.ltickfroh = true;
    for (int k = 1; k <= 3; ++k) b.flabel(k) = regime_labels ? kRegimeLabels[k - 1] : kAxisLabels[k - 1];
    for (int k = 1; k <= 7; ++k) b.lflabel(k) = k <= 3;
    for (int k = 4; k <= 7; ++k) b.flabel(k) = "None";
}

void sfrohrep(int mode) {
    Frohprojblk& b = frohprojblk;
    const bool axis_labels = mode == 4 || mode == 5;
    const bool regime_labels = mode == 8 || mode == 9;
    if (axis_labels || regime_labels) {
        submenuhead(kSfrohrep);
        say("INITIALIZING TRIANGULAR FRAME");
        froh_frame_defaults(regime_labels);
    } else if (mode == 6 || mode == 7) {
        for (int k = 4; k <= 7; ++k) {
            b.lflabel(k) = false;
            b.flabel(k) = "None";
        }
    }
    if (mode % 2 != 0) return;
    for (;;) {
        Menu m = frame_menu(kSfrohrep, kMenuPositions, b.flabel.ptr(), b.lflabel.ptr(), 7);
        m.text("nb of points for 360 dg curve .10 " + fmt_i(b.npfroh, 7));
        m.text("frame option ..................11 " + fmt_i(b.iframefroh, 7));
        m.text("Small circles around vertices:");
        m.text("  draw small circles ..........20 " + tf(b.lsmcfroh));
        m.text("  increment (deg) .............21 " + fmt_i(b.incsmcfroh, 7));
        m.text("Great circles through vertices:");
        m.text("draw great circles ............30 " + tf(b.lgtcfroh));
        m.text("  increment (deg) .............31 " + fmt_i(b.incgtcfroh, 7));
        m.text("draw tics......................40 " + tf(b.ltickfroh));
        m.text(kDash43).text("EXIT ..........................99");
        const int ans = m.ask();
        switch (ans) {
            case 99:
                return;
            case 10:
                b.npfroh = ask_in("nb of pts per curve", b.npfroh, 1, 1000);
                break;
            case 11:
                say(kDash43);
                say("Frame                           index");
                say("No frame                            0");
                say("Triangle + small/great circles      1");
                say("Triangle+parallels+meridians        2");
                say("Triangle+parallels+meridians+center 3");
                say(kDash43);
                b.iframefroh = ask_in("type index", b.iframefroh, 0, 3);
                break;
            case 20:
                b.lsmcfroh = ask_yes("whether to draw small circles", b.lsmcfroh);
                break;
            case 21:
                b.incsmcfroh = ask_in("small circles increment deg integer", b.incsmcfroh, 1, 90);
                break;
            case 30:
                b.lgtcfroh = ask_yes("whether to draw great circles", b.lgtcfroh);
                break;
            case 31:
                b.incgtcfroh = ask_in("great circles increment deg integer", b.incgtcfroh, 1, 90);
                break;
            case 40:
                b.ltickfroh = ask_yes("whether to draw ticks", b.ltickfroh);
                break;
            default:
                if (ans >= 1 && ans <= 7) {
                    std::string text(35, ' ');
                    int idraw = 0, index = ans;
                    sfrohreplabel(text, idraw, index, 2);
                }
                break;
        }
    }
}

void sfrohreplabel(std::string& text, int& idraw, int& index, int mode) {
    const LabelSet set{kSfrohreplab,
                       7,
                       frohprojblk.flabel.ptr(),
                       frohprojblk.lflabel.ptr(),
                       kLabelPositions,
                       kAxisLabels,
                       3,
                       "INITIALIZING TRIANGULAR FRAME LABEL"};
    label_dialog(set, text, idraw, index, mode);
}

}  // namespace vok
