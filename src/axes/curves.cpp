/*
 * Sets and shows the curve parameters kept in the shared blocks plevblock and pfixblock, and
 * gathers them with the running point's parameters into one overview. Each setter fetches the
 * stored values or the defaults according to its mode. It then checks and derives what follows
 * from them: the level count or increment, or a fixed parameter's real, integer and text forms. It
 * runs its menu in even modes and writes everything back to its block at the end. Menus edit the
 * caller's variables in place through value rows, and scall calls the setters in the order their
 * checks require.
 */
#include "axes/curves.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "axes/blocks.hpp"
#include "axes/lines.hpp"
#include "axes/runpoint.hpp"
#include "console/boxes.hpp"
#include "console/convert.hpp"
#include "console/dialog.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"

namespace vok {

using namespace axes_detail;

namespace {

// Each RoutineId is passed to the boxes and menus of its routine, so that they show which routine
// they come from.
constexpr RoutineId kScall{"scall      ", " 7.0", "22-07-2008"};
constexpr RoutineId kSclevel2{"sclevel2   ", " 4.0", "22-07-2008"};
constexpr RoutineId kScparfixnb{"scparfixnb ", " 2.0", "21-05-2008"};
constexpr RoutineId kScparfix{"scparfix   ", " 6.0", "21-05-2008"};

// The upper bound on the count of level curves, used both by the derivation from an increment and
// by the count query.
constexpr int kMaxLevels = 100000;  // more level curves than anyone draws

// A box line made of the text t and the number n, built by il with a width of 4.
std::string i4(std::string_view t, long long n) {
    return il(t, n, 4);
}

// ---- level curves ------------------------------------------------------

// The initial and final levels and the increment, one line each, in the boxes
// of the level derivation.
void add_level_range(std::vector<std::string>& lines, float i, float f, float d) {
    lines.push_back(rl(" initial             =", i));
    lines.push_back(rl(" final               =", f));
    lines.push_back(rl(" increment           =", d));
}

// Makes the levels agree with calculation type t, changing d, n and sometimes t in place. Types 0
// and 1 take the increment from the count: i 0, f 1, n 11 gives d 0.1, and n 1 gives d 1. Types 2
// and 3 take the count from the increment. Any other type falls through to the single-level
// branch.
void derive_levels(float& i, float& f, float& d, int& n, int& t) {
    for (int round = 0; round < 3; ++round) {  // a reset leads to type 1, n 1: done at the next round
        if (t == 0 || t == 1) {
            if (n > 1) {
                d = (f - i) / static_cast<float>(n - 1);
            } else if (n == 1) {
                d = 1.0f;
            } else {
                error_box(kSclevel2, {"Computing increment from nb of curves", i4(" Calculation type =", t),
                                      i4(" nb of curves =", n), "==> NEED nb > 0", i4("==> RESET nb =", 1)});
                n = 1;
                continue;
            }
            return;
        }
        if (t == 2 || t == 3) {
            // The loop must run from i towards f: i 0, f 1 needs a d above 0, and i 1, f 0 needs a
            // d below 0. Equal bounds accept only a positive d.
            bool consistent = (f >= i && d > 0.0f) || (i > f && d < 0.0f);
            // The 0.002 keeps a quotient just under a whole number from losing a level: i 0, f 1,
            // d 0.1 gives q about 10.002, so n is 11 even if the float division falls slightly
            // below 10.
            double q = consistent ? static_cast<double>((f - i) / d + 0.002f) : 0.0;
            // The negated comparison also sends a NaN or infinite quotient into the reset.
            if (!consistent || !(q + 1.0 <= kMaxLevels)) {
                std::vector<std::string> lines{"Levels computed from increment:", i4(" Calculation type    =", t)};
                add_level_range(lines, i, f, d);
                lines.insert(lines.end(),
                             {consistent ? i4("==> MORE LEVELS THAN", kMaxLevels) : "==> INCONSISTENT LOOP",
                              "==> NEED TO CORRECT IT", "==> SETTING SINGLE LEVEL", i4(" Nb of levels        =", 1),
                              i4(" Calculation type    =", 1)});
                error_box(kSclevel2, lines);
                n = 1;
                t = 1;
                continue;
            }
            n = static_cast<int>(q) + 1;
            if (n > 1) {
                // The part of an increment left over after n-1 whole increments: i 0, f 1, d 0.3
                // gives q 3.335, n 4 and r about 0.333.
                float r = ((f - i) - d * static_cast<float>(n - 1)) / d;
                if (r > 0.00005f) {
                    std::vector<std::string> lines{"Levels computed from increment:", i4(" Calculation type    =", t),
                                                   i4(" nb of levels        =", n)};
                    add_level_range(lines, i, f, d);
                    lines.insert(lines.end(), {rl(" remainder/increment =", r), "==> large remainder"});
                    // Type 2 rescales d so that the last level lands on f, and the example gives d
                    // of one third. Type 3 keeps d, so the levels stop short of f.
                    if (t == 2) {
                        d = (f - i) / static_cast<float>(n - 1);
                        lines.insert(lines.end(), {"==> RECOMPUTED:", rl(" increment =", d)});
                    } else {
                        lines.emplace_back("==> final level not reached");
                    }
                    // A remainder between 0.00005 and 0.001 still gets the type 2 rescale, but
                    // without a box.
                    if (r > 0.001f) warning_box(kSclevel2, lines);
                }
            }
            return;
        }
        // Type 4: one level at the initial value.
        if (n != 1) {
            std::vector<std::string> lines{"Single level:", i4(" Calculation type    =", t),
                                           i4(" nb of levels        =", n)};
            add_level_range(lines, i, f, d);
            lines.insert(lines.end(), {"==> RESETTING:", i4(" Nb of levels        =", 1)});
            warning_box(kSclevel2, lines);
            n = 1;
        }
        return;
    }
}

// The level menu of one pass: the range and increment, the count, the single
// level; the type of calculation follows from what was set last.
Menu level_menu(float& levi, float& levf, const float& levd, int nlev, int itype, const std::string& name) {
    // When chosen, rows 10 and 11 edit levi and levf through their references. The other codes are
    // only returned to sclevel2, which asks for and sets the values. levd is shown, not edited.
    Menu m{kSclevel2};
    m.every_level = true;
    m.unknown = Unknown::silent;
    m.text(kRule43).text("         CURVES LEVEL PARAMETER").text(kRule43);
    m.text(tl("level name       :", name)).text(i4("Calculation type =", itype));
    m.value(10, "level initial value ", levi, 8, 3, "level initial value").width(33);
    m.value(11, "level final   value ", levf, 8, 3, "level final value").width(33);
    m.item(12, "level increment ", fmt_f(levd, 8, 3), 33);
    m.item(13, "modify init, final & inc ", "", 33);
    m.item(14, "nb of level curves ", fmt_i(nlev, 4), 33);
    m.item(15, "modify init, final & nb ", "", 33);
    m.item(20, "single level value ", fmt_f(levi, 8, 3), 33);
    m.text(kRule43).item(99, "EXIT ", "", 33);
    return m;
}

// The increment, non zero: one refusal, then the old value stays.
void ask_level_increment(float& levd) {
    // Two tries: a zero on the first goes back to the query, and a zero on the second restores the
    // value held on entry.
    const float old = levd;
    for (int ask = 0; ask < 2; ++ask) {
        levd = ask_real("level increment value >0<", levd);
        if (levd != 0.0f) return;
        warning_box(kSclevel2, {rl("Increment =", levd), "Increment MUST be non zero",
                                ask == 0 ? "==> BACK TO QUERY" : "==> KEEPING PREVIOUS VALUE"});
    }
    levd = old;
}

// The count, 1 to kMaxLevels: one refusal, then the old value stays.
void ask_level_count(int& nlev) {
    // Works like the increment query, with the range 1 to kMaxLevels: two refused counts in a row
    // leave nlev as it was.
    const int old = nlev;
    for (int ask = 0; ask < 2; ++ask) {
        nlev = ask_int("nb of level curves", nlev);
        if (nlev > 0 && nlev <= kMaxLevels) return;
        warning_box(kSclevel2,
                    {i4("Nb of level curves =", nlev), nlev > 0 ? i4("MUST BE <=", kMaxLevels) : "MUST BE > 0",
                     ask == 0 ? "==> BACK TO QUERY" : "==> KEEPING PREVIOUS VALUE"});
    }
    nlev = old;
}

// A fixed-point text of at most 9 characters with 3 decimals.
std::string text9f(float x) {
    // real2charf1 fills t and reports its length in nchar. The clamp keeps substr within the 9
    // characters even if that length is below 0 or above 9.
    std::string t(9, ' ');
    int nchar = 0;
    real2charf1(t, nchar, 3, 9, x);
    return t.substr(0, static_cast<std::size_t>(std::clamp(nchar, 0, 9)));
}

// ---- fixed parameters ----------------------------------------------------

std::string info_text(std::string_view name, std::string_view value, int type) {
    // The name cut by textlen_view, followed by " = " and the value text for types other than 0,
    // padded to 20 characters.
    std::string s(textlen_view(name));
    if (type != 0) s += " = " + std::string(textlen_view(value));
    return pad(s, 20);
}

// Brings the three forms of a fixed parameter in line with its type. Type 0 clears the numbers and
// shows "---"; type 1 takes the integer and text from rv; type 2 takes the real and text from iv;
// any other type clears the numbers and keeps the text. The text keeps the length it came in with,
// and info is rebuilt for every type.
void derive_fixed(int type, float& rv, int& iv, std::string& text, const std::string& name, std::string& info) {
    if (type == 0) {
        rv = 0.0f;
        iv = 0;
        text = pad("---", text.size());
    } else if (type == 1) {
        // The integer part of rv toward zero, clamped first so that the conversion stays within
        // int. For example, 3.7 gives 3, -3.7 gives -3, 1e12 gives 2147483647 and NaN gives 0.
        double c = std::trunc(std::clamp(static_cast<double>(rv), -2147483647.0, 2147483647.0));
        iv = std::isnan(rv) ? 0 : static_cast<int>(c);
        std::string t(9, ' ');
        caream(t, 9, rv);
        text = pad(t, text.size());
    } else if (type == 2) {
        rv = static_cast<float>(iv);
        std::string t(9, ' ');
        int nchar = 0;
        carinm2(t, nchar, 9, iv);
        text = pad(t.substr(0, static_cast<std::size_t>(std::clamp(nchar, 0, 9))), text.size());
    } else {
        rv = 0.0f;
        iv = 0;
    }
    info = info_text(name, text, type);
}

// A range check that warns and resets (the value is replaced by reset).
bool in_range(int& v, int lo, int hi, const RoutineId& who, std::string_view var, int reset) {
    // Both bounds are inclusive. On a miss, the box shows the old value and the bounds before v is
    // replaced, and the result false reports the reset.
    if (v >= lo && v <= hi) return true;
    warning_box(who, {il(std::string(var) + " =", v), il("outside [", lo) + " " + il(",", hi) + " ]",
                      il("  ===> reset " + std::string(var) + " =", reset)});
    v = reset;
    return false;
}

// The menu of fixed parameter ifix1: only the value line of its type offers
// its code, and that line asks with the parameter's name.
Menu fixed_menu(std::string& name, int type, float& rv, int& iv, std::string& text, int ifix1,
                const std::string& info) {
    // The value rows ask with the parameter's name as prompt. Only the row matching the type is
    // enabled, so the other two cannot be edited from this menu.
    const std::string prompt(textlen_view(name));
    Menu m{kScparfix};
    m.unknown = Unknown::silent;
    m.text(kRule43).text("          CURVES FIXED PARAMETERS    ").text(kRule43);
    m.text(il("max nb of fixed params .........", kMaxParFix));
    m.text(il("current nb of fixed params .....", pfixblock.nparfix));
    m.text(kRule43).text("Parameter to modify").text(kRule43);
    m.text(il("index  ..........................", ifix1));
    m.value(10, "name ", name, "parameter name").width(33);
    m.item(20, "type ", fmt_i(type, 6), 33);
    m.value(30, "real      value ", rv, 8, 3, prompt).width(33).enable(type == 1);
    m.value(40, "integer   value ", iv, 6, prompt).width(33).enable(type == 2);
    m.value(50, "character value ", text, prompt).width(33).enable(type == 3);
    m.text(tl("info:", info));
    m.text(kRule43).item(99, "EXIT ", "", 33);
    return m;
}

// The type of a fixed parameter, chosen from its list (0 to 3).
int ask_fixed_type(int type) {
    // lo and hi set the accepted answers to 0..3, and dflt offers the current type.
    const std::string rule(28, '-');
    Menu m{kScparfix};
    m.dflt = type;
    m.head = MenuHead::none;
    m.tail = false;
    m.lo = 0;
    m.hi = 3;
    m.text(rule).text("Parameter type:").text(rule);
    m.item(0, "name only - no value ", "", 28).item(1, "real", "", 28).item(2, "integer", "", 28);
    m.item(3, "character", "", 28).text(rule);
    return m.ask();
}

// ---- the overview of all curve parameters ----------------------------------

// One value of the overview: its label (with its trailing blank), the menu
// answer that changes it (0: a size, not a choice) and the value as shown.
struct CurveRow {
    std::string label;
    // 0 marks a fixed size, shown as dotted text in the menu. Any other code becomes an item that
    // returns this code.
    int code;
    std::string value;
};

// The overview's layout of a row: the label filled to 26 characters, a colon.
std::string overview_line(const CurveRow& r, char fill) {
    // resize pads a short label with fill and cuts a label longer than 26 characters.
    std::string s = r.label;
    s.resize(26, fill);
    return s + ": " + r.value;
}

// The lines of the fixed parameters in use, each an item of the menu.
void add_fixed_items(Menu& m) {
    const Pfixblock& b = pfixblock;
    m.text("current fixed parameters:");
    m.text("name" + std::string(7, ' ') + "value" + std::string(5, ' ') + "type" + std::string(3, ' ') + "index");
    // The clamp keeps the loop inside the slots even if nparfix was stored outside 0..kMaxParFix.
    // Slot j answers with code j, which scall opens with scparfix1.
    for (int j = 1; j <= std::clamp(b.nparfix, 0, kMaxParFix); ++j) {
        const std::string row = rjust(b.pfixname(j).view(), 10) + " " +
                                std::string(b.pfixvalue(j).view().substr(0, 9)) + "  " + fmt_i(b.ipfixtype(j), 1) + " ";
        m.item(j, row).width(static_cast<int>(row.size()) + 9).code_field(2);
    }
}

// The overview (mode 6) or the menu of every curve parameter: the same rows,
// the menu with the codes that open each setter.  The overview names the
// level first and gives the count last; the menu the other way round.
Menu curves_menu(bool overview) {
    const Pfixblock& f = pfixblock;
    const Plevblock& l = plevblock;
    const Ptblock& p = ptblock;
    const std::vector<CurveRow> fixed{{"max nb of fixed params ", 0, fmt_i(kMaxParFix, 6)},
                                      {"current nb of fixed params ", 100, fmt_i(f.nparfix, 6)}};
    // Every level row except the count shares code 210.
    const std::vector<CurveRow> level{
        {"nb of level curves ", 200, fmt_i(l.nlev, 6)},     {"level initial value ", 210, fmt_f(l.levi, 8, 3)},
        {"level final   value ", 210, fmt_f(l.levf, 8, 3)}, {"level increment ", 210, fmt_f(l.levd, 8, 3)},
        {"single level value ", 210, fmt_f(l.levi, 8, 3)},  {"level name ", 210, l.levname.str()}};
    const std::vector<CurveRow> point{{"max nb of points ", 0, fmt_i(kMp, 6)},
                                      {"nb of points to draw ", 300, fmt_i(p.np, 6)},
                                      {"nb of segments to draw ", 300, fmt_f(p.xnseg, 8, 3)},
                                      {"initial value ", 310, fmt_f(p.pti, 8, 3)},
                                      {"final   value ", 310, fmt_f(p.ptf, 8, 3)},
                                      {"increment ", 320, fmt_f(p.ptd, 8, 3)},
                                      {"name ", 330, p.ptname.str()}};
    Menu m{kScall};
    m.every_level = true;
    m.unknown = Unknown::silent;
    // Emits the rows of rs in the given order. In the overview each row is a filled text line; in
    // the menu a code-0 row is text dotted to 33 characters and any other row is an item with its
    // code. Only the overview uses fill.
    auto rows = [&m, overview](const std::vector<CurveRow>& rs, std::initializer_list<int> order, char fill) {
        for (int k : order) {
            const CurveRow& r = rs[static_cast<std::size_t>(k)];
            if (overview) {
                m.text(overview_line(r, fill));
            } else if (r.code == 0) {
                std::string s = r.label;
                s.resize(33, '.');
                m.text(s + " " + r.value);
            } else {
                m.item(r.code, r.label, r.value, 33);
            }
        }
    };
    m.text(kRule43);
    if (overview) {
        m.text("                 CURVES");
    } else {
        m.text("           CURVES PARAMETERS").text(kRule43);
    }
    m.text("         1 - FIXED PARAMETERS");
    rows(fixed, {0, 1}, ' ');
    add_fixed_items(m);
    m.text(kRule43).text("         2 - LEVEL PARAMETERS");
    if (overview)
        rows(level, {5, 1, 2, 3, 4, 0}, '.');
    else
        rows(level, {0, 1, 2, 3, 4, 5}, '.');
    m.text(kRule43).text("         3 - RUNNING POINT PARAMETERS");
    rows(point, {0, 1, 2, 3, 4, 5, 6}, '.');
    if (!overview) m.text(kRule43).item(99, "EXIT ", "", 33);
    return m;
}

}  // namespace

// Stored modes fetch the range, count and name but not itype, which stays as the caller gave it;
// the defaults also set itype 1. The values are checked and derived before any menu appears, so
// the first menu shows a consistent set.
void sclevel2(float& levi, float& levf, float& levd, int& nlev, int& itype, std::string& name, int mode) {
    Plevblock& b = plevblock;
    if (stored_mode(mode)) {
        levi = b.levi;
        levf = b.levf;
        levd = b.levd;
        nlev = b.nlev;
        name = pad(b.levname.view(), name.size());
    } else if (defaults_mode(mode)) {
        levi = 0.0f;
        levf = 1.0f;
        levd = 0.1f;
        nlev = 11;
        name = pad("level", name.size());
        itype = 1;
    }
    // An unknown type is made 2 before derive_levels runs, which would otherwise treat it as a
    // single level.
    if (itype < 0 || itype > 4) {
        warning_box(kSclevel2, {i4("Calculation type =", itype), "==> Unknown", "==> RESETTING TYPE TO USE INCREMENT",
                                i4("Calculation type =", 2)});
        itype = 2;
    }
    derive_levels(levi, levf, levd, nlev, itype);
    // Each pass shows the menu and applies the change with the type it implies: 12 and 13 use the
    // increment, 14 and 15 the count. Then it derives again. Rows 10 and 11 change the bounds,
    // which are derived with the current type. The loop ends on 99 or after kMaxPasses passes.
    if (even(mode)) {
        for (int pass = 0; pass < kMaxPasses; ++pass) {
            const int c = level_menu(levi, levf, levd, nlev, itype, name).ask();
            if (c == 99) break;
            switch (c) {
                case 12:
                    itype = 2;
                    ask_level_increment(levd);
                    break;
                case 13:
                    levi = ask_real("level initial value", levi);
                    levf = ask_real("level final value", levf);
                    itype = 2;
                    ask_level_increment(levd);
                    break;
                case 14:
                    itype = 1;
                    ask_level_count(nlev);
                    break;
                case 15:
                    levi = ask_real("level initial value", levi);
                    levf = ask_real("level final value", levf);
                    itype = 1;
                    ask_level_count(nlev);
                    break;
                case 20:
                    levi = ask_real("single level value", levi);
                    nlev = 1;
                    levf = levi;
                    levd = 1.0f;
                    itype = 4;
                    // The single level is already consistent, so this pass skips the derivation.
                    continue;
                default:  // 10 and 11 are asked by their rows
                    break;
            }
            derive_levels(levi, levf, levd, nlev, itype);
        }
    }
    // Stored in every mode, including odd modes without a menu. levdesc holds the range as
    // fixed-point texts of up to 9 characters, and levlabel appends levdesc to the name cut by
    // textlen_view.
    b.levi = levi;
    b.levf = levf;
    b.levd = levd;
    b.nlev = nlev;
    b.levname = name;
    b.levdesc = " init = " + text9f(levi) + " final = " + text9f(levf) + " inc = " + text9f(levd);
    b.levlabel = std::string(textlen_view(b.levname.view())) + std::string(b.levdesc.view());
}

void scparfixnb(int& nparfixa, int mode) {
    if (stored_mode(mode)) nparfixa = pfixblock.nparfix;
    if (defaults_mode(mode)) nparfixa = 0;
    // A count that is negative or above kMaxParFix is reset to kMaxParFix, not to 0.
    in_range(nparfixa, 0, kMaxParFix, kScparfixnb, "nparfixa", kMaxParFix);
    if (even(mode)) {
        Menu m{kScparfixnb};
        m.every_level = true;
        m.unknown = Unknown::silent;
        m.text(kRule43).text("          CURVES FIXED PARAMETERS   ").text(kRule43);
        m.text(il("max nb of fixed params ..........", kMaxParFix));
        // The row is given the bounds 1 and kMaxParFix. A count of 0 comes from the caller or the
        // defaults.
        m.value(10, "current nb of fixed params ", nparfixa, 6, "nb of fixed parameters", 1, kMaxParFix).width(33);
        m.text(kRule43).item(99, "EXIT ", "", 33);
        for (int pass = 0; pass < kMaxPasses; ++pass)
            if (m.ask() == 99) break;
    }
    // Stored in every mode, so a call with mode 1 sets the count to the caller's value.
    pfixblock.nparfix = nparfixa;
}

void scparfix1(std::string& name, int& ipfixtypea, float& rv, int& iv, std::string& text, int& ifix1, int mode) {
    Pfixblock& b = pfixblock;
    // The slot is checked before anything is fetched from it.
    in_range(ifix1, 1, kMaxParFix, kScparfix, "ifix1", ifix1 < 1 ? 1 : kMaxParFix);
    if (stored_mode(mode)) {
        name = pad(b.pfixname(ifix1).view(), name.size());
        ipfixtypea = b.ipfixtype(ifix1);
        rv = b.pfix(ifix1);
        iv = b.ipfix(ifix1);
        text = pad(b.pfixvalue(ifix1).view(), text.size());
    } else if (defaults_mode(mode)) {
        name = pad("parameter", name.size());
        ipfixtypea = 1;
        rv = 0.0f;
    }
    in_range(ipfixtypea, 0, 3, kScparfix, "ipfixtypea", 0);
    // With no parameter in use, the call returns before storing, so the block keeps its old slot.
    if (b.nparfix < 1) {
        old_warning_box(kScparfix, {il("nparfix =", b.nparfix), "need to set nparfix > 1 first", "=====> NO ACTION"});
        return;
    }
    // The second check narrows ifix1 to the parameters in use: ifix1 3 with nparfix 2 becomes 2.
    in_range(ifix1, 1, std::min(b.nparfix, kMaxParFix), kScparfix, "ifix1", std::min(b.nparfix, kMaxParFix));
    std::string info;
    // Deriving before the menu makes the three forms agree with the type, whatever mix the caller
    // passed.
    derive_fixed(ipfixtypea, rv, iv, text, name, info);
    if (even(mode)) {
        for (int pass = 0; pass < kMaxPasses; ++pass) {
            // The type is captured at the start of each pass. A type chosen with 20 enables its
            // value row only in the next pass's menu.
            const int t = ipfixtypea;
            const int c = fixed_menu(name, t, rv, iv, text, ifix1, info).ask();
            if (c == 99) break;
            switch (c) {
                case 10:  // the name, asked by its row
                    // For type 0 the name is the whole parameter, so its forms are cleared again.
                    // Other types only rebuild the info line with the new name.
                    if (t == 0)
                        derive_fixed(0, rv, iv, text, name, info);
                    else
                        info = info_text(name, text, t);
                    break;
                case 20:
                    ipfixtypea = ask_fixed_type(ipfixtypea);
                    break;
                case 30:
                case 40:
                case 50:  // the value of the parameter's type, asked by its row
                    // Codes 30, 40 and 50 match types 1, 2 and 3. A code for a disabled row, such
                    // as 40 while t is 1, is refused.
                    if (c == 20 + 10 * t)
                        derive_fixed(t, rv, iv, text, name, info);
                    else
                        old_warning_box(kScparfix, {"Wrong type of parameter", "=====> NO ACTION"});
                    break;
                default:
                    break;
            }
        }
    }
    // All six forms go back to slot ifix1, info included, whenever the in-use check was passed.
    b.pfixname(ifix1) = name;
    b.ipfixtype(ifix1) = ipfixtypea;
    b.pfix(ifix1) = rv;
    b.ipfix(ifix1) = iv;
    b.pfixvalue(ifix1) = text;
    b.pfixinfo(ifix1) = info;
}

void scall(int mode) {
    if (defaults_mode(mode)) {
        submenuhead(kScall);
        say("INITIALIZING CURVES PARAMETERS");
        // The count is first raised to kMaxParFix with mode 1, which stores the caller's value.
        // This way every slot passes the in-use and index checks while its defaults are written.
        int n = kMaxParFix;
        scparfixnb(n, 1);
        for (int k = 1; k <= kMaxParFix; ++k) {
            std::string name(10, ' '), text(35, ' ');
            int t = 0, iv = 0, kk = k;
            float rv = 0.0f;
            scparfix1(name, t, rv, iv, text, kk, mode);
        }
        // The count then takes the mode's default of 0, shown in a menu in mode 4.
        scparfixnb(n, mode);
        float li = 0, lf = 0, ld = 0;
        int nl = 0, lt = 2;
        std::string lname(35, ' ');
        // lt does not matter here, because the defaults set the calculation type.
        sclevel2(li, lf, ld, nl, lt, lname, mode);
        std::string pname(35, ' ');
        scptnam(pname, mode);
        int np = 0;
        scptnp(np, mode);
        float pti = 0, ptf = 0, ptd = 0;
        scptif(pti, ptf, mode);
        scptd(ptd, mode);
        // Mode 5 ends after the defaults. Mode 4 goes on into the parameter menu below.
        if (mode == 5) return;
    }
    // Other odd modes stop here.
    if (!even(mode)) return;
    if (mode == 6) {
        curves_menu(true).print();
        return;
    }
    // Each setter is opened with mode 2, so it fetches the stored values, shows its own menu and
    // stores. The menu is rebuilt on every pass so that it shows the changes.
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const int c = curves_menu(false).ask();
        if (c == 99) return;
        // A fixed-parameter item answers with its slot, which is accepted only within the
        // parameters in use.
        if (c >= 1 && c <= std::min(pfixblock.nparfix, kMaxParFix)) {
            std::string name(10, ' '), text(35, ' ');
            int t = 0, iv = 0, k = c;
            float rv = 0.0f;
            scparfix1(name, t, rv, iv, text, k, 2);
        } else if (c == 100) {
            int n = 0;
            scparfixnb(n, 2);
        } else if (c == 200 || c == 210) {
            float li = 0, lf = 0, ld = 0;
            // sclevel2 does not fetch the type, so the code chooses it. 200, the count row,
            // derives the increment (type 1); 210, any other level row, derives the count from the
            // increment (type 2).
            int nl = 0, lt = c == 200 ? 1 : 2;
            std::string lname(35, ' ');
            sclevel2(li, lf, ld, nl, lt, lname, 2);
        } else if (c == 300) {
            int np = 0;
            scptnp(np, 2);
        } else if (c == 310) {
            float a = 0, b2 = 0;
            scptif(a, b2, 2);
        } else if (c == 320) {
            float d = 0;
            scptd(d, 2);
        } else if (c == 330) {
            std::string pname(35, ' ');
            scptnam(pname, 2);
        }
    }
}

}  // namespace vok
