// Reduced Mohr diagram.
#include "stereo/mohr.hpp"

#include "console/dialog.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "stereo/ask.hpp"
#include "stereo/blocks.hpp"

namespace vok {

namespace {

constexpr RoutineId kSrepmohr{"srepmohr   ", " 2.0", "05-10-2009"};
const std::string kDash43(43, '-');

// s blank-filled or cut to the length of the caller's text (at least the
// stored text's length when the caller's text is empty).
std::string fit(std::string_view s, const std::string& to) {
    return pad(s, to.empty() ? s.size() : to.size());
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
    if (mode == 4 || mode == 5) {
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
    if (mode % 2 == 0) {
        for (;;) {
            Menu m{kSrepmohr};
            m.unknown = Unknown::pass;
            m.text(kDash43).text("MOHR FRAME PARAMETERS :").text(kDash43);
            m.text("nb of points for full circle ..10 " + fmt_i(np, 4));
            m.text("full or half Mohr .............20 " + fmt_i(ifull, 4));
            m.text("xlabel .......................... " + xlabel);
            m.text("ylabel .......................... " + ylabel);
            m.text("general label ................... " + glabel);
            m.text(kDash43).text("EXIT ..........................99");
            const int ans = m.ask();
            if (ans == 99) break;
            if (ans == 10) np = ask_in("nb of pts per curve", np, 1, 1000);
            if (ans == 20) {
                say(" do not draw mohr frame .....0");
                say(" full mohr ..................1");
                say(" half mohr ..................2");
                ifull = ask_in("your choice", ifull, 0, 2);
            }
        }
    }
    f.npmohr = np;
    f.ifullmohr = ifull;
    f.xlabmohr = xlabel;
    f.ylabmohr = ylabel;
    f.labmohr = glabel;
}

}  // namespace vok
