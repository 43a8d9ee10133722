// Menus as tables, and dialogs and boxes in value-returning form.
//
// A menu is a list of lines: items (a label filled with dots up to the code
// that selects it, and an optional current value after the code) and plain
// text lines (rules, titles, status lines).  One call prints the menu, asks
// for the answer and applies the menu's rule for an answer that no item takes.
// Handlers keep the table and a switch on the answer:
//
//     Menu m{kSfsinv, "your choice", 99};
//     m.text(kRule43).text("INVERSION PARAMETERS").text(kRule43);
//     m.item(10, "% of data to explain ", fmt_f(pc, 7, 1));
//     m.item(99, "EXIT", "", 32);
//     switch (m.ask()) { case 10: ...; case 99: return; }
//
// A value row binds an item to a variable: it shows the variable's value
// after the code and, when chosen, asks for it and stores it before ask()
// returns the code, so the switch needs no case for it:
//
//     m.value(10, "nb of points ", b.np, 7, "nb of pts per curve", 1, kMp).width(33);
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/boxes.hpp"
#include "console/fmt.hpp"

namespace vok {

// The rule of menus and boxes: 43 dashes, the width of a box head.
inline constexpr std::string_view kRule43 = "-------------------------------------------";

// What an answer that no item takes does.
enum class Unknown {
    box,     // the "UNKNOWN ANSWER !" warning box; ask() returns kMenuUnknown
    silent,  // ask() returns kMenuUnknown without a word
    pass,    // ask() returns the answer as typed (the handler decides)
};
constexpr int kMenuUnknown = -32768;

// Which head the menu prints.
enum class MenuHead { sub, main, none };

struct MenuLine {
    int code = 0;                     // the answer that selects the item (0 is an answer too)
    std::string label;                // item label, or the whole text line
    std::string value;                // printed after the code (one blank before), "" for none
    int width = 29;                   // label + dots + code, in characters
    bool shown = true;                // a hidden item is not printed, but its code still counts
    int code_width = 0;               // > 0: the code right-aligned in a field this wide
    bool dots = true;                 // false: the code follows the label directly (a table row)
    bool is_item = true;              // false: a text line (its code never counts)
    std::function<void()> show = {};  // set: the line is printed by this routine (a status block)
    bool enabled = true;              // false: printed as its label and dots, without the code (it still counts)
    std::function<std::string()> current = {};  // set: the value after the code, read when printed
    std::function<void()> pick = {};            // set: run by ask() when the (enabled) item is chosen
};

struct Menu {
    RoutineId who;
    std::string prompt = "your choice";
    int dflt = 99;  // the answer of an empty line; kMenuUnknown: no default (ininteg1)
    Unknown unknown = Unknown::box;
    MenuHead head = MenuHead::sub;
    bool body_at_level2 = false;     // print the lines only when output level 2 is on
    bool tail_at_level2 = false;     // with body_at_level2: the tail too (the head is always printed)
    bool tail_after_answer = false;  // the tail closes the menu after the answer, not before it
    bool tail = true;                // false: no tail at all (a menu inside another's frame)
    bool every_level = false;        // the prompt's lines at every output level (inintegdefnp)
    // lo <= hi: the answer is asked within [lo, hi] (the dialog's box rejects
    // any other and asks again).
    int lo = 0, hi = -1;
    std::vector<MenuLine> lines;

    Menu(RoutineId w, std::string p = "your choice", int d = 99) : who(w), prompt(std::move(p)), dflt(d) {}

    Menu& text(std::string_view t) {
        MenuLine l{0, std::string(t), "", 0, true};
        l.is_item = false;
        lines.push_back(std::move(l));
        return *this;
    }
    // Lines printed by a routine, in their place among the others.
    Menu& block(std::function<void()> f) {
        MenuLine l{0, "", "", 0, true};
        l.is_item = false;
        l.show = std::move(f);
        lines.push_back(std::move(l));
        return *this;
    }
    Menu& item(int code, std::string_view label, std::string_view value = "", int width = 29, bool shown = true) {
        lines.push_back(MenuLine{code, std::string(label), std::string(value), width, shown});
        return *this;
    }
    // The last item prints its code right-aligned in w characters ("name... 1").
    Menu& code_field(int w) {
        if (!lines.empty()) lines.back().code_width = w;
        return *this;
    }
    // The last item prints its code right after its label, no dots between
    // (a row of a table whose last column is the code).
    Menu& no_dots() {
        if (!lines.empty()) lines.back().dots = false;
        return *this;
    }
    // The last item takes w characters for its label, dots and code.
    Menu& width(int w) {
        if (!lines.empty()) lines.back().width = w;
        return *this;
    }
    // The last item is shown with its code (on) or as its label filled with
    // dots to the same width (off: a choice that does not apply now; the
    // code still counts, and a value row does not ask).
    Menu& enable(bool on) {
        if (!lines.empty()) lines.back().enabled = on;
        return *this;
    }
    // The last item shows what f returns after its code, read when the menu
    // is printed.
    Menu& shows(std::function<std::string()> f) {
        if (!lines.empty()) lines.back().current = std::move(f);
        return *this;
    }
    // The last item runs f when it is chosen, before ask() returns its code.
    Menu& on_pick(std::function<void()> f) {
        if (!lines.empty()) lines.back().pick = std::move(f);
        return *this;
    }

