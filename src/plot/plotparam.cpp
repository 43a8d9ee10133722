/*
 * splotparam2 acts by mode. Modes 4..9 re-initialise the unit conversions and, where the units are
 * not kept, the colour table; up to mode 7 they also reset the twelve attributes. Every even mode
 * then runs the attribute menu until 99. Modes 6 and 7 keep each subplot's user-unit conversion
 * and only recompute user-to-device. The menu passes each setter mode 2 or 4, following item 1's
 * choice between stored and initial values.
 */
#include "plot/plotparam.hpp"

#include <string>

#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"
#include "math/angles.hpp"
#include "plot/attributes.hpp"
#include "plot/blocks.hpp"
#include "plot/colours.hpp"
#include "plot/settings.hpp"
#include "plot/symbols.hpp"
#include "plot/transform.hpp"

namespace vok {

namespace {

constexpr RoutineId kSplotparam2{"splotparam2", " 2.0", "12-12-2026"};
// Bounds the menu loop to 10000 passes even if 99 never comes.
constexpr int kMenuPasses = 10000;  // bound of the menu loop

// The attribute settings in their re-initialisation order, each with a
// value of its own type.
void attributes_reset(int m) {
    float w = 0.0f, h = 0.0f, a = 0.0f, s = 0.0f;
    int style = 0, lc = 0, font = 0, just = 0, tc = 0, fs = 0, fc = 0, type = 0;
    // Each setter gets its own zeroed variable of its type, in the order line, text, fill, symbol.
    slinewidth(w, m);
    slinestyle(style, m);
    slinecolor(lc, m);
    stextsize(h, m);
    stextfont(font, m);
    stextangle(a, m);
    stextalign(just, m);
    stextcolor(tc, m);
    sfillstyle(fs, m);
    sfillcolor(fc, m);
    ssymbolsize(s, m);
    ssymboltype(type, m);
}

void reinitialise(int mode) {
    // Modes 6 and 7 keep each subplot's user-unit conversions, so trigoset runs only in the other
    // modes.
    const bool keep_units = mode == 6 || mode == 7;
    if (!keep_units) trigoset();
    submenuhead(kSplotparam2);
    say("INITIALIZING PLOT PARAMETERS");
    say("INITIALIZING SUBPLOT SCALING");
    say("   1:   CM <-> DE");
    scm2de();
    int isub = 1;
    if (keep_units) {
        say("   2:   US <-> CM unchanged");
        say("        US <-> DE");
        // Each subplot 1..kMaxSubplot is made current in turn with ssubplot mode 1, and its
        // user-to-device conversion is recomputed.
        for (int j = 1; j <= kMaxSubplot; ++j) {
            isub = j;
            ssubplot(isub, 1);
            sus2de();
        }
        // isub is kMaxSubplot after the loop and is set once more, with mode 4 for mode 6 or mode
        // 5 for mode 7.
        ssubplot(isub, mode == 6 ? 4 : 5);
    } else {
        say("   2:   US <-> CM");
        say("        US <-> DE");
        // Only modes 4, 5, 8 and 9 reach this branch. Example: mode 5 gives ssubplot mode 7,
        // sus2cm1 mode 7 and colour table mode 5; mode 8 gives 6, 6 and 4.
        const int m = even(mode) ? 6 : 7;
        ssubplot(isub, m);
        float x0 = 0, y0 = 0, xx = 0, xy = 0, yx = 0, yy = 0;
        sus2cm1(x0, y0, xx, xy, yx, yy, m);
        scolortable(even(mode) ? 4 : 5);
    }
    // Modes 8 and 9 do not reset the attributes here.
    if (mode <= 7) attributes_reset(even(mode) ? 4 : 5);
}

// Item 51: the colours in use, then one colour's dialog.
void colour_values(int m) {
    int n = 0;
    // scolornb with mode 3 fills n, and the table below lists indices 0..n.
    scolornb(n, 3);
    say(kRule43);
    std::string head = "|index|" + pad("name", 10) + "|";
    for (const char* t : {"red%", "green%", "blue%"}) head += " " + pad(t, 6) + " |";
    say(head);
    for (int i = 0; i <= n; ++i) {
        int ic = i;
        std::string name(35, ' ');
        float r = 0, g = 0, b = 0;
        scolorrgb(ic, name, r, g, b, 3);
        say("| " + fmt_i(i, 3) + " |" + pad(name, 10) + "| " + fmt_f(r, 6, 1) + " | " + fmt_f(g, 6, 1) + " | " +
            fmt_f(b, 6, 1) + " |");
    }
    say(kRule43);
    // The index asked must lie in 1..n, so colour 0 is listed but cannot be chosen here.
    int ic = ask_int_nodef("index of color to modify", 1, n);
    std::string name(35, ' ');
    float r = 0, g = 0, b = 0;
    scolorrgb(ic, name, r, g, b, m);
}

// The menu; stored tells where the settings are taken from (item 1).
Menu plot_menu(bool& stored) {
    Menu m{kSplotparam2};
    m.unknown = Unknown::silent;
    m.body_at_level2 = true;
    m.tail_at_level2 = true;
    m.text(kRule43).text("         SETTING PLOT ATTRIBUTES");
    if (!iocom.lplotop) {
        m.text("       WARNING: THE PLOT IS CLOSED:").text("        => MOST SETTINGS ARE RESET");
        m.text("           UPON PLOT OPENING");
    }
    m.text(kRule43).text("GET SETTINGS");
    m.value(1, " from currently stored", stored, "whether to use current(1)").code_field(2);
    // Item 1 appears both as a value that sets stored and as a choice whose T/F display is the
    // inverse of stored.
    m.item(1, " from initialisation").code_field(2).shows([&stored] { return std::string(stored ? "F" : "T"); });
    m.text(kRule43);
    m.text("COLOR TABLE:").item(50, " nb of color ").item(51, " rgb values ").item(52, " color table ");
    m.text("LINE ATTRIBUTES:").item(10, " thickness ").item(11, " style ").item(12, " color ");
    m.text("POLYGON FILL ATTRIBUTES:").item(20, " interior style ").item(21, " interior color ");
    m.text("TEXT ATTRIBUTES:").item(30, " font ").item(31, " size ").item(32, " justification ");
    m.item(33, " angle ").item(34, " color ");
    m.text("SYMBOL ATTRIBUTES:").item(40, " type ").item(41, " size ");
    m.text(kRule43).item(99, "EXIT THIS SET UP  ");
    return m;
}

void menu(int mode) {
    // Modes 0..3 start from the stored settings, and every other mode starts from initialisation.
    bool stored = mode >= 0 && mode <= 3;
    for (int pass = 0; pass < kMenuPasses; ++pass) {
        const Menu pm = plot_menu(stored);
        const int ans = pm.ask();
        // Setters get mode 2 for stored values and mode 4 for initial ones. m is recomputed on
        // each pass because item 1 may have changed stored.
        const int m = stored ? 2 : 4;
        float r = 0.0f;
        int i = 0;
        switch (ans) {
            case 10:
                slinewidth(r, m);
                break;
            case 11:
                slinestyle(i, m);
                break;
            case 12:
                slinecolor(i, m);
                break;
            case 20:
                sfillstyle(i, m);
                break;
            case 21:
                sfillcolor(i, m);
                break;
            case 30:
                stextfont(i, m);
                break;
            case 31:
                stextsize(r, m);
                break;
            case 32:
                stextalign(i, m);
                break;
            case 33:
                stextangle(r, m);
                break;
            case 34:
                stextcolor(i, m);
                break;
            case 40:
                ssymboltype(i, m);
                break;
            case 41:
                ssymbolsize(r, m);
                break;
            case 50:
                scolornb(i, m);
                break;
            case 51:
                colour_values(m);
                break;
            case 52:
                scolortable(m);
                break;
            case 99:
                return;
            default:
                break;  // 1 has asked; an unknown answer is passed over
        }
    }
}

}  // namespace

void splotparam2(int mode) {
    // Modes 4..9 re-initialise first; of these, 4, 6 and 8 also open the menu. Modes 0 and 2 open
    // only the menu, and 1 and 3 do nothing.
    if (mode >= 4 && mode <= 9) reinitialise(mode);
    if (even(mode)) menu(mode);
}

}  // namespace vok
