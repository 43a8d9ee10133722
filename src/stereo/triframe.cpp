// Triangle diagram frame settings.
#include "stereo/triframe.hpp"

#include <algorithm>

#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"
#include "stereo/blocks.hpp"
#include "stereo/labels.hpp"

namespace vok {

namespace {

constexpr RoutineId kSfrohrep{"sfrohrep   ", " 2.0", "08-10-2009"};
constexpr RoutineId kSfrohreplab{"sfrohreplab", " 2.0", "08-10-2009"};

// This is the upper bound on points per 360-degree curve in the menu.
constexpr int kMaxPoints = 1000;

// The names of label positions 1 to 7 shown in the frame menu; the next array holds the same
// positions as named by the label dialog.
constexpr const char* kMenuPositions[7] = {"X - T axis ", "Y - P axis ", "Z - B axis ", "Upper Right",
                                           "Lower Right", "Lower Left ", "Upper Left "};
constexpr const char* kLabelPositions[7] = {"X (T) axis ", "Y (P) axis ", "Z (B) axis ", "Upper Right",
                                            "Lower Right", "Lower Left ", "Upper Left "};
// Default labels by index: vertices 1 to 3 get the axis letters, corners 4 to 7 get "None".
constexpr const char* kAxisLabels[7] = {"T", "P", "B", "None", "None", "None", "None"};
constexpr const char* kRegimeLabels[3] = {"S3 Compression", "S1 Extension", "S2 Wrench"};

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
    // Only the three vertex labels start switched on.
    for (int k = 1; k <= 7; ++k) b.lflabel(k) = k <= 3;
    for (int k = 4; k <= 7; ++k) b.flabel(k) = "None";
}

void sfrohrep(int mode) {
    Frohprojblk& b = frohprojblk;
    // Modes accepted by defaults_mode get the axis labels, and modes 8 and 9 get the regime
    // labels; both paths reset every frame setting.
    const bool axis_labels = defaults_mode(mode);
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
    // Odd modes stop here without a menu.
    if (!even(mode)) return;
    // An integer setting shown in 7 columns, asked within [lo, hi] from the
    // stored value brought into the interval.
    auto bounded = [](Menu& m, int code, const char* label, int& v, const char* question, int lo, int hi) {
        m.item(code, label, "", 33).shows([&v] { return fmt_i(v, 7); }).on_pick([&v, question, lo, hi] {
            v = ask_int(question, std::clamp(v, lo, hi), lo, hi);
        });
    };
    // The menu is rebuilt after every pick, so each shown value is read again, until EXIT (99) is
    // chosen.
    for (;;) {
        // Picking position k opens the label dialog (mode 2) on label k.
        Menu m = frame_menu(kSfrohrep, kMenuPositions, b.flabel.ptr(), b.lflabel.ptr(), 7, [](int k) {
            std::string text(35, ' ');
            int idraw = 0, index = k;
            sfrohreplabel(text, idraw, index, 2);
        });
        bounded(m, 10, "nb of points for 360 dg curve ", b.npfroh, "nb of pts per curve", 1, kMaxPoints);
        m.item(11, "frame option ", "", 33).shows([&b] { return fmt_i(b.iframefroh, 7); }).on_pick([&b] {
            say({kRule43, "Frame                           index", "No frame                            0",
                 "Triangle + small/great circles      1", "Triangle+parallels+meridians        2",
                 "Triangle+parallels+meridians+center 3", kRule43});
            // The reply is limited to the options 0 to 3 listed just above.
            b.iframefroh = ask_int("type index", std::clamp(b.iframefroh, 0, 3), 0, 3);
        });
        m.text("Small circles around vertices:");
        m.value(20, "  draw small circles ", b.lsmcfroh, "whether to draw small circles").width(33);
        bounded(m, 21, "  increment (deg) ", b.incsmcfroh, "small circles increment deg integer", 1, 90);
        m.text("Great circles through vertices:");
        m.value(30, "draw great circles ", b.lgtcfroh, "whether to draw great circles").width(33);
        bounded(m, 31, "  increment (deg) ", b.incgtcfroh, "great circles increment deg integer", 1, 90);
        m.value(40, "draw tics", b.ltickfroh, "whether to draw ticks").width(33);
        m.text(kRule43).item(99, "EXIT ", "", 33);
        if (m.ask() == 99) return;
    }
}

void sfrohreplabel(std::string& text, int& idraw, int& index, int mode) {
    // The dialog works directly on the block's seven labels and their switches.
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
