// Menus as tables, and dialogs and boxes in value-returning form.
//
// A menu is a list of lines: items (a label filled with dots up to the code
// that selects it, and an optional current value after the code) and plain
// text lines (rules, titles, status lines).  One call prints the menu, asks
// for the answer and applies the menu's rule for an answer that no item takes.
// Handlers keep the table and a switch on the answer:
//
//     Menu m{kSfsinv, "your choice", 99};
//     m.text(kDashes43).text("INVERSION PARAMETERS").text(kDashes43);
//     m.item(10, "% of data to explain ", fmt_f(pc, 7, 1));
//     m.item(99, "EXIT", "", 32);
//     switch (m.ask()) { case 10: ...; case 99: return; }
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/boxes.hpp"
#include "console/fmt.hpp"

namespace vok {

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
    // lo <= hi: the answer is asked within [lo, hi] (the dialog's box rejects
    // any other and asks again, offering it as the next default).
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
    // Prints head, lines and tail (the tail only when it comes before the answer).
    void print() const;
    // True when some item (shown or hidden) has this code.
    bool has(int code) const;
    // print(), then answer().
    int ask() const;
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
// The interval forms above offer a rejected answer as the next default;
// these keep offering def.
int ask_int_keep(std::string_view prompt, int def, int lo, int hi);
float ask_real_keep(std::string_view prompt, float def, float lo, float hi);
bool ask_yes(std::string_view prompt, bool def);
std::string ask_text(std::string_view prompt, std::string_view def);
// A file name: the whole answer, never cut.
std::string ask_name(std::string_view prompt, std::string_view def);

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

}  // namespace vok
