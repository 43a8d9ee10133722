// Plot type, plot style, fill colour and frame labels of one histogram.
#include <array>

#include "console/fmt.hpp"
#include "console/ftext.hpp"
#include "histo/common.hpp"
#include "histo/settings.hpp"
#include "plot/attributes.hpp"

namespace vok {

using namespace histo;

namespace {

constexpr RoutineId kShstplotype{"shistoploty", " 4.4", "03-09-2009"};
constexpr RoutineId kShstplotstyle{"shistoplost", " 2.4", "03-09-2009"};
constexpr RoutineId kShstfillcolor{"shistofillc", " 1.4", "03-09-2009"};
constexpr RoutineId kShstlabel{"shstlabel  ", " 2.1", "03-09-2009"};

struct LabelDefault {
    const char* text;
    bool on;
};
constexpr std::array<LabelDefault, kHstLabels> kLabelDefaults{{{"East", true},
                                                               {"North", true},
                                                               {"---", false},
                                                               {"---", false},
                                                               {"X-Axis", true},
                                                               {"---", false},
                                                               {"---", false},
                                                               {"N", false}}};

// The first ten lines of the one-value menus.
std::vector<std::string> value_menu(std::string_view title, std::string_view current, std::string_view now, int nb,
                                    int stored, int inhand) {
    return {kDash43,
            std::string(title),
            kDash43,
            li("Histogram nb            :", nb),
            li("Current nb of histograms:", blkhst8.ncurhst0),
            li("Maximum nb of histograms:", kMaxHst),
            kDash43,
            li(current, stored),
            li(now, inhand),
            kDash43};
}

// "[ 0 , 1 ]U[ 10 , 12 ]": the plot styles accepted.
void style_range_line() {
    say(Ln().a("[").i(0, 3).a(",").i(1, 3).a("]U[").i(10, 3).a(",").i(12, 3).a("]").s.substr(1));
}

}  // namespace

void shstplotype(int& itype, int nb, int mode) {
    if (!check_exit(kShstplotype, nb, Order::B, "==> NO ACTION")) return;
    Blkhst8& t = blkhst8;
    auto outside = [](int v) {
        warninghead(kShstplotype);
        label_int("plot type =", v);
        text("outside");
        range_line(1, 9, "[");
    };
    int v = itype;
    if (defaults_mode(mode)) {
        v = 1;
    } else if (stored_mode(mode)) {
        v = t.ipltypehst0(nb);
    } else if (v < 1 || v > 9) {
        outside(v);
        v = 1;
        label_int("==> RESET plot type =", v);
        warningtail00();
    }
    if (even(mode)) {
        for (;;) {
            std::vector<std::string> body =
                value_menu("Plot type setting", "Current plot type       :", "New     plot type       :", nb,
                           t.ipltypehst0(nb), v);
            for (const char* l : {"Type of plot ..............command", "Standard X-Y histogram ........1",
                                  "Polar (rose) diagram:", " Origin   Angle", "  axis  direction",
                                  "   X    direct ................2", "   X    retrograde ............3",
                                  "   Y    direct ................4", "   Y    retrograde ............5",
                                  "  -X    direct ................6", "  -X    retrograde ............7",
                                  "  -Y    direct ................8", "  -Y    retrograde ............9"})
                body.emplace_back(l);
            body.push_back(kDash43);
            body.emplace_back("SET & EXIT ...................99");
            const int ans = menu_pass(kShstplotype, body);
            if (ans == 99) break;
            if (ans >= 1 && ans <= 9) {
                v = ans;
            } else {
                outside(ans);
                text("==> NO ACTION");
                warningtail00();
            }
        }
    }
    t.ipltypehst0(nb) = v;
    itype = v;
}

void shstplotstyle(int& istyle, int nb, int mode) {
    if (!check_exit(kShstplotstyle, nb, Order::B, "==> NO ACTION")) return;
    Blkhst8& t = blkhst8;
    int v = istyle;
    if (defaults_mode(mode)) {
        v = 11;
    } else if (stored_mode(mode)) {
        v = t.iplstylehst0(nb);
    } else if (!style_ok(v)) {
        warninghead(kShstplotstyle);
        label_int("plot style =", v);
        text("outside");
        if (v < 0 || v > 12)
            range_line(0, 12, "[");
        else
            style_range_line();
        v = 11;
        label_int("==> RESET plot style =", v);
        warningtail00();
    }
    if (even(mode)) {
        for (;;) {
            std::vector<std::string> body =
                value_menu("Plot style setting", "Current plot style      :", "New     plot style      :", nb,
                           t.iplstylehst0(nb), v);
            for (const char* l : {"Plot Style ................command", " Outline top line .............0",
                                  " Outline line going to zero ...1", " One global polygon ..........10",
                                  " One rectangle per bin .......11", " One rectangle per data ......12"})
                body.emplace_back(l);
            body.push_back(kDash43);
            body.emplace_back("SET & EXIT ...................99");
            const int ans = menu_pass(kShstplotstyle, body);
            if (ans == 99) break;
            if (style_ok(ans)) {
                v = ans;
            } else {
                warninghead(kShstplotstyle);
                label_int("plot style =", ans);
                text("outside");
                style_range_line();
                text("==> NO ACTION");
                warningtail00();
            }
        }
    }
    t.iplstylehst0(nb) = v;
    istyle = v;
}

void shstfillcolor(int& icol, int nb, int mode) {
    if (!check_exit(kShstfillcolor, nb, Order::B, "==> NO ACTION")) return;
    Blkhst8& t = blkhst8;
    // The plot core's current fill colour is kept and given back at the end.
    int saved = 0;
    sfillcolor(saved, 3);
    int v = icol;
    if (defaults_mode(mode))
        v = 8;
    else if (stored_mode(mode))
        v = t.iplflcolhst0(nb);
    sfillcolor(v, 1);  // the plot core checks the index against its colour table
    if (even(mode)) {
        for (;;) {
            std::vector<std::string> body =
                value_menu("Plot fill color setting", "Current fill color      :", "New     fill color      :", nb,
                           t.iplflcolhst0(nb), v);
            body.emplace_back("Change new fill color .......100");
            body.push_back(kDash43);
            body.emplace_back("SET & EXIT ...................99");
            const int ans = menu_pass(kShstfillcolor, body);
            if (ans == 99) break;
            if (ans == 100)
                sfillcolor(v, 0);
            else
                warning_box(kShstfillcolor, {"Unexpected answer ==> NO ACTION"});
        }
    }
    t.iplflcolhst0(nb) = v;
    icol = v;
    sfillcolor(saved, 1);
}

void shstlabel(std::string& label, int& ion, int& index, int nb, int mode) {
    if (!check_exit(kShstlabel, nb, Order::C, "==> NO ACTION")) return;
    Blkhst8& t = blkhst8;
    const std::size_t len = label.size();
    // After an error box the routine goes on with its menu, except in a silent
    // mode while a command file runs.
    const int menu_mode = iocom.lcomfop && !even(mode) ? 3 : 2;
    int wmode = mode;
    if (index < 1 || index > kHstLabels) {
        errorhead(kShstlabel);
        label_int("histogram nb =", nb);
        label_int("label number =", index);
        range_line(1, kHstLabels, "outside [");
        index = 6;
        label_int("==> label number reset to =", index);
        errortail00();
        wmode = menu_mode;
    }
    std::string txt = label;
    int on = ion;
    if (stored_mode(wmode)) {
        txt = pad(t.labelhst0(index, nb).view(), len);
        on = t.onlabelhst0(index, nb) ? 1 : 0;
    } else if (defaults_mode(wmode)) {
        submenuhead(kShstlabel);
        text("INITIALIZING HISTOGRAM FRAME: label");
        const LabelDefault& d = kLabelDefaults[static_cast<std::size_t>(index - 1)];
        txt = pad(d.text, len);
        on = d.on ? 1 : 0;
    } else if (on < 0 || on > 1) {
        errorhead(kShstlabel);
        label_int("histogram nb   =", nb);
        label_int("label number   =", index);
        label_int("drawing switch =", on);
        text("should be in [0,1]");
        on = 0;
        label_int("==>reset to =", on);
        errortail00();
        wmode = menu_mode;
    }
    if (even(wmode)) {
        for (;;) {
            const int ans = menu_pass(kShstlabel, {kDash43,
                                                   "HISTOGRAM LABELS SETTING",
                                                   kDash43,
                                                   li("histogram nb =", nb),
                                                   li("current number of histograms =", t.ncurhst0),
                                                   li("maximum number of histograms =", kMaxHst),
                                                   kDash43,
                                                   "POSITIONS <-> INDEX:",
                                                   kDash43,
                                                   "  ROSE DIAGRAM:  |  X-Y BOX:  |",
                                                   " 7      2      6 |            |",
                                                   "        |        | 5 = X axis |",
                                                   "   3----|----1   |            |",
                                                   "        |        | 8 = Y axis |",
                                                   " 8      4      5 |            |",
                                                   kDash43,
                                                   li("label index...........1", index),
                                                   "label text............2 " + txt,
                                                   li("draw label (0/1)......3", on),
                                                   kDash43,
                                                   "EXIT ................99"});
            if (ans == 99) break;
            if (ans == 1) index = ask_int("label index", index, 1, kHstLabels);
            if (ans == 2) txt = pad(ask_text("text to draw", txt), len);
            if (ans == 3) on = ask_int("whether to draw label (0=no/1=yes)", on, 0, 1);
        }
    }
    t.onlabelhst0(index, nb) = on == 1;
    t.labelhst0(index, nb) = txt;
    label = txt;
    ion = on;
}

}  // namespace vok