    // ---- value rows: an item bound to a variable that outlives the menu ----
    // An integer shown in w columns, asked with ask_int (within [lo, hi]).
    Menu& value(int code, std::string_view label, int& v, int w, std::string_view question);
    Menu& value(int code, std::string_view label, int& v, int w, std::string_view question, int min, int max);
    // A real shown in w columns with d decimals, asked with ask_real (within [lo, hi]).
    Menu& value(int code, std::string_view label, float& v, int w, int d, std::string_view question);
    Menu& value(int code, std::string_view label, float& v, int w, int d, std::string_view question, float min,
                float max);
    // A flag shown as T or F, asked with ask_yes.
    Menu& value(int code, std::string_view label, bool& v, std::string_view question);
    // A text shown as it stands, asked with ask_text (the answer takes v's length).
    Menu& value(int code, std::string_view label, std::string& v, std::string_view question);

    // Prints head, lines and tail (the tail only when it comes before the answer).
    void print() const;
    // True when some item (shown or hidden) has this code.
    bool has(int code) const;
    // print(), then answer(); an enabled item with a pick action runs it.
    int ask() const;
    // The line of an item (shown or hidden), nullptr when no item has code.
    const MenuLine* find(int code) const;
    // Reads the answer and applies the unknown-answer rule, without printing
    // the menu (for a menu printed inside a box that asks).
    int answer() const;
};

// "label.....code": the label filled with dots so that label, dots and the
// code's digits take width characters (at least one dot).
std::string dotted(std::string_view label, int code, int width = 29);
// The same with the code right-aligned in a field of code_width characters.
std::string dotted(std::string_view label, int code, int width, int code_width);

// ---- dialogs, value form -------------------------------------------------
// Each asks as its routine of dialog.hpp does and returns the value; the
// default is what an empty answer keeps.
int ask_int(std::string_view prompt, int def);
int ask_int(std::string_view prompt, int def, int lo, int hi);
float ask_real(std::string_view prompt, float def);
float ask_real(std::string_view prompt, float def, float lo, float hi);
// A real within [lo, hi] that must also pass ok (an open end of the
// interval, a value that must differ from another): a value that does not is
// shown in the caller's refused box, and the question is asked again with the
// same default (the end of the input ends the run).
float ask_real_where(std::string_view prompt, float def, float lo, float hi, const std::function<bool(float)>& ok,
                     const std::function<void(float)>& refused);
// Without a default (inintegvin1): an empty line is passed over, and an
// answer outside [lo, hi] is refused and the question asked again.
int ask_int_nodef(std::string_view prompt, int lo, int hi);
bool ask_yes(std::string_view prompt, bool def);
std::string ask_text(std::string_view prompt, std::string_view def);
// A file name: the whole answer, never cut.
std::string ask_name(std::string_view prompt, std::string_view def);
// A line taken as it stands, without a default (inchar1), cut or
// blank-filled to length characters: an empty answer gives blanks (a pause
// for Return).
std::string ask_line(std::string_view prompt, std::size_t length);

// ---- lines and boxes -----------------------------------------------------
// One line on the console (lunout), with the leading blank of every line.
void say(std::string_view text);
// A line built with Ln (which writes the leading blanks itself).
void say(const Ln& line);
// Several lines, each as say(text) prints it.
void say(std::initializer_list<std::string_view> lines);
// A warning or error box with its lines, pausing as the tails do.
void warning_box(const RoutineId& who, std::initializer_list<std::string_view> lines);
void error_box(const RoutineId& who, std::initializer_list<std::string_view> lines);
void warning_box(const RoutineId& who, const std::vector<std::string>& lines);
void error_box(const RoutineId& who, const std::vector<std::string>& lines);
// A warning box closed by the older tail (warningtail0: the hourglass marked
// OUTDATED before the pause), as the older settings routines print it.
void old_warning_box(const RoutineId& who, std::initializer_list<std::string_view> lines);
void old_warning_box(const RoutineId& who, const std::vector<std::string>& lines);

}  // namespace vok
