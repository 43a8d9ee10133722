/*
 * Implements the plot attribute setters for line width and colour, fill style and colour, and text
 * size, angle, alignment, colour and font. Every setter follows one mode protocol. start_value
 * picks the starting value, mode 5 announces the default, invalid values are reset with a warning
 * box, dialog modes ask the user, and modes outside 0..5 are refused before anything is stored.
 * Width and text size share real_setting, and the three colours share colour_setting, each driven
 * by a static table of its plt2blk member, default, limits and texts. Width and text size are also
 * passed on to the device.
 */
#include "plot/attributes.hpp"

#include <algorithm>
#include <string>

#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "plot/blocks.hpp"
#include "plot/draw.hpp"
#include "plot/settings.hpp"
#include "plot/transform.hpp"

namespace vok {

namespace {

constexpr RoutineId kSlinewidth{"slinewidth ", " 1.0", "12-12-2026"};
constexpr RoutineId kSlinecolor{"slinecolor ", " 1.0", "12-12-2026"};
constexpr RoutineId kSfillstyle{"sfillstyle ", " 1.0", "12-12-2026"};
constexpr RoutineId kSfillcolor{"sfillcolor ", " 1.0", "12-12-2026"};
constexpr RoutineId kStextsize{"stextsize  ", " 1.0", "12-12-2026"};
constexpr RoutineId kStextangle{"stextangle ", " 1.0", "12-12-2026"};
constexpr RoutineId kStextalign{"stextalign ", " 1.0", "12-12-2026"};
constexpr RoutineId kStextcolor{"stextcolor ", " 1.0", "12-12-2026"};
constexpr RoutineId kStextfont{"stextfont  ", " 1.0", "12-12-2026"};

// Fixed-width formats for values in messages: 8 characters with 3 decimals, or 6 characters with 2
// decimals.
std::string f83(float x) {
    return fmt_f(static_cast<double>(x), 8, 3);
}
std::string f62(float x) {
    return fmt_f(static_cast<double>(x), 6, 2);
}

// A real attribute with a closed range [lo, hi], checked in modes 0 and 1.
struct RealSetting {
    const RoutineId& who;
    // Held by reference, so the setting writes straight into the plt2blk field it names.
    float& member;
    float dflt, lo, hi;
    std::string (*num)(float);
    const char* announce;  // mode 5 line, followed by the value and "cm"
    const char* title;     // dialog title line
    const char* present;   // dialog "present value" text
    const char* prompt;
    const char* range_head;  // warning box lines
    const char* range_val;
    const char* reset;
};

// The range reset runs before the dialog so the dialog starts from a valid value, and mode_refused
// runs last, so a bad mode stores nothing and sends nothing to the device.
void real_setting(const RealSetting& s, float& v, int mode, void (*device)(float)) {
    start_value(v, mode, s.member, s.dflt);
    if (mode == 5) {
        submenuhead(s.who);
        say(Ln().j(s.announce).a(s.num(v)).a("cm").s);
    }
    // Example for text size (limits 0.02 to 1000, default 0.5): 0.01 in mode 1 becomes 0.5, and
    // the box lists the bad value, both limits and the reset value.
    if ((mode == 0 || mode == 1) && (v < s.lo || v > s.hi)) {
        const float bad = v;
        v = s.dflt;
        warning_box(s.who, {s.range_head, Ln().j(s.range_val).a(s.num(bad)).s, Ln().j(" min =").a(s.num(s.lo)).s,
                            Ln().j(" max =").a(s.num(s.hi)).s, Ln().j(s.reset).a(s.num(v)).s});
    }
    if (dialog_mode(mode)) {
        submenuhead(s.who);
        say({kRule43, s.title, kRule43});
        say(Ln().j(s.present).a(s.num(v)).s);
        menutail();
        // The answer is bounded by the same lo and hi, so a dialog value needs no further check.
        v = ask_real(s.prompt, v, s.lo, s.hi);
    }
    if (mode_refused(s.who, mode)) return;
    s.member = v;
    device(v);
}

// Widths come in cm and are converted to device units by lengthcm2de before intslinewidth receives
// them.
void width_to_device(float w) {
    float wde = 0.0f;
    lengthcm2de(wde, w);
    intslinewidth(wde);
}

// The three colour settings: one routine, three members.
struct ColourSetting {
    const RoutineId& who;
    int& member;
    int dflt;
    const char* announce;
    const char* title;
};

// An index outside 0..ncolor: the stored index when it is valid, else the
// default clamped to ncolor.
int colour_refused(const ColourSetting& s, int bad) {
    const int n = plt2blk.ncolor;
    // Example with ncolor 7: asking for 9 keeps the stored index if it lies in 0..7; with a stored
    // index of -1, fill colour falls back to min(8, 7) = 7.
    const int keep = s.member >= 0 && s.member <= n ? s.member : std::min(s.dflt, n);
    warning_box(s.who,
                {Ln().j("trying to set color nb =").i(bad, 6).s,
                 bad < 0 ? std::string("when min color nb      = 0") : Ln().j("when max color nb      =").i(n, 6).s,
                 Ln().j("===> REFUSED, color nb =").i(keep, 6).s});
    return keep;
}

void colour_setting(const ColourSetting& s, int& v, int mode) {
    // The default is also clamped to ncolor here, so fill colour's default 8 never lies beyond a
    // smaller palette.
    start_value(v, mode, s.member, std::min(s.dflt, plt2blk.ncolor));
    if (mode == 5) {
        submenuhead(s.who);
        say(Ln().j(s.announce).a(colour_name(v)).s);
    }
    // Checked in every mode, unlike the real settings, so even the index that mode 5 starts from
    // stays within the palette.
    if (v < 0 || v > plt2blk.ncolor) v = colour_refused(s, v);
    if (dialog_mode(mode)) {
        Menu m{s.who, "your choice", v};
        m.lo = 0;
        m.hi = plt2blk.ncolor;
        m.text(kRule43).text(s.title).text(kRule43);
        m.text(Ln().j("current value:").i(s.member, 6).s);
        m.text(Ln().j("new     value:").i(v, 6).s);
        // One item for each palette entry 0..ncolor, labelled with its colour name.
        for (int i = 0; i <= plt2blk.ncolor; ++i) m.item(i, pltcharblk.colornam(i).view(), "", 28).code_field(3);
        v = m.ask();
    }
    if (mode_refused(s.who, mode)) return;
    s.member = v;
}

}  // namespace

// ---- the protocol's common steps (settings.hpp) -------------------------------

bool mode_refused(const RoutineId& who, int mode, int width) {
    // Only modes 0 to 5 pass; any other mode is shown in the given width, and the caller must
    // store nothing.
    if (mode >= 0 && mode <= 5) return false;
    warning_box(who, {Ln().j("inter =").i(mode, width).s, "===> NO ACTION"});
    return true;
}

std::string colour_name(int ic) {
    // Indices outside 0..kMaxColor give eight blanks instead of reading past the name table.
    return ic >= 0 && ic <= kMaxColor ? pltcharblk.colornam(ic).str() : std::string(8, ' ');
}

// ---- line --------------------------------------------------------------------

void slinewidth(float& w, int mode) {
    static const RealSetting s{kSlinewidth,
                               plt2blk.linewidth,
                               0.02f,
                               0.01f,
                               1000.0f,
                               f83,
                               "INITIALISING LINE THICKNESS TO:",
                               "          LINE THICKNESS",
                               "present value in cm ....... ",
                               "line thickness in cm",
                               "LINE THICKNESS OUT OF RANGE:",
                               " line thickness (cm) =",
                               "==> RESET line thickness ="};
    real_setting(s, w, mode, width_to_device);
}

void slinestyle(int&, int) {}

void slinecolor(int& ic, int mode) {
    static const ColourSetting s{kSlinecolor, plt2blk.ilinecolor, 1, "INITIALISING LINE COLOR TO:", "     LINE COLOR"};
    colour_setting(s, ic, mode);
}

// ---- fill --------------------------------------------------------------------

void sfillstyle(int& is, int mode) {
    start_value(is, mode, plt2blk.ifillstyle, 1);
    if (mode == 5) {
        submenuhead(kSfillstyle);
        say("INITIALISING FILL STYLE TO: filled");
    }
    // Negative and out-of-range modes are checked as well as 0 and 1. Example: style 5 becomes 5 %
    // 2 = 1, style 4 becomes 0, and any negative style becomes 1 (filled).
    if (mode < 2 || mode > 5) {
        if (is > 1) {
            const int bad = is;
            is %= 2;
            warning_box(kSfillstyle, {Ln().j("trying to set style nb =").i(bad, 6).s,
                                      Ln().j("max style nb =").i(1, 6).s, Ln().j("===> RESET style nb =").i(is, 6).s});
        } else if (is < 0) {
            const int bad = is;
            is = 1;
            warning_box(kSfillstyle, {Ln().j("trying to set nb of style  =").i(bad, 6).s, "min style nb = 0",
                                      Ln().j("===> RESET style nb =").i(is, 6).s});
        }
    }
    if (dialog_mode(mode)) {
        Menu m{kSfillstyle, "your choice", is};
        m.lo = 0;
        m.hi = 1;
        m.text(kRule43).text("     POLYGON FILL STYLES").text(kRule43);
        m.text(Ln().j("currently stored   :").i(plt2blk.ifillstyle, 6).s);
        m.text(Ln().j("suggested new value:").i(is, 6).s);
        m.item(0, "hollow ", "", 28).item(1, "filled ", "", 28);
        is = m.ask();
    }
    if (mode_refused(kSfillstyle, mode)) return;
    plt2blk.ifillstyle = is;
}

void sfillcolor(int& ic, int mode) {
    static const ColourSetting s{kSfillcolor, plt2blk.ifillcolor, 8, "INITIALISING FILL COLOR TO:", "     FILL COLOR"};
    colour_setting(s, ic, mode);
}

// ---- text --------------------------------------------------------------------

void stextsize(float& h, int mode) {
    static const RealSetting s{kStextsize,
                               plt2blk.txtheight,
                               0.5f,
                               0.02f,
                               1000.0f,
                               f62,
                               "INITIALISING TEXT SIZE TO:",
                               "                TEXT SIZE",
                               "present value in cm .......... ",
                               "text height in cm",
                               "TEXT SIZE OUT OF RANGE:",
                               " txtheight =",
                               "==> RESET txtheight ="};
    // Text height goes to intstextsize as stored, with no lengthcm2de step like the one the line
    // width takes.
    real_setting(s, h, mode, intstextsize);
}

float current_text_height() {
    return plt2blk.txtheight;
}

void stextangle(float& a, int mode) {
    // Text angle has no range check: any value in degrees is stored once the mode passes.
    start_value(a, mode, plt2blk.txtangle, 0.0f);
    if (mode == 5) {
        submenuhead(kStextangle);
        say("INITIALISING TEXT ANGLE TO: 0.0");
    }
    if (dialog_mode(mode)) {
        submenuhead(kStextangle);
        say({kRule43, "         TEXT ANGLE (degrees)", kRule43});
        say(Ln().j("currently stored   :").a(f83(plt2blk.txtangle)).s);
        say(Ln().j("suggested new value:").a(f83(a)).s);
        menutail();
        a = ask_real("text angle in degrees", a);
    }
    if (mode_refused(kStextangle, mode)) return;
    plt2blk.txtangle = a;
}

void stextalign(int& j, int mode) {
    start_value(j, mode, plt2blk.justif, -1);
    if (mode == 5) {
        submenuhead(kStextalign);
        say("INITIALISING TEXT ALIGNMENT TO: -1");
        say("=====> left-bottom trimmed");
    }
    // Values outside -11..11 fall back to -1, the left-bottom alignment with blanks trimmed that
    // mode 5 announces.
    if ((mode < 2 || mode > 5) && (j < -11 || j > 11)) {
        const int bad = j;
        j = -1;
        warning_box(kStextalign, {Ln().j("trying to set justif =").i(bad, 6).s, "justif must be in [-11,11]",
                                  Ln().j("===> RESET justif =").i(j, 6).s});
    }
    if (dialog_mode(mode)) {
        submenuhead(kStextalign);
        const std::string blank43(43, ' ');
        say({kRule43, "          SETTING TEXT ALIGNMENT           ", kRule43,
             " |just| indicates where the x,y point      ", "      is relative to the textstring        ",
             " if just < 0 leading and trailing blanks   ", "      will be ignored                      ", blank43,
             "   9              10              11       ", "   |---------------|---------------|       ",
             "   5<==textstring==6==============>7       ", "   |---------------|---------------|       ",
             "   1               2               3       ", blank43, kRule43});
        say(Ln().j("currently stored   :").i(plt2blk.justif, 6).s);
        say(Ln().j("suggested new value:").i(j, 6).s);
        menutail();
        j = ask_int("value of just", j, -11, 11);
    }
    // The codes 0, ±4 and ±8 are not anchor points in the diagram, so they become 1 or -1, keeping
    // the sign that says whether blanks are trimmed. Because this runs after the dialog, a chosen
    // value is corrected too. Example: -8 gives -1, 4 gives 1, 0 gives -1.
    if (mode >= 0 && mode <= 5 && (j == 0 || j == -4 || j == -8 || j == 4 || j == 8)) {
        const int bad = j;
        j = j > 0 ? 1 : -1;
        warning_box(kStextalign, {Ln().j("just =").i(bad, 6).s, Ln().j("===> RESET just =").i(j, 6).s});
    }
    if (mode_refused(kStextalign, mode)) return;
    plt2blk.justif = j;
}

void stextcolor(int& ic, int mode) {
    static const ColourSetting s{kStextcolor, plt2blk.itextcolor, 1,
                                 "INITIALISING TEXT COLOR TO:", "TEXT COLOR                                 "};
    colour_setting(s, ic, mode);
}

void stextfont(int& ifont, int mode) {
    start_value(ifont, mode, plt2blk.itextfont, 1);
    if (mode == 5) {
        submenuhead(kStextfont);
        say("INITIALISING TEXT FONT TO: 1 =  Geneva");
    }
    // Called in every mode, including a mode refused further down.
    endpath();
    if (dialog_mode(mode)) {
        // Fonts 2 to 15 are accepted too; they all draw in Geneva.
        Menu m{kStextfont, "your choice", ifont};
        m.lo = 1;
        m.hi = 15;
        m.unknown = Unknown::pass;
        m.text(kRule43).text("SETTING TEXT FONT                          ").text(kRule43);
        m.text(Ln().j("present value.............. ").i(ifont, 6).s);
        m.item(1, "Geneva", "", 28);
        ifont = m.ask();
    }
    // A bad mode and a bad font share one refusal, and the box names the font when it is outside
    // 1..15, otherwise the mode. Neither case stores anything.
    if (mode < 0 || mode > 5 || ifont < 1 || ifont > 15) {
        warning_box(kStextfont,
                    {ifont < 1 || ifont > 15 ? Ln().j(" font number =").i(ifont, 6).s : Ln().j(" inter =").i(mode, 6).s,
                     " ===> NO ACTION"});
        return;
    }
    plt2blk.itextfont = ifont;
    // The stored text height is sent to the device again right after the new font is stored.
    intstextsize(plt2blk.txtheight);
}

}  // namespace vok
