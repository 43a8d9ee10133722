/*
 * Builds and runs console menus. print writes the head, then each line: a routine for a block,
 * plain text, or an item as label, dots, code and current value. It prints the tail unless the
 * tail is put off until after the answer. ask prints, reads through answer and runs the chosen
 * item's action; answer picks a dialog routine from lo/hi, dflt and every_level, then applies the
 * unknown-answer rule. The value overloads tie items to caller variables through shows and on_pick
 * closures that capture references. The rest are value-returning dialog wrappers and line and box
 * printers on lunout.
 */
#include "console/menu.hpp"

#include "console/dialog.hpp"
#include "console/fmt.hpp"
#include "console/units.hpp"

namespace vok {

// A code_width of 0 makes the code print as std::to_string gives it, with no field.
std::string dotted(std::string_view label, int code, int width) {
    return dotted(label, code, width, 0);
}

std::string dotted(std::string_view label, int code, int width, int code_width) {
    // For dotted("EXIT", 99, 10), num is "99" and used is 6, so four dots give "EXIT....99". When
    // used reaches width, or width is 0 or less, one dot still goes in, so the result can be
    // longer than width.
    const std::string num = code_width > 0 ? fmt_i(code, code_width) : std::to_string(code);
    std::string s(label);
    const std::size_t want = width > 0 ? static_cast<std::size_t>(width) : 0;
    const std::size_t used = s.size() + num.size();
    s.append(used < want ? want - used : 1, '.');
    return s + num;
}

void Menu::print() const {
    if (head == MenuHead::sub) submenuhead(who);
    if (head == MenuHead::main) mainmenuhead(who);
    // The body prints unless it is tied to level 2 and level 2 is off; the head above is printed
    // either way.
    const bool body = !body_at_level2 || iocom.lwito(2);
    if (body) {
        for (const MenuLine& l : lines) {
            if (!l.shown) continue;
            if (l.show) {
                l.show();
                continue;
            }
            if (!l.is_item) {
                say(l.label);
                continue;
            }
            std::string s;
            if (!l.enabled) {
                s = l.label;
                // A disabled item's dots fill the whole width, covering where the code would be. A
                // label of 4 characters and width 10 gives six dots; a label already at width gets
                // one.
                s.append(s.size() < static_cast<std::size_t>(l.width) ? l.width - s.size() : 1, '.');
            } else if (l.dots) {
                s = dotted(l.label, l.code, l.width, l.code_width);
            } else {
                // A table row with no_dots: the code follows the label directly, right-aligned
                // only when code_width is set.
                s = l.label + (l.code_width > 0 ? fmt_i(l.code, l.code_width) : std::to_string(l.code));
            }
            // A current routine wins over the stored value and is called on each print, so a bound
            // variable shows its latest value.
            const std::string v = l.current ? l.current() : l.value;
            if (!v.empty()) s += " " + v;
            say(s);
        }
    }
    // When level 2 hides the body, the tail still prints unless tail_at_level2 is set; a tail put
    // off until after the answer is printed by answer instead.
    if (tail && (body || !tail_at_level2) && !tail_after_answer) menutail();
}

const MenuLine* Menu::find(int code) const {
    // Text lines are skipped because their code 0 would otherwise take answer 0. Hidden items
    // match, and the first item with the code wins.
    for (const MenuLine& l : lines)
        if (l.is_item && l.code == code) return &l;
    return nullptr;
}

bool Menu::has(int code) const {
    return find(code) != nullptr;
}

int Menu::ask() const {
    print();
    const int ans = answer();
    // A disabled item, or an answer no item takes that still passes, returns its code without
    // running any action.
    if (const MenuLine* l = find(ans); l && l->enabled && l->pick) l->pick();
    return ans;
}

int Menu::answer() const {
    // ans starts at dflt because the dialog routines take it in and out.
    int ans = dflt, ier = 0;
    // There are four readers: a range when lo <= hi, no default when dflt is kMenuUnknown, the
    // every-level prompt, or the plain default. ier is not looked at.
    if (lo <= hi)
        inintegvindef(ans, prompt, ans, lo, hi, ier);
    else if (dflt == kMenuUnknown)
        ininteg1(ans, prompt, ier);
    else if (every_level)
        inintegdefnp(ans, prompt, dflt, ier);
    else
        inintegdef(ans, prompt, dflt, ier);
    // A tail put off until after the answer closes the menu before any unknown-answer box appears.
    if (tail && tail_after_answer) menutail();
    // Under Unknown::silent an answer no item takes falls through to kMenuUnknown with no box.
    if (has(ans) || unknown == Unknown::pass) return ans;
    if (unknown == Unknown::box) unknown_answer_box(who);
    return kMenuUnknown;
}

Menu& Menu::value(int code, std::string_view label, int& v, int w, std::string_view question) {
    item(code, label);
    // The question is copied into a std::string so the closure does not hold the caller's
    // string_view past this call.
    return shows([&v, w] { return fmt_i(v, w); }).on_pick([&v, q = std::string(question)] { v = ask_int(q, v); });
}
Menu& Menu::value(int code, std::string_view label, int& v, int w, std::string_view question, int min, int max) {
    item(code, label);
    return shows([&v, w] { return fmt_i(v, w); }).on_pick([&v, q = std::string(question), min, max] {
        v = ask_int(q, v, min, max);
    });
}
Menu& Menu::value(int code, std::string_view label, float& v, int w, int d, std::string_view question) {
    item(code, label);
    return shows([&v, w, d] { return fmt_f(v, w, d); }).on_pick([&v, q = std::string(question)] {
        v = ask_real(q, v);
    });
}
Menu& Menu::value(int code, std::string_view label, float& v, int w, int d, std::string_view question, float min,
                  float max) {
    item(code, label);
    return shows([&v, w, d] { return fmt_f(v, w, d); }).on_pick([&v, q = std::string(question), min, max] {
        v = ask_real(q, v, min, max);
    });
}
Menu& Menu::value(int code, std::string_view label, bool& v, std::string_view question) {
    item(code, label);
    return shows([&v] { return std::string(v ? "T" : "F"); }).on_pick([&v, q = std::string(question)] {
        v = ask_yes(q, v);
    });
}
Menu& Menu::value(int code, std::string_view label, std::string& v, std::string_view question) {
    item(code, label);
    return shows([&v] { return v; }).on_pick([&v, q = std::string(question)] { v = ask_text(q, v); });
}

int ask_int(std::string_view prompt, int def) {
    int v = def, ier = 0;
    inintegdef(v, prompt, def, ier);
    return v;
}
int ask_int(std::string_view prompt, int def, int lo, int hi) {
    int v = def, ier = 0;
    inintegvindef(v, prompt, v, lo, hi, ier);
    return v;
}
int ask_int_nodef(std::string_view prompt, int lo, int hi) {
    // inintegvin1 has no default, so v starts at lo only to have a value to pass in.
    int v = lo, ier = 0;
    inintegvin1(v, prompt, lo, hi, ier);
    return v;
}
float ask_real(std::string_view prompt, float def) {
    float v = def;
    int ier = 0;
    inrealdef(v, prompt, def, ier);
    return v;
}
float ask_real(std::string_view prompt, float def, float lo, float hi) {
    float v = def;
    int ier = 0;
    inrealvindef(v, prompt, v, lo, hi, ier);
    return v;
}
float ask_real_where(std::string_view prompt, float def, float lo, float hi, const std::function<bool(float)>& ok,
                     const std::function<void(float)>& refused) {
    // Asks until ok accepts, with the same default each time. Each rejected value goes to refused;
    // only an accepted value ends the loop.
    for (;;) {
        const float v = ask_real(prompt, def, lo, hi);
        if (ok(v)) return v;
        refused(v);
    }
}
bool ask_yes(std::string_view prompt, bool def) {
    bool v = def;
    int ier = 0;
    inlogicdef(v, prompt, def, ier);
    return v;
}
std::string ask_text(std::string_view prompt, std::string_view def) {
    std::string v(def);
    int ier = 0;
    inchardef(v, prompt, def, ier);
    return v;
}
std::string ask_name(std::string_view prompt, std::string_view def) {
    std::string v(def);
    int ier = 0;
    inchardefname(v, prompt, def, ier);
    return v;
}

std::string ask_line(std::string_view prompt, std::size_t length) {
    // v starts as length blanks, so the answer is held in a field of that length.
    std::string v(length, ' ');
    int ier = 0;
    inchar1(v, prompt, ier);
    return v;
}

void say(std::string_view text) {
    put(iocom.lunout, Ln().a(text));
}
void say(const Ln& line) {
    put(iocom.lunout, line);
}
void say(std::initializer_list<std::string_view> lines) {
    for (std::string_view l : lines) say(l);
}

namespace {
enum class BoxKind { warning, error, old_warning };
template <class Lines>
void box(const RoutineId& who, const Lines& lines, BoxKind kind) {
    if (kind == BoxKind::error)
        errorhead(who);
    else
        warninghead(who);
    for (const auto& l : lines) say(l);
    // Errors close with errortail00. Old warnings close with warningtail0(0) and other warnings
    // with warningtail00, both after warninghead.
    if (kind == BoxKind::error)
        errortail00();
    else if (kind == BoxKind::old_warning)
        warningtail0(0);
    else
        warningtail00();
}
}  // namespace

void warning_box(const RoutineId& who, std::initializer_list<std::string_view> lines) {
    box(who, lines, BoxKind::warning);
}
void error_box(const RoutineId& who, std::initializer_list<std::string_view> lines) {
    box(who, lines, BoxKind::error);
}
void warning_box(const RoutineId& who, const std::vector<std::string>& lines) {
    box(who, lines, BoxKind::warning);
}
void error_box(const RoutineId& who, const std::vector<std::string>& lines) {
    box(who, lines, BoxKind::error);
}

void old_warning_box(const RoutineId& who, std::initializer_list<std::string_view> lines) {
    box(who, lines, BoxKind::old_warning);
}
void old_warning_box(const RoutineId& who, const std::vector<std::string>& lines) {
    box(who, lines, BoxKind::old_warning);
}

}  // namespace vok
