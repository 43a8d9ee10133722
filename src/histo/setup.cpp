// The global histogram set-up and the settings menu of one histogram.
#include <string>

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
    if (iswitch >= 0 && iswitch <= 3) return;
    errorhead(who);
    label_int("maximum number of histograms =", kMaxHst);
    label_int("current number of histograms =", blkhst8.ncurhst0);
    if (nb > 0) {
        label_int("histogram nb                 =", nb);
        label_int("histogram nb =", nb);
    }
    label_int("modification switch min      =", 0);
    label_int("modification switch max      =", 3);
    label_int("modification switch          =", iswitch);
    range_line(0, 3, "is outside [");
    iswitch = 1;
    label_int("==> RESET switch             =", iswitch);
    errortail00();
}

std::vector<std::string> shstall_body(int iswitch) {
    const Blkhst8& t = blkhst8;
    std::vector<std::string> b{
        kDash43,
        "      Global Histogram set up",
        kDash43,
        li("maximum number of histograms ..:", kMaxHst),
        li(iswitch == 3 ? "nb of histograms to use .....100" : "nb of histograms to use .......:", t.ncurhst0),
        kDash43,
        iswitch >= 1 ? "|histo nb|        X label        |command|" : "|histo nb|    X label            |",
        kDash43};
    for (int k = 1; k <= t.ncurhst0; ++k) {
        std::string row = "|   " + fmt_i(k, 2) + "   |" + pad(t.labelhst0(5, k).view(), 23) + "|";
        if (iswitch >= 1) row += "  " + fmt_i(k, 3) + "  |";
        b.push_back(row);
    }
    b.push_back(kDash43);
    b.emplace_back("EXIT .........................99");
    return b;
}

// One line of shst1: the item text when the switch allows it, else the plain one.
std::string pick(bool allowed, std::string_view item, std::string_view plain) {
    return std::string(allowed ? item : plain);
}

std::vector<std::string> shst1_body(int nb, int sw) {
    const Blkhst8& t = blkhst8;
    const int ix = t.ixhst0.at(nb);
    const int nbin = t.nbinhst0.at(ix);
    const bool s1 = sw >= 1, s2 = sw >= 2, s3 = sw == 3;
    std::vector<std::string> b{
        kDash43,
        "Histogram settings",
        kDash43,
        li("Maximum nb of histograms :", kMaxHst),
        li("Current nb of histograms :", t.ncurhst0),
        li("Histogram nb             :", nb),
        li("Histogram type           :", t.itypehst0(nb)),
        li("Mode                     :", t.modehst0(nb), 8),
        li("Min                      :", t.minihst0(nb), 8),
        li("Number of retained data  :", t.ntothst0(nb), 8),
        li("Number of rejected data  :", t.nrejhst0(nb), 8),
        kDash32,
        "X axis and bins",
        kDash32,
        li("Max nb of x - axes       :", kMaxHstX),
        li("Max nb of bins           :", kMaxHstBin),
        li(pick(s3, "X axis nb ...................100", "X axis nb .....................:"), ix),
        pick(s1, "x-label .....................110", "x-label .......................:") + " " +
            t.labelhst0(5, nb).str(),
        lr(pick(s1, "Mini ........................110", "Mini ..........................:"), t.xbndhst0.at(1, ix)),
        lr(pick(s1, "Maxi ........................110", "Maxi ..........................:"),
           t.xbndhst0.at(nbin + 1, ix)),
        li(pick(s1, "nb of bins ..................110", "nb of bins ....................:"), nbin),
        li(pick(s1, "nb of bins within major tics 110", "nb of bins within major tics...:"), t.nxtichst0.at(ix)),
        li(pick(s1, "major interv. between labels 110", "major interv. between labels...:"), t.nxlabhst0.at(ix)),
        kDash32,
        "Y axis",
        kDash32,
        li(pick(s1, "y extrema type...............200", "y extrema type.................:"), t.nyextyphst0(nb)),
        pick(s1, "y-label .....................210", "y-label .......................:") + " " +
            t.labelhst0(8, nb).str(),
        lr(pick(s1, "Max .........................220", "Max ...........................:"), t.ymaxhst0(nb)),
        lr(pick(s1, "Min .........................220", "Min ...........................:"), t.yminhst0(nb)),
        kDash32,
        "Plot",
        kDash32,
        li(pick(s2, "Type ........................300", "Type ..........................:"), t.ipltypehst0(nb)),
        li(pick(s1, "Style .......................310", "Style .........................:"), t.iplstylehst0(nb)),
        li(pick(s1, "Fill color ..................320", "Fill color ....................:"), t.iplflcolhst0(nb)),
        kDash32,
        pick(s1, "|nb|on|        label        .com", "|nb|on|        label            "),
        kDash32};
    for (int k = 1; k <= kHstLabels; ++k) {
        std::string row = "|" + fmt_i(k, 2) + "|" + fmt_i(t.onlabelhst0(k, nb) ? 1 : 0, 2) + "|";
        if (s1)
            row += pad(t.labelhst0(k, nb).view(), 20) + " ." + fmt_i(330 + k, 3);
        else
            row += pad(t.labelhst0(k, nb).view(), 24);
        b.push_back(row);
    }
    b.push_back(kDash43);
    b.emplace_back("EXIT .........................99");
    return b;
}

