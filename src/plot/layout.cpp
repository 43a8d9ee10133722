/*
 * Lays out the page's 30 subplots and offers a menu to change them. subplot_default computes each
 * subplot's geometry in cm on a page with a 3.5 cm margin and 2 cm gaps. Subplots 1..6, 16, 17 and
 * 18 get a fixed-scale origin; the rest get a box with user extremes. set_subplot makes a subplot
 * current with ssubplot before storing its set-up through sus2cm1 or sus2cm3. svokplot loads the
 * colour table and every default in the defaults modes, then runs the menu in even modes.
 */
#include "plot/layout.hpp"

#include <string>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"
#include "math/angles.hpp"
#include "plot/colours.hpp"
#include "plot/plotparam.hpp"
#include "plot/transform.hpp"

namespace vok {

namespace {

constexpr RoutineId kSvokplot{"svokplot   ", "1.0 ", "12-12-2026"};

// Layout constants of the page, cm: margin, and the gap between boxes.
constexpr float kMargin = 3.5f;
constexpr float kGap = 2.0f;
constexpr int kLastSubplot = 30;

bool box_subplot(int n) {
    // These are the subplots that subplot_default gives a box; all others get a fixed scale.
    return (n >= 7 && n <= 15) || (n >= 19 && n <= 30);
}

// Stores subplot n's set-up in the given mode (1 silent, 0 with its dialog).
void set_subplot(int n, int s) {
    int k = n;
    ssubplot(k, s);
    SubplotDefault d = subplot_default(n);
    if (d.box) {
        // Box set-ups are stored with iso 0; fixed ones with zero xy and yx, so no shear.
        int iso = 0;
        sus2cm3(d.xcm0, d.ycm0, d.xlcm, d.ylcm, d.xumin, d.xumax, d.yumin, d.yumax, iso, s);
    } else {
        float xy = 0.0f, yx = 0.0f;
        sus2cm1(d.xcm0, d.ycm0, d.xx, xy, yx, d.yy, s);
    }
}

void default_layout(int mode) {
    scolortable(mode);
    // Mode 4 stores each set-up with its dialog (0); other modes store silently (1).
    const int s = mode == 4 ? 0 : 1;
    // Together the three loops set every subplot 1..30 exactly once.
    for (int n = 1; n <= 12; ++n) set_subplot(n, s);
    for (int n : {17, 18, 19, 20, 13, 14, 15, 16, 21, 22}) set_subplot(n, s);
    for (int n = 23; n <= 30; ++n) set_subplot(n, s);
}

// Choice 10: edits one subplot, or all of 1..30, until 99.
void subplot_dialog() {
    int n = 1;
    for (;;) {
        Menu m{kSvokplot};
        m.head = MenuHead::none;
        m.tail = false;
        m.text(kRule43).text("SUBPLOTS LAYOUT").text(kRule43);
        m.text(Ln().j("subplot nb mini =").a(fmt_i(1, 3)).s);
        m.text(Ln().j("subplot nb maxi =").a(fmt_i(kLastSubplot, 3)).s);
        m.text("Enter a value larger than max to set all").text(kRule43);
        m.item(99, "EXIT ").text(kRule43);
        // The answer is a subplot number (any integer), asked with the
        // last one as its default.
        m.print();
        n = ask_int("subplot nb to modify", n);
        // 99 is checked before the range, so it exits even though it exceeds 30.
        if (n == 99) return;
        if (n < 1) {
            say(Ln().j("subplot nb =").a(fmt_i(n, 3)).s);
            say("is out of range");
            say("=> NO ACTION");
            continue;
        }
        // A number above 30 edits all of 1..30. Example: 5 edits subplot 5 and offers 6 next; 40
        // edits 1..30 and offers 31.
        const int first = n <= kLastSubplot ? n : 1;
        const int last = n <= kLastSubplot ? n : kLastSubplot;
        for (int k = first; k <= last; ++k) {
            int kk = k;
            ssubplot(kk, 0);
            if (box_subplot(k)) {
                float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
                int iso = 0;
                sus2cm3(a, b, c, d, e, f, g, h, iso, 2);
            } else {
                float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
                sus2cm1(a, b, c, d, e, f, 2);
            }
        }
        n = last + 1;
    }
}

void say_n(std::string_view line, int n) {
    for (int i = 0; i < n; ++i) say(line);
}

// Choice 50: the page diagrams, top of the page at the top.
void page_diagrams() {
    const char* fr = "+--------------------+";  // frame
    const char* sp = "|  -------  -------  |";  // small pair
    const char* sb = "|  |     |  |     |  |";  // small pair body
    const char* we = "|  ----------------  |";  // wide edge
    const char* wb = "|  |              |  |";  // wide body
    const char* em = "|                    |";  // empty
    const std::string_view d = kRule43;
    submenuhead(kSvokplot);
    say({d, "  n : fixed box size, origin at lower left", " (n): fixed scale,    origin at center", d});
    // subplots 1 to 12
    say(fr);
    // Rows are printed top row first, so each column lists its highest subplot first, as corner
    // stacks subplots upward from the margin.
    const char* rows[3][2] = {{"|  | (3) |  | (6) |  |", "|  |  9  |  | 12  |  |"},
                              {"|  | (2) |  | (5) |  |", "|  |  8  |  | 11  |  |"},
                              {"|  | (1) |  | (4) |  |", "|  |  7  |  | 10  |  |"}};
    for (const auto& r : rows) say({sp, r[0], sb, r[1], sp});
    say({fr, d});
    // subplots 23 to 30
    say(fr);
    for (const char* num :
         {"|  | 26  |  | 30  |  |", "|  | 25  |  | 29  |  |", "|  | 24  |  | 28  |  |", "|  | 23  |  | 27  |  |"})
        say({sp, num, sp});
    say({fr, d});
    // subplots 13 to 15
    say(fr);
    for (const char* num : {"|  |      15      |  |", "|  |      14      |  |", "|  |      13      |  |"})
        say({we, wb, num, wb, we});
    say({fr, d});
    // the full page: 16, 21, 22
    say({"   full page for comments  ", d, fr});
    say_n(em, 7);
    say({"|        (16)        |", "|         22         |", "|   21 = (az,rake)   |"});
    say_n(em, 5);
    say({fr, d});
    // 17 and 19 (lower), then 18 and 20 (upper)
    say({"   Centered for stereos  ", d, fr, we});
    say_n(wb, 3);
    say({we, we});
    say_n(wb, 3);
    say({"|  |     (17)     |  |", "|  |      19      |  |"});
    say_n(wb, 3);
    say({we, fr, d});
    say({"   Centered for stereos  ", d, fr, we});
    say_n(wb, 3);
    say({"|  |     (18)     |  |", "|  |      20      |  |"});
    say_n(wb, 3);
    say({we, we});
    say_n(wb, 3);
    say({we, fr, d});
    menutail();
}

}  // namespace

SubplotDefault subplot_default(int n) {
    SubplotDefault d;
    const float m = kMargin;
    auto fixed = [&d](float x, float y, float scale) {
        d.box = false;
        d.xcm0 = x;
        d.ycm0 = y;
        d.xx = d.yy = scale;
    };
    auto box = [&d](float x, float y, float w, float h) {
        d.box = true;
        d.xcm0 = x;
        d.ycm0 = y;
        d.xlcm = w;
        d.ylcm = h;
    };
    // Member n of a family of boxes w x h, first subplot f, r rows per column.
    auto corner = [m](int k, int r, float w, float h, float& x, float& y) {
        // k / r is the column and k % r the row. Example: n = 5 gives k = 4 with r = 3, so column
        // 1 and row 1, corner (11.5, 11.5), centre (14.5, 14.5) at scale 3.
        x = m + (w + kGap) * static_cast<float>(k / r);
        y = m + (h + kGap) * static_cast<float>(k % r);
    };
    float x = 0, y = 0;
    // An n outside 1..30 returns d as it was constructed.
    if (n >= 1 && n <= 6) {
        corner(n - 1, 3, 6.0f, 6.0f, x, y);
        fixed(x + 3.0f, y + 3.0f, 3.0f);
    } else if (n >= 7 && n <= 12) {
        corner(n - 7, 3, 6.0f, 6.0f, x, y);
        box(x, y, 6.0f, 6.0f);
    } else if (n >= 13 && n <= 15) {
        corner(n - 13, 3, 14.0f, 6.0f, x, y);
        box(x, y, 14.0f, 6.0f);
    } else if (n == 16) {
        fixed(10.5f, 15.0f, 1.0f);
    } else if (n == 17 || n == 18) {
        // Centre (10.5, 10.5) for 17 and (10.5, 18.5) for 18, at scale 7.
        fixed(m + 7.0f, m + 7.0f + 8.0f * static_cast<float>(n - 17), 7.0f);
    } else if (n == 19 || n == 20) {
        // 19 at (3.5, 3.5) and 20 at (3.5, 11.5), each 14 cm square.
        box(m, m + 8.0f * static_cast<float>(n - 19), 14.0f, 14.0f);
    } else if (n == 21) {
        box(6.0f, 5.0f, 9.0f, 18.0f);
        d.xumax = rad(180.0f);
        d.yumin = -rad(180.0f);
        d.yumax = rad(180.0f);
    } else if (n == 22) {
        // The box fills the 21 x 29 cm page inside the margins: 14 x 22 cm.
        box(m, m, 21.0f - 2.0f * m, 29.0f - 2.0f * m);
    } else if (n >= 23 && n <= 30) {
        // Four rows of 6 x 4 cm boxes per column: n = 27 gives column 1, row 0, corner (11.5,
        // 3.5).
        corner(n - 23, 4, 6.0f, 4.0f, x, y);
        box(x, y, 6.0f, 4.0f);
    }
    return d;
}

void svokplot(int mode) {
    // Mode 5 loads the defaults and stops there, while mode 4 also shows the menu. Of the other
    // modes only even ones reach the menu.
    if (defaults_mode(mode)) {
        default_layout(mode);
        if (mode == 5) return;
    } else if (!even(mode)) {
        return;
    }
    Menu menu{kSvokplot, "your choice", 99};
    // Answers that are not in the menu are ignored and asked again.
    menu.unknown = Unknown::silent;
    menu.text(kRule43).text("MULTIPLE PLOTS LAYOUT").text(kRule43);
    menu.item(10, "modify unit conversions ").item(15, "modify plot params ").item(50, "subplot layout ");
    menu.text(kRule43).item(99, "EXIT ");
    // Bounded by the input: every pass reads one answer, and the end of the
    // input ends the run.
    for (;;) {
        switch (menu.ask()) {
            case 10:
                subplot_dialog();
                break;
            case 15:
                splotparam2(0);
                break;
            case 50:
                page_diagrams();
                break;
            case 99:
                return;
            default:
                break;
        }
    }
}

int panel_row(int isub, bool& left) {
    // Subplots 7..9 are the left column and 10..12 the right, rows 1..3 upward. Example: 11 gives
    // row 2 with left false; any other number gives 0 with left false.
    left = isub >= 7 && isub <= 9;
    if (left) return isub - 6;
    return isub >= 10 && isub <= 12 ? isub - 9 : 0;
}

}  // namespace vok
