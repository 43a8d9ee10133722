// Plot type, plot style, fill colour and frame labels of one histogram.
#include <array>
#include <string>
#include <string_view>
#include <vector>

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

// Default text and draw switch of one frame label.
struct LabelDefault {
    const char* text;
    bool on;
};
// Indexed by label index - 1. The label menu's diagram places 5 on the X axis and 8 on the Y axis
// of an x-y box.
constexpr std::array<LabelDefault, kHstLabels> kLabelDefaults{{{"East", true},
                                                               {"North", true},
                                                               {"---", false},
                                                               {"---", false},
                                                               {"X-Axis", true},
                                                               {"---", false},
                                                               {"---", false},
                                                               {"N", false}}};

// The head of the one-value menus: the histogram and the stored and new
// values.
Menu value_menu(const RoutineId& who, std::string_view title, std::string_view current, std::string_view now, int nb,
                int stored, int inhand) {
    // The stored value and the value in hand are shown side by side, so the user sees what SET &
    // EXIT will store against what is stored now.
    Menu m{who};
    m.body_at_level2 = m.tail_at_level2 = true;
    m.unknown = Unknown::silent;
    m.text(kRule43).text(title).text(kRule43);
    m.text(li("Histogram nb            :", nb));
    m.text(li("Current nb of histograms:", blkhst8.ncurhst0));
    m.text(li("Maximum nb of histograms:", kMaxHst));
    m.text(kRule43).text(li(current, stored)).text(li(now, inhand)).text(kRule43);
    return m;
}

// The rose diagrams: origin axis and sense of the angles.
struct Choice {
    int code;
    const char* label;
};
// Codes 2..9 come in pairs sharing an origin axis; even codes go direct and odd codes retrograde.
constexpr Choice kRoseTypes[] = {{2, "   X    direct "},     {3, "   X    retrograde "}, {4, "   Y    direct "},
                                 {5, "   Y    retrograde "}, {6, "  -X    direct "},     {7, "  -X    retrograde "},
                                 {8, "  -Y    direct "},     {9, "  -Y    retrograde "}};
// The accepted styles are not contiguous: 0, 1 and 10..12.
constexpr Choice kStyles[] = {{0, " Outline top line "},
                              {1, " Outline line going to zero "},
                              {10, " One global polygon "},
                              {11, " One rectangle per bin "},
                              {12, " One rectangle per data "}};

// The lines of the warning about a plot style outside those accepted.
std::vector<std::string> style_outside(int v) {
    // A value outside 0..12 is reported against that range. One inside it but not accepted, such
    // as 5, is reported against style_range().
    return {li("plot style =", v), "outside", v < 0 || v > 12 ? range_text(0, 12, "[") : style_range()};
}

// The warning about a plot type outside 1..9, closed by `last`.
void type_outside(int v, const std::string& last) {
    warning_box(kShstplotype, {li("plot type =", v), "outside", range_text(1, 9, "["), last});
}

// The menu of shstplotype on the type v in hand; returns the type set.
int plot_type_menu(int nb, int v) {
    // Rebuilt each pass so the new-type line shows v. With Unknown::pass every answer comes back
    // here: one that has an item (1..9) becomes v, any other brings a warning and leaves v, and
    // only 99 returns.
    for (;;) {
        Menu m = value_menu(kShstplotype, "Plot type setting",
                            "Current plot type       :", "New     plot type       :", nb, blkhst8.ipltypehst0(nb), v);
        m.unknown = Unknown::pass;
        m.text("Type of plot ..............command").item(1, "Standard X-Y histogram ", "", 32);
        m.text("Polar (rose) diagram:").text(" Origin   Angle").text("  axis  direction");
        for (const Choice& c : kRoseTypes) m.item(c.code, c.label, "", 32);
        m.text(kRule43).item(99, "SET & EXIT ", "", 32);
        const int ans = m.ask();
        if (ans == 99) return v;
        if (m.has(ans))
            v = ans;
        else
            type_outside(ans, "==> NO ACTION");
    }
}

