// Reduced Mohr diagram.
#include "stereo/mohr.hpp"

#include <algorithm>

#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"
#include "stereo/blocks.hpp"

namespace vok {

namespace {

constexpr RoutineId kSrepmohr{"srepmohr   ", " 2.0", "05-10-2009"};
constexpr int kMaxPoints = 1000;

// s blank-filled or cut to the length of the caller's text (at least the
// stored text's length when the caller's text is empty).
std::string fit(std::string_view s, const std::string& to) {
    return pad(s, to.empty() ? s.size() : to.size());
}

// A line of the menu that shows a setting without offering it: the label
// filled with dots to the width of the items, then the value.
std::string shown_only(std::string_view label, const std::string& value) {
    std::string s(label);
    s.append(33 - s.size(), '.');
    return s + " " + value;
}

// The frame kind: none, full or half, asked within its three choices from
// the current kind brought among them.
int frame_kind(int current) {
    Menu m{kSrepmohr};
    m.dflt = std::clamp(current, 0, 2);
    m.head = MenuHead::none;
    m.tail = false;
    m.lo = 0;
    m.hi = 2;
    m.item(0, " do not draw mohr frame ", "", 30).item(1, " full mohr ", "", 30).item(2, " half mohr ", "", 30);
    return m.ask();
}

}  // namespace

void mohr_defaults() {
    mohfram.npmohr = 200;
    mohfram.ifullmohr = 2;
    mohfram.xlabmohr = "Sn";
    mohfram.ylabmohr = "tau";
    mohfram.labmohr = "Reduced Mohr";
}

void srepmohr(std::string& xlabel, std::string& ylabel, std::string& glabel, int& np, int& ifull, int mode) {
    Mohfram& f = mohfram;
    if (defaults_mode(mode)) {
        submenuhead(kSrepmohr);
        say("INITIALIZING MOHR FRAME PARAMETERS");
        mohr_defaults();
    }
    if (mode >= 2 && mode <= 5) {
        xlabel = fit(f.xlabmohr.view(), xlabel);
        ylabel = fit(f.ylabmohr.view(), ylabel);
        glabel = fit(f.labmohr.view(), glabel);
        np = f.npmohr;
        ifull = f.ifullmohr;
    }
    if (even(mode)) {
        for (;;) {
            Menu m{kSrepmohr};
            m.unknown = Unknown::silent;
            m.text(kRule43).text("MOHR FRAME PARAMETERS :").text(kRule43);
            m.item(10, "nb of points for full circle ", "", 33).shows([&np] { return fmt_i(np, 4); }).on_pick([&np] {
                np = ask_int("nb of pts per curve", std::clamp(np, 1, kMaxPoints), 1, kMaxPoints);
            });
            m.item(20, "full or half Mohr ", "", 33).shows([&ifull] { return fmt_i(ifull, 4); }).on_pick([&ifull] {
                ifull = frame_kind(ifull);
            });
            m.text(shown_only("xlabel ", xlabel)).text(shown_only("ylabel ", ylabel));
            m.text(shown_only("general label ", glabel));
            m.text(kRule43).item(99, "EXIT ", "", 33);
            if (m.ask() == 99) break;
        }
    }
    f.npmohr = np;
    f.ifullmohr = ifull;
    f.xlabmohr = xlabel;
    f.ylabmohr = ylabel;
    f.labmohr = glabel;
}

}  // namespace vok
