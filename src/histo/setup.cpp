// The global histogram set-up and the settings menu of one histogram.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "console/fmt.hpp"
#include "console/ftext.hpp"
#include "histo/common.hpp"
#include "histo/settings.hpp"
#include "histo/table.hpp"

namespace vok {

using namespace histo;

namespace {

constexpr RoutineId kShstall{"shstall    ", " 7.0", "03-09-2009"};
constexpr RoutineId kShst1{"shst1      ", " 1.2", "04-09-2009"};

// The switch test of both menus: outside 0..3 it is reported and becomes 1.
// nb > 0 adds the histogram lines of shst1.
void check_switch(const RoutineId& who, int& iswitch, int nb) {
    // Switches 0..3 pass without a box. shstall passes nb 0, and shst1 passes its histogram
    // number.
    if (iswitch >= 0 && iswitch <= 3) return;
    std::vector<std::string> lines{li("maximum number of histograms =", kMaxHst),
                                   li("current number of histograms =", blkhst8.ncurhst0)};
    if (nb > 0) {
        lines.push_back(li("histogram nb                 =", nb));
        lines.push_back(li("histogram nb =", nb));
    }
    // The bad value is kept for the box before the reset: a switch of 5 is shown as 5 and comes
    // back as 1.
    const int bad = iswitch;
    iswitch = 1;
    lines.insert(lines.end(), {li("modification switch min      =", 0), li("modification switch max      =", 3),
                               li("modification switch          =", bad), range_text(0, 3, "is outside ["),
                               li("==> RESET switch             =", iswitch)});
    error_box(who, lines);
}

// The global set-up: the histograms in use with their x labels; at level 1
// and above each row shows the number that opens its menu (the number opens
// it at level 0 too).
Menu shstall_menu(int iswitch) {
    const Blkhst8& t = blkhst8;
    Menu m{kShstall};
    m.body_at_level2 = m.tail_at_level2 = true;
    m.unknown = Unknown::silent;
    m.text(kRule43).text("      Global Histogram set up").text(kRule43);
    m.text(li("maximum number of histograms ..:", kMaxHst));
    // Only level 3 makes the number of histograms an item (code 100). Below that it is plain text.
    if (iswitch == 3)
        m.item(100, "nb of histograms to use ", fmt_i(t.ncurhst0, 3), 32);
    else
        m.text(li("nb of histograms to use .......:", t.ncurhst0));
    m.text(kRule43);
    m.text(iswitch >= 1 ? "|histo nb|        X label        |command|" : "|histo nb|    X label            |");
    m.text(kRule43);
    // One row per histogram in use, each answering to its own number k. shstall hands any such
    // number to shst1.
    for (int k = 1; k <= t.ncurhst0; ++k) {
        const std::string row = "|   " + fmt_i(k, 2) + "   |" + pad(t.labelhst0(5, k).view(), 23) + "|";
        if (iswitch >= 1) {
            // At level 1 and above the row is the item itself, with a 3-wide code field at its
            // right.
            m.item(k, row + "  ", " |").no_dots().code_field(3);
        } else {
            m.text(row);
            // At level 0 the row is plain text, followed by an item for k with an empty label and
            // value.
            m.item(k, "", "", 29, false);
        }
    }
    m.text(kRule43).item(99, "EXIT ", "", 32);
    return m;
}

// One setting of shst1, 32 characters before its value: an item when the
// modification level allows the change, else the label dotted to a colon,
// without the code.  A label that leaves room for one dot only before the
// code takes a blank instead.
void setting(Menu& m, bool allowed, int code, std::string_view label, const std::string& value) {
    constexpr int kWidth = 32;
    const int used = static_cast<int>(label.size());
    if (!allowed) {
        std::string plain(label);
        // Dots run up to 31 characters, with at least one dot, then ': '. Example: "Mini " (5
        // characters) gets 26 dots, so the colon falls after 32 characters.
        plain.append(static_cast<std::size_t>(std::max(kWidth - 1 - used, 1)), '.');
        m.text(plain + ": " + value);
    } else if (used + static_cast<int>(std::to_string(code).size()) + 1 >= kWidth) {
        m.item(code, std::string(label) + " ", value, kWidth).no_dots();
    } else {
        m.item(code, label, value, kWidth);
    }
}

// The settings of histogram nb; sw is the modification level.
Menu shst1_menu(int nb, int sw) {
    const Blkhst8& t = blkhst8;
    // Bins belong to the axis, not the histogram: nbin comes from axis ix, and Maxi is the last
    // bound, number nbin + 1.
    const int ix = t.ixhst0.at(nb);
    const int nbin = t.nbinhst0.at(ix);
    // Level 1 unlocks most settings, level 2 also the plot type, and level 3 also the x-axis
    // number.
    const bool s1 = sw >= 1, s2 = sw >= 2, s3 = sw == 3;
    Menu m{kShst1};
    m.body_at_level2 = m.tail_at_level2 = true;
    m.unknown = Unknown::silent;
    m.text(kRule43).text("Histogram settings").text(kRule43);
    m.text(li("Maximum nb of histograms :", kMaxHst));
    m.text(li("Current nb of histograms :", t.ncurhst0));
    m.text(li("Histogram nb             :", nb));
    m.text(li("Histogram type           :", t.itypehst0(nb)));
    m.text(li("Mode                     :", t.modehst0(nb), 8));
    m.text(li("Min                      :", t.minihst0(nb), 8));
    m.text(li("Number of retained data  :", t.ntothst0(nb), 8));
    m.text(li("Number of rejected data  :", t.nrejhst0(nb), 8));
    m.text(kDash32).text("X axis and bins").text(kDash32);
    m.text(li("Max nb of x - axes       :", kMaxHstX));
    m.text(li("Max nb of bins           :", kMaxHstBin));
    setting(m, s3, 100, "X axis nb ", fmt_i(ix, 3));
    // All six x-axis settings share code 110 because shstxbin2 edits them together. Max and Min
    // share 220 for shstyext in the same way.
    setting(m, s1, 110, "x-label ", t.labelhst0(5, nb).str());
    setting(m, s1, 110, "Mini ", fmt_f(t.xbndhst0.at(1, ix), 12, 3));
    setting(m, s1, 110, "Maxi ", fmt_f(t.xbndhst0.at(nbin + 1, ix), 12, 3));
    setting(m, s1, 110, "nb of bins ", fmt_i(nbin, 3));
    setting(m, s1, 110, "nb of bins within major tics", fmt_i(t.nxtichst0.at(ix), 3));
    setting(m, s1, 110, "major interv. between labels", fmt_i(t.nxlabhst0.at(ix), 3));
    m.text(kDash32).text("Y axis").text(kDash32);
    setting(m, s1, 200, "y extrema type", fmt_i(t.nyextyphst0(nb), 3));
    setting(m, s1, 210, "y-label ", t.labelhst0(8, nb).str());
    setting(m, s1, 220, "Max ", fmt_f(t.ymaxhst0(nb), 12, 3));
    setting(m, s1, 220, "Min ", fmt_f(t.yminhst0(nb), 12, 3));
    m.text(kDash32).text("Plot").text(kDash32);
    setting(m, s2, 300, "Type ", fmt_i(t.ipltypehst0(nb), 3));
    setting(m, s1, 310, "Style ", fmt_i(t.iplstylehst0(nb), 3));
    setting(m, s1, 320, "Fill color ", fmt_i(t.iplflcolhst0(nb), 3));
    m.text(kDash32);
    m.text(s1 ? "|nb|on|        label        .com" : "|nb|on|        label            ");
    m.text(kDash32);
    // Label k answers to 330 + k, which shst1 maps back. At level 0 the rows are text only.
    for (int k = 1; k <= kHstLabels; ++k) {
        const std::string row = "|" + fmt_i(k, 2) + "|" + fmt_i(t.onlabelhst0(k, nb) ? 1 : 0, 2) + "|";
        if (s1)
            m.item(330 + k, row + pad(t.labelhst0(k, nb).view(), 20) + " .").no_dots();
        else
            m.text(row + pad(t.labelhst0(k, nb).view(), 24));
    }
    m.text(kRule43).item(99, "EXIT ", "", 32);
    return m;
}

// Opens the label menu of label index of histogram nb.
void label_menu(int index, int nb) {
    // A text of 35 blanks sets the length shstlabel pads to, and mode 2 starts from the stored
    // label and shows its menu. index is a copy, so a reset inside shstlabel stays local.
    std::string text(35, ' ');
    int on = 0;
    shstlabel(text, on, index, nb, 2);
}

}  // namespace

void shstall(int& iswitch, int mode) {
    // A defaults mode first runs shstnb on the same mode, then table_defaults, before the switch
    // test.
    if (defaults_mode(mode)) {
        submenuhead(kShstall);
        say("HISTOGRAMS INITIALIZATION");
        int n = 0;
        shstnb(n, mode);
        table_defaults();
    }
    // The switch is tested in every mode, before odd modes return without a menu.
    check_switch(kShstall, iswitch, 0);
    if (!even(mode)) return;
    // Submenus keep mode 4 so they start from defaults. Every other even mode opens them on stored
    // values; for example, mode 6 gives 2.
    const int submode = mode == 4 ? 4 : 2;
    for (;;) {
        // Rebuilt every pass so the rows follow a change of the number of histograms made through
        // item 100.
        const int ans = shstall_menu(iswitch).ask();
        switch (ans) {
            case 99:
                return;
            case 100: {
                int n = 0;
                shstnb(n, submode);
                break;
            }
            case kMenuUnknown:
                break;
            // Any other answer is taken as a histogram number and checked again by shst1.
            default:  // a histogram in use
                shst1(ans, iswitch, submode);
                break;
        }
    }
}

void shst1(int nb, int& iswitch, int mode) {
    // A false check_exit ends shst1 before the switch is tested.
    if (!check_exit(kShst1, nb, Order::A, "==> EXITING WITHOUT ACTION", "histogram nb                 =")) return;
    check_switch(kShst1, iswitch, nb);
    // Scratch values: every setter below fetches or sets its own.
    int h = nb, ix = blkhst8.ixhst0.at(nb), n1 = 0, n2 = 0, n3 = 0, iv = 0;
    float a = 0.0f, b = 0.0f;
    std::string xlabel(35, ' ');
    // The axis is chosen before its bins, since shstxbin2 works on the axis the histogram uses. a,
    // b and iv are shared scratch that each defaults-mode setter overwrites.
    if (defaults_mode(mode)) {
        submenuhead(kShst1);
        say(li("INITIALISING HISTOGRAM NB:", nb));
        shstxind(ix, h, mode);
        shstxbin2(a, b, n1, n2, n3, xlabel, h, mode);
        shstyextype(iv, nb, mode);
        shstyext(a, b, h, mode);
        shstplotype(iv, nb, mode);
        shstplotstyle(iv, nb, mode);
        shstfillcolor(iv, nb, mode);
        // Each label index 1..kHstLabels is reset, reusing xlabel, which is padded to its 35
        // characters each time.
        for (int k = 1; k <= kHstLabels; ++k) {
            int index = k;
            shstlabel(xlabel, iv, index, nb, mode);
        }
    }
    if (!even(mode)) return;
    for (;;) {
        const int ans = shst1_menu(nb, iswitch).ask();
        // Restored each pass so a setter that changed h cannot carry that change into the next
        // call.
        h = nb;
        switch (ans) {
            case 99:
                return;
            case 100:
                // Each submenu runs in mode 2: it starts from the stored values and opens its
                // menu.
                shstxind(ix, h, 2);
                break;
            case 110:
                shstxbin2(a, b, n1, n2, n3, xlabel, h, 2);
                break;
            case 200:
                shstyextype(iv, nb, 2);
                break;
            case 210:
                // Code 210 edits the y label, which is frame label 8.
                label_menu(8, nb);
                break;
            case 220:
                shstyext(a, b, h, 2);
                break;
            case 300:
                shstplotype(iv, nb, 2);
                break;
            case 310:
                shstplotstyle(iv, nb, 2);
                break;
            case 320:
                shstfillcolor(iv, nb, 2);
                break;
            case kMenuUnknown:
                break;
            default:  // 331..338: a frame label
                label_menu(ans - 330, nb);
                break;
        }
    }
}

}  // namespace vok