// The menu of shstplotstyle on the style v in hand; returns the style set.
int plot_style_menu(int nb, int v) {
    // Same loop as plot_type_menu over the five accepted styles: a style is taken only when the
    // menu holds an item with that code.
    for (;;) {
        Menu m = value_menu(kShstplotstyle, "Plot style setting",
                            "Current plot style      :", "New     plot style      :", nb, blkhst8.iplstylehst0(nb), v);
        m.unknown = Unknown::pass;
        m.text("Plot Style ................command");
        for (const Choice& c : kStyles) m.item(c.code, c.label, "", 32);
        m.text(kRule43).item(99, "SET & EXIT ", "", 32);
        const int ans = m.ask();
        if (ans == 99) return v;
        if (m.has(ans))
            v = ans;
        else
            warning_box(kShstplotstyle, {li("plot style =", ans), "outside", style_range(), "==> NO ACTION"});
    }
}

// The menu of shstfillcolor on the colour v in hand; returns the colour set.
int fill_colour_menu(int nb, int v) {
    // Code 100 changes v through the plot core's sfillcolor. The caller stores it only after SET &
    // EXIT.
    for (;;) {
        Menu m = value_menu(kShstfillcolor, "Plot fill color setting",
                            "Current fill color      :", "New     fill color      :", nb, blkhst8.iplflcolhst0(nb), v);
        m.item(100, "Change new fill color ", "", 32);
        m.text(kRule43).item(99, "SET & EXIT ", "", 32);
        switch (m.ask()) {
            case 99:
                return v;
            case 100:
                sfillcolor(v, 0);
                break;
            default:
                warning_box(kShstfillcolor, {"Unexpected answer ==> NO ACTION"});
                break;
        }
    }
}

// The menu of shstlabel: index, text and draw switch of a label of
// histogram nb, changed in place.
void label_menu(int nb, int& index, std::string& txt, int& on) {
    // Loops until 99 is answered. The three value items hold the index bounded to 1..kHstLabels,
    // the text, and the switch bounded to 0..1, and each rebuild shows their current values.
    for (;;) {
        Menu m{kShstlabel};
        m.body_at_level2 = m.tail_at_level2 = true;
        m.unknown = Unknown::silent;
        m.text(kRule43).text("HISTOGRAM LABELS SETTING").text(kRule43);
        m.text(li("histogram nb =", nb));
        m.text(li("current number of histograms =", blkhst8.ncurhst0));
        m.text(li("maximum number of histograms =", kMaxHst));
        m.text(kRule43).text("POSITIONS <-> INDEX:").text(kRule43);
        for (const char* l :
             {"  ROSE DIAGRAM:  |  X-Y BOX:  |", " 7      2      6 |            |", "        |        | 5 = X axis |",
              "   3----|----1   |            |", "        |        | 8 = Y axis |", " 8      4      5 |            |"})
            m.text(l);
        m.text(kRule43);
        m.value(1, "label index", index, 3, "label index", 1, kHstLabels).width(23);
        m.value(2, "label text", txt, "text to draw").width(23);
        m.value(3, "draw label (0/1)", on, 3, "whether to draw label (0=no/1=yes)", 0, 1).width(23);
        m.text(kRule43).item(99, "EXIT ", "", 23);
        if (m.ask() == 99) return;
    }
}

}  // namespace

