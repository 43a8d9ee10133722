// Stereonet frame settings.
#include "stereo/frame.hpp"

#include <algorithm>

#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"
#include "stereo/blocks.hpp"
#include "stereo/labels.hpp"

namespace vok {

namespace {

constexpr RoutineId kSrepstereo0{"srepstereo0", " 4.2", "08-10-2009"};
constexpr RoutineId kSrepstereol{"srepstereol", "1.00", "14-04-99"};
constexpr RoutineId kSrepstereon{"srepstereon", "1.00", "14-04-99"};

// Default point count of the primitive circle, set by modes 4 and 5 of both srepstereo0 and
// srepstereonp.
constexpr int kCirclePoints = 200;

// Each name is padded to 11 characters, the width of the position column of the frame menu.
constexpr const char* kPositions[6] = {"X axis     ", "Y axis     ", "Upper Right",
                                       "Lower Right", "Lower Left ", "Upper Left "};
constexpr const char* kDefaults[6] = {"North", "East", "None", "None", "None", "None"};

LabelSet label_set() {
    // Binds label_dialog to the frame's own six stored texts and switches; with ndefault_on 2,
    // defaults turn on only labels 1 and 2.
    return LabelSet{kSrepstereol,
                    6,
                    stefram2.label.ptr(),
                    stefram2.llabel.ptr(),
                    kPositions,
                    kDefaults,
                    2,
                    "INITIALIZING STEREO FRAME LABEL"};
}

}  // namespace

void srepstereo0(int mode) {
    Stefram2& f = stefram2;
    if (defaults_mode(mode)) {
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
    // Modes 6 and 7 reset the corner labels too, without the other defaults or the start-up line.
    if (mode >= 4 && mode <= 7) {
        for (int k = 3; k <= 6; ++k) {
            f.llabel(k) = false;
            f.label(k) = kDefaults[k - 1];
        }
    }
    // Odd modes end here without a menu.
    if (!even(mode)) return;
    for (;;) {
        // The menu is rebuilt on each pass, so its rows show the values just edited; mode 2
        // fetches the stored label into the 35-character text and opens its dialog.
        Menu m = frame_menu(kSrepstereo0, kPositions, f.label.ptr(), f.llabel.ptr(), 6, [](int k) {
            std::string text(35, ' ');
            int ion = 0, index = k;
            srepstereolabel1(text, ion, index, 2);
        });
        m.item(10, "nb of points to draw ", fmt_i(f.npstefram, 7), 33).on_pick([] {
            // Mode 2 overwrites this 0 with the stored count before the menu shows it.
            int np = 0;
            srepstereonp(np, 2);
        });
        m.value(20, "draw axis", f.ldrawaxis, "whether to draw axis").width(33);
        m.value(30, "draw tics", f.ldrawtics, "whether to draw ticks").width(33);
        m.text(kRule43).item(99, "EXIT ", "", 33);
        // Any answer other than 99 shows the menu again.
        if (m.ask() == 99) return;
    }
}

void srepstereolabel1(std::string& text, int& ion, int& index, int mode) {
    label_dialog(label_set(), text, ion, index, mode);
}

void srepstereonp(int& npoints, int mode) {
    // Modes 2 and 3 fetch the stored count; other modes take the caller's value.
    if (stored_mode(mode)) npoints = stefram2.npstefram;
    if (defaults_mode(mode)) {
        submenuhead(kSrepstereon);
        say("INITIALIZING STEREO FRAME: number of points");
        npoints = kCirclePoints;
    }
    if (even(mode)) {
        for (;;) {
            Menu m{kSrepstereon};
            m.unknown = Unknown::silent;
            m.text(kRule43).text("STEREO FRAME NUMBER OF POINT:").text(kRule43);
            m.item(10, "nb of points to draw ", "", 33)
                .shows([&npoints] { return fmt_i(npoints, 5); })
                .on_pick(
                    [&npoints] { npoints = ask_int("nb of pts per curve", std::clamp(npoints, 1, 1000), 1, 1000); });
            m.text(kRule43).item(99, "EXIT ", "", 33);
            if (m.ask() == 99) break;
        }
    }
    // Every mode ends by storing npoints, so an odd mode outside 2..5 stores the caller's value
    // unchecked.
    stefram2.npstefram = npoints;
}

}  // namespace vok