// Opens the label menu of label index of histogram nb.
void label_menu(int index, int nb) {
    std::string text(35, ' ');
    int on = 0;
    shstlabel(text, on, index, nb, 2);
}

}  // namespace

void shstall(int& iswitch, int mode) {
    if (defaults_mode(mode)) {
        submenuhead(kShstall);
        text("HISTOGRAMS INITIALIZATION");
        int n = 0;
        shstnb(n, mode);
        table_defaults();
    }
    check_switch(kShstall, iswitch, 0);
    if (!even(mode)) return;
    const int submode = mode == 4 ? 4 : 2;
    for (;;) {
        const int ans = menu_pass(kShstall, shstall_body(iswitch));
        if (ans == 99) return;
        if (ans >= 1 && ans <= blkhst8.ncurhst0) {
            shst1(ans, iswitch, submode);
        } else if (ans == 100 && iswitch == 3) {
            int n = 0;
            shstnb(n, submode);
        }
    }
}

void shst1(int nb, int& iswitch, int mode) {
    if (!check_exit(kShst1, nb, Order::A, "==> EXITING WITHOUT ACTION", "histogram nb                 =")) return;
    check_switch(kShst1, iswitch, nb);
    // Scratch values: every setter below fetches or sets its own.
    int h = nb, ix = blkhst8.ixhst0.at(nb), n1 = 0, n2 = 0, n3 = 0, iv = 0;
    float a = 0.0f, b = 0.0f;
    std::string xlabel(35, ' ');
    if (defaults_mode(mode)) {
        submenuhead(kShst1);
        label_int("INITIALISING HISTOGRAM NB:", nb);
        shstxind(ix, h, mode);
        shstxbin2(a, b, n1, n2, n3, xlabel, h, mode);
        shstyextype(iv, nb, mode);
        shstyext(a, b, h, mode);
        shstplotype(iv, nb, mode);
        shstplotstyle(iv, nb, mode);
        shstfillcolor(iv, nb, mode);
        for (int k = 1; k <= kHstLabels; ++k) {
            int index = k;
            shstlabel(xlabel, iv, index, nb, mode);
        }
    }
    if (!even(mode)) return;
    for (;;) {
        const int ans = menu_pass(kShst1, shst1_body(nb, iswitch));
        h = nb;
        if (ans == 99) return;
        if (ans == 100 && iswitch == 3) {
            shstxind(ix, h, 2);
        } else if (ans == 300 && iswitch >= 2) {
            shstplotype(iv, nb, 2);
        } else if (iswitch >= 1) {
            switch (ans) {
                case 110:
                    shstxbin2(a, b, n1, n2, n3, xlabel, h, 2);
                    break;
                case 200:
                    shstyextype(iv, nb, 2);
                    break;
                case 210:
                    label_menu(8, nb);
                    break;
                case 220:
                    shstyext(a, b, h, 2);
                    break;
                case 310:
                    shstplotstyle(iv, nb, 2);
                    break;
                case 320:
                    shstfillcolor(iv, nb, 2);
                    break;
                default:
                    if (ans >= 331 && ans <= 338) label_menu(ans - 330, nb);
                    break;
            }
        }
    }
}

}  // namespace vok