void shstplotype(int& itype, int nb, int mode) {
    if (!check_exit(kShstplotype, nb, Order::B, "==> NO ACTION")) return;
    Blkhst8& t = blkhst8;
    // Working copy: itype is written only at the end, after the store.
    int v = itype;
    if (defaults_mode(mode)) {
        v = 1;
    } else if (stored_mode(mode)) {
        v = t.ipltypehst0(nb);
    } else if (v < 1 || v > 9) {
        v = 1;
        type_outside(itype, li("==> RESET plot type =", v));
    }
    // Even modes open the menu on the value in hand, so it starts from the defaults, the stored
    // value or the reset value.
    if (even(mode)) v = plot_type_menu(nb, v);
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
        // The lines are built before the reset so the warning shows the rejected style.
        std::vector<std::string> lines = style_outside(v);
        v = 11;
        lines.push_back(li("==> RESET plot style =", v));
        warning_box(kShstplotstyle, lines);
    }
    if (even(mode)) v = plot_style_menu(nb, v);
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
    // No range test here: the caller's colour goes straight to the plot core's check on the next
    // line.
    if (defaults_mode(mode))
        v = 8;
    else if (stored_mode(mode))
        v = t.iplflcolhst0(nb);
    sfillcolor(v, 1);  // the plot core checks the index against its colour table
    if (even(mode)) v = fill_colour_menu(nb, v);
    t.iplflcolhst0(nb) = v;
    icol = v;
    // Restores the plot core's fill colour fetched at the start, in every mode that gets past
    // check_exit.
    sfillcolor(saved, 1);
}

std::string title_label(std::string_view title) {
    // Example with 25 characters of room: "Fault data from the north block" (31 characters) has a
    // blank at position 25, right after "north". So the label is "Fault data from the north".
    const std::string_view t = trim(title);
    if (t.size() <= kLenHstLabel) return std::string(t);
    // A blank right after the room ends the last word that fits.
    const std::size_t cut = t.rfind(' ', kLenHstLabel);
    // No blank within the first 26 characters means the first word is longer than the room, so it
    // is cut hard at 25.
    if (cut == std::string_view::npos) return std::string(t.substr(0, kLenHstLabel));
    // rtrim drops any run of blanks before the cut.
    return std::string(rtrim(t.substr(0, cut)));
}

void shstlabel(std::string& label, int& ion, int& index, int nb, int mode) {
    if (!check_exit(kShstlabel, nb, Order::C, "==> NO ACTION")) return;
    Blkhst8& t = blkhst8;
    // Stored and default texts are padded or cut to the caller's length, so label keeps its size.
    const std::size_t len = label.size();
    // After an error box the routine goes on with its menu, except in a silent
    // mode while a command file runs.
    const int menu_mode = iocom.lcomfop && !even(mode) ? 3 : 2;
    // Example: mode 1 while a command file is open gives menu mode 3, which uses stored values
    // without a menu. Otherwise an error leads to mode 2.
    int wmode = mode;
    if (index < 1 || index > kHstLabels) {
        const int bad = index;
        index = 6;
        error_box(kShstlabel, {li("histogram nb =", nb), li("label number =", bad),
                               range_text(1, kHstLabels, "outside ["), li("==> label number reset to =", index)});
        // From here the stored branch applies, so a bad index loads stored label 6 and discards
        // the caller's text and switch.
        wmode = menu_mode;
    }
    std::string txt = label;
    int on = ion;
    if (stored_mode(wmode)) {
        txt = pad(t.labelhst0(index, nb).view(), len);
        on = t.onlabelhst0(index, nb) ? 1 : 0;
    } else if (defaults_mode(wmode)) {
        submenuhead(kShstlabel);
        say("INITIALIZING HISTOGRAM FRAME: label");
        const LabelDefault& d = kLabelDefaults[static_cast<std::size_t>(index - 1)];
        txt = pad(d.text, len);
        on = d.on ? 1 : 0;
    } else if (on < 0 || on > 1) {
        const int bad = on;
        on = 0;
        error_box(kShstlabel, {li("histogram nb   =", nb), li("label number   =", index), li("drawing switch =", bad),
                               "should be in [0,1]", li("==>reset to =", on)});
        wmode = menu_mode;
    }
    if (even(wmode)) label_menu(nb, index, txt, on);
    // The draw flag is stored as true only when on is 1. The full txt is stored and also given
    // back in label.
    t.onlabelhst0(index, nb) = on == 1;
    t.labelhst0(index, nb) = txt;
    label = txt;
    ion = on;
}

}  // namespace vok
