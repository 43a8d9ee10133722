#include "console/dialog.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "console/answer.hpp"
#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/stop.hpp"
#include "console/units.hpp"

namespace vok {
namespace {

constexpr RoutineId kIninteg1{"ininteg1   ", "1.0 ", "12-12-2026"};
constexpr RoutineId kInintegdef{"inintegdef ", "1.0 ", "12-12-2026"};
constexpr RoutineId kInintegvin1{"inintegvin1", "1.0 ", "12-12-2026"};
constexpr RoutineId kInintegvindef{"inintegvind", "1.0 ", "12-12-2026"};
constexpr RoutineId kInrealdef{"inrealdef  ", "1.0 ", "12-12-2026"};
constexpr RoutineId kInrealvindef{"inrealvinde", "1.0 ", "12-12-2026"};
constexpr RoutineId kInchar1{"inchar1    ", "1.0 ", "12-12-2026"};
constexpr RoutineId kInchardef{"inchardef  ", "1.0 ", "12-12-2026"};
constexpr RoutineId kInlogicdef{"inlogicdef ", "1.0 ", "12-12-2026"};
constexpr RoutineId kInlogicdef2{"inlogicdef2", "1.0 ", "12-12-2026"};
constexpr RoutineId kInintegdefnp{"inintegdefn", "1.0 ", "12-12-2026"};

constexpr std::size_t kNumberAnswer = 20;  // characters of a number answer that count
constexpr std::size_t kTextAnswer = 80;    // characters of a text answer that count
// Unreadable lines in a row after which a unit counts as ended: a keyboard
// that keeps failing must not hold a dialog in its retry loop.
constexpr int kMaxUnreadable = 100;

void dot_line(int unit) {
    put(unit, Ln().a(std::string(42, '.')));
}
void dot_line_l2() {
    if (iocom.lwito(2)) dot_line(iocom.lunout);
}

// An answer whose first character is a line end or a blank takes the default.
bool empty_answer(std::string_view a) {
    return a.empty() || a[0] == ' ' || a[0] == '\n' || a[0] == '\r';
}

// Where a dialog takes its answers from.  The standard input unit goes through
// read_answer (end of a command file: Ans::again; end of the keyboard: the run
// ends); any other unit through read_answer_on (its end: Ans::eof).
class Source {
  public:
    static Source standard() { return Source(-1); }
    static Source on(int unit) { return Source(unit); }
    // The caller's units: the standard input unit when iunin is it.
    static Source for_unit(int iunin) { return iunin == iocom.lunin ? standard() : on(iunin); }
    Ans read(std::string& line) {
        Ans a = unit_ < 0 ? read_answer(line) : read_answer_on(unit_, line);
        if (a != Ans::bad) {
            unreadable_ = 0;
            return a;
        }
        if (++unreadable_ < kMaxUnreadable) return a;
        if (unit_ < 0) stop_run(0, true);  // the keyboard can no longer be read: as its end
        return Ans::eof;
    }

  private:
    explicit Source(int unit) : unit_(unit) {}
    int unit_;
    int unreadable_ = 0;
};

// First value of a free-form answer.
enum class Val { none, bad, ok };
template <class T>
Val first_value(std::string_view line, T& v, bool (*parse)(std::string_view, T&)) {
    std::vector<Field> f;
    if (!split_fields(line, f)) return Val::bad;
    if (f.empty()) return Val::none;
    if (f[0].quoted || f[0].null) return Val::bad;  // a quoted text or a null field is not a number
    return parse(f[0].text, v) ? Val::ok : Val::bad;
}

// Outcome of reading one answer.
enum class Got { ok, bad, again };

Got got_of(Ans a) {
    if (a == Ans::again) return Got::again;
    return a == Ans::ok ? Got::ok : Got::bad;
}

// One answer line of a dialog with a default, cut to kNumberAnswer characters.
template <class T>
Got read_with_default(Source& src, const T& def, T& v, bool (*parse)(std::string_view, T&)) {
    std::string line;
    Got g = got_of(src.read(line));
    if (g != Got::ok) return g;
    std::string ans = pad(line, kNumberAnswer);
    if (empty_answer(ans)) {
        v = def;
        return Got::ok;
    }
    return first_value(ans, v, parse) == Val::ok ? Got::ok : Got::bad;
}

// A value in free form without a default: lines without a value are passed over.
template <class T>
Got read_free(Source& src, T& v, bool (*parse)(std::string_view, T&)) {
    std::string line;
    for (;;) {
        Got g = got_of(src.read(line));
        if (g != Got::ok) return g;
        Val r = first_value(line, v, parse);
        if (r != Val::none) return r == Val::ok ? Got::ok : Got::bad;
    }
}

// Box A: an answer that cannot be read.
void box_unreadable(const RoutineId& id, std::string_view prompt) {
    error_box(id, {"could not read " + std::string(prompt), "==> RETRYING"});
}

// A number dialog of the family: integer or real, with or without default
// and interval.
template <class T>
struct NumberAsk {
    const RoutineId& id;
    std::string_view prompt;    // trimmed
    const T* def;               // read once, on entry (it may be the value itself); nullptr: none
    const std::string* bounds;  // "lo,hi]" of the interval lines; nullptr: no interval
    T lo, hi;
    std::function<std::string(T)> def_text;  // the default on its line
    std::function<std::string(T)> val_text;  // the value in the echo and in box B
    bool (*parse)(std::string_view, T&);
};

template <class T>
void ask_number(T& val, const NumberAsk<T>& q) {
    // The default is taken once, on entry: a caller may pass one variable as
    // value and default, and a refused answer must not become the default of
    // the next pass.
    const T def_on_entry = q.def ? *q.def : T{};
    const T* def = q.def ? &def_on_entry : nullptr;
    Source src = Source::standard();
    for (;;) {
        dot_line_l2();
        put(iocom.lunout, Ln().a("Enter").a(q.prompt));
        if (q.bounds) put(iocom.lunout, Ln().a("inside  [").j(*q.bounds));
        if (def && iocom.lwito(2)) {
            put(iocom.lunout, Ln().a("or return for default value"));
            put(iocom.lunout, Ln().a("Default =").a(q.def_text(*def)));
        }
        T got{};
        Got g = def ? read_with_default(src, *def, got, q.parse) : read_free(src, got, q.parse);
        if (g == Got::again) continue;
        if (g == Got::bad) {  // the value is left as it was
            box_unreadable(q.id, q.prompt);
            continue;
        }
        val = got;
        // A value taken from the default is tested like a typed one (one that
        // is not a number lies outside); the rejected value stays in val.
        if (q.bounds && !(val >= q.lo && val <= q.hi)) {
            errorhead(q.id);
            put(iocom.lunout, Ln().a(q.prompt).j(" =").a(q.val_text(val)));
            put(iocom.lunout, Ln().a("outside [").j(*q.bounds));
            errortail00();
            continue;
        }
        put(iocom.lunout, Ln().a("New value = ").a(q.val_text(val)));
        dot_line_l2();
        return;
    }
}

std::string int_part(int v) {
    return fmt_i(v, 12);
}
std::string real_part(float v) {
    return fmt_g(v, 12, 6);
}

std::string int_bounds(int lo, int hi) {
    return fmt_i(lo, integlen(lo)) + "," + fmt_i(hi, integlen(hi)) + "]";
}

// Bounds of the real interval lines, in the layout that the larger magnitude
// of the two asks for.  A bound that does not fit its field widens it.
std::string real_bounds(float vmin, float vmax) {
    float m = std::fmax(std::fabs(vmin), std::fabs(vmax));
    std::string a, b;
    if (m < 10.f) {
        a = fmt_f(vmin, 6, 3, Ovf::widen), b = fmt_f(vmax, 6, 3, Ovf::widen);
    } else if (m < 100.f) {
        a = fmt_f(vmin, 7, 3, Ovf::widen), b = fmt_f(vmax, 7, 3, Ovf::widen);
    } else if (m < 1000.f) {
        a = fmt_f(vmin, 7, 2, Ovf::widen), b = fmt_f(vmax, 7, 2, Ovf::widen);
    } else if (m < 1.e6f) {
        a = fmt_f(vmin, 9, 1, Ovf::widen), b = fmt_f(vmax, 7, 2, Ovf::widen);
    } else {  // larger bounds: exponent notation
        a = fmt_e(vmin, 13, 6), b = fmt_e(vmax, 13, 6);
    }
    return a + "," + b + "]";
}

// Layout of the default line of inrealvindef, chosen from the largest
// magnitude seen on entry.  A default that does not fit its fixed field
// widens it.
std::function<std::string(float)> real_default_layout(float big) {
    if (big < 10.f) return [](float v) { return fmt_f(v, 6, 3, Ovf::widen); };
    if (big < 100.f) return [](float v) { return fmt_f(v, 7, 3, Ovf::widen); };
    if (big < 1000.f) return [](float v) { return fmt_f(v, 7, 2, Ovf::widen); };
    return [](float v) { return fmt_g(v, 20, 1); };
}

void ask_int(int& ival, const RoutineId& id, std::string_view prompt, const int* def, bool interval, int lo, int hi) {
    std::string bounds = int_bounds(lo, hi);
    ask_number<int>(
        ival, {id, textlen_view(prompt), def, interval ? &bounds : nullptr, lo, hi, int_part, int_part, parse_int});
}

// The text dialogs: without a default the line is taken as it stands (an
// empty line gives a blank text); with one, its first 80 characters count and
// an empty answer takes the default.  whole (file names): the whole answer
// counts and cval takes its length, trailing blanks dropped.
void ask_text(std::string& cval, const RoutineId& id, std::string_view prompt, std::optional<std::string_view> cdef,
              bool whole = false) {
    prompt = textlen_view(prompt);
    // Taken on entry: cdef may be a view of cval itself.
    const std::string dflt = !cdef ? std::string() : whole ? std::string(rtrim(*cdef)) : pad(*cdef, cval.size());
    const std::string shown = cdef ? std::string(textlen_view(*cdef)) : std::string();
    Source src = Source::standard();
    for (;;) {
        dot_line_l2();
        put(iocom.lunout, Ln().a("Enter").a(prompt));
        if (cdef && iocom.lwito(2)) {
            put(iocom.lunout, Ln().a("or return for default value"));
            put(iocom.lunout, Ln().a("Default =").a(shown));
        }
        std::string line;
        Got g = got_of(src.read(line));
        if (g == Got::again) continue;
        if (g == Got::bad) {
            box_unreadable(id, prompt);
            continue;
        }
        if (!cdef) {
            cval = pad(line, cval.size());
        } else if (std::string ans = pad(line, whole ? std::max(kTextAnswer, line.size()) : kTextAnswer);
                   empty_answer(ans)) {
            put(iocom.lunout, Ln().a("ichar =").i(static_cast<unsigned char>(ans[0]), 3).a("=> use default value"));
            cval = dflt;
        } else {
            cval = whole ? std::string(rtrim(ans)) : pad(ans, cval.size());
        }
        put(iocom.lunout, Ln().a("New value =").a(cval));
        dot_line_l2();
        return;
    }
}

// ---- yes/no ---------------------------------------------------------------

void help_table(const RoutineId& id, int out) {
    submenuhead(id);
    for (const char* s :
         {"   To         type           ", "-----------------------------", "get help      h or H         ",
          "answer Yes    y or Y or 1    ", "answer No     n or N or 0    ", "use default   Carriage Return"})
        put(out, Ln().a(s));
    menutail();
}

void bad_yes_no(const RoutineId& id, int out, std::string_view label, std::string_view what) {
    errorhead(id);
    put(out, Ln().a(label).a(what));
    put(out, Ln().a("==> WILL ASK QUESTION AGAIN"));
    errortail00();
}

// The yes/no dialog.  every_level: the form on the caller's units, which
// prints all its lines whatever the output level and its opening dot line once.
void ask_yes_no(bool& lval, std::string_view prompt, bool ldef, const RoutineId& id, Source src, int out,
                bool every_level) {
    prompt = textlen_view(prompt);
    const bool more = every_level || iocom.lwito(2);
    if (every_level) dot_line(out);
    for (;;) {
        if (!every_level && more) dot_line(out);
        put(out, Ln().a(prompt).a("?"));
        if (more) {
            put(out, Ln().a("Enter").a("(0/1)(n/y)(N/Y)"));
            put(out, Ln().a("or return for default value or h for help"));
            put(out, Ln().a("Default =").a(ldef ? "Yes" : "No"));
        }
        std::string line;
        Ans a = src.read(line);
        if (a == Ans::again) continue;
        if (a == Ans::bad) {
            bad_yes_no(id, out, "could not read answer to", prompt);
            continue;
        }
        char c = (a == Ans::eof || line.empty()) ? ' ' : line[0];  // the end of the input takes the default
        if (c == 'y' || c == 'Y' || c == '1') {
            lval = true;
        } else if (c == 'n' || c == 'N' || c == '0') {
            lval = false;
        } else if (c == ' ' || c == '\n' || c == '\r') {
            lval = ldef;
        } else {
            if (c != 'h' && c != 'H') bad_yes_no(id, out, "incorrect answer:", std::string(1, c));
            help_table(id, out);
            continue;
        }
        put(out, Ln().a("New value = ").a(lval ? "Yes" : "No"));
        if (more) dot_line(out);
        return;
    }
}

// ---- older dialogs on the caller's units ----------------------------------

void legacy_box(int out, std::string_view prompt) {
    const std::string stars(35, '*');
    for (std::string_view s : {std::string_view(stars), std::string_view("*              ERROR              *"),
                               std::string_view(stars), std::string_view("          could not read           ")})
        put(out, Ln().a(s));
    put(out, Ln().a(pad(prompt, 35)));
    put(out, Ln().a("             RETRYING              "));
    put(out, Ln().a(stars));
}

// ininteg, inreal, inchar: show shows a value, take converts one answer line.
template <class T>
void ask_legacy(T& val, std::string_view prompt, int iunin, int iunout,
                const std::function<std::string(const T&)>& show,
                const std::function<Val(const std::string&, T&)>& take) {
    Source src = Source::for_unit(iunin);
    const std::string colons(35, ':');
    for (;;) {
        put(iunout, Ln().a(colons));
        put(iunout, Ln().a("Enter ").j(prompt));
        put(iunout, Ln().a("Current   = ").j(show(val)));
        T got = val;
        Val r = Val::none;
        Ans a = Ans::ok;
        while (r == Val::none) {  // a line without a value is passed over
            std::string line;
            a = src.read(line);
            if (a != Ans::ok) break;
            r = take(line, got);
        }
        if (a == Ans::again) continue;
        if (a == Ans::bad || r == Val::bad) {
            legacy_box(iunout, prompt);
            continue;
        }
        if (a == Ans::ok) val = got;  // at the end of the unit the current value stays
        put(iunout, Ln().a("New value = ").j(show(val)));
        put(iunout, Ln().a(colons));
        return;
    }
}

}  // namespace

void ininteg1(int& ival, std::string_view prompt, int& ier) {
    ier = 0;
    ask_int(ival, kIninteg1, prompt, nullptr, false, 0, 0);
}

void inintegdef(int& ival, std::string_view prompt, int idef, int& ier) {
    ier = 0;
    ask_int(ival, kInintegdef, prompt, &idef, false, 0, 0);
}

void inintegvin1(int& ival, std::string_view prompt, int ivmin, int ivmax, int& ier) {
    ier = 0;
    ask_int(ival, kInintegvin1, prompt, nullptr, true, ivmin, ivmax);
}

void inintegvindef(int& ival, std::string_view prompt, const int& idef, int ivmin, int ivmax, int& ier) {
    ier = 0;
    ask_int(ival, kInintegvindef, prompt, &idef, true, ivmin, ivmax);
}

void inrealdef(float& val, std::string_view prompt, float def, int& ier) {
    ier = 0;
    ask_number<float>(val,
                      {kInrealdef, textlen_view(prompt), &def, nullptr, 0.f, 0.f, real_part, real_part, parse_real});
}

void inrealvindef(float& val, std::string_view prompt, const float& def, float vmin, float vmax, int& ier) {
    ier = 0;
    std::string bounds = real_bounds(vmin, vmax);
    float big = std::fmax(std::fmax(std::fabs(vmin), std::fabs(vmax)), std::fmax(std::fabs(def), std::fabs(val)));
    ask_number<float>(val, {kInrealvindef, textlen_view(prompt), &def, &bounds, vmin, vmax, real_default_layout(big),
                            real_part, parse_real});
}

void inchar1(std::string& cval, std::string_view prompt, int& ier) {
    ier = 0;
    ask_text(cval, kInchar1, prompt, std::nullopt);
}

void inchardef(std::string& cval, std::string_view prompt, std::string_view cdef, int& ier) {
    ier = 0;
    ask_text(cval, kInchardef, prompt, cdef);
}

void inchardefname(std::string& name, std::string_view prompt, std::string_view cdef, int& ier) {
    ier = 0;
    ask_text(name, kInchardef, prompt, cdef, true);
}

void inlogicdef(bool& lval, std::string_view prompt, bool ldef, int& ier) {
    ier = 0;
    ask_yes_no(lval, prompt, ldef, kInlogicdef, Source::standard(), iocom.lunout, false);
}

void inlogicdef2(bool& lval, std::string_view prompt, bool ldef, int iunin, int iunout, int& ier) {
    ier = 0;
    ask_yes_no(lval, prompt, ldef, kInlogicdef2, Source::on(iunin), iunout, true);
}

void ininteg(int& ival, std::string_view prompt, int iunin, int iunout, int& ier) {
    ier = 0;
    ask_legacy<int>(
        ival, prompt, iunin, iunout, [](const int& v) { return fmt_i(v, 12); },
        [](const std::string& line, int& v) { return first_value(line, v, parse_int); });
}

void inreal(float& val, std::string_view prompt, int iunin, int iunout, int& ier) {
    ier = 0;
    ask_legacy<float>(
        val, prompt, iunin, iunout, [](const float& v) { return fmt_f(v, 15, 6); },
        [](const std::string& line, float& v) { return first_value(line, v, parse_real); });
}

void inchar(std::string& cval, std::string_view prompt, int iunin, int iunout, int& ier) {
    ier = 0;
    const std::size_t n = cval.size();
    ask_legacy<std::string>(
        cval, prompt, iunin, iunout, [](const std::string& v) { return v; },
        [n](const std::string& line, std::string& v) {
            v = pad(line, n);  // an empty line gives a blank text
            return Val::ok;
        });
}

void inintegdefnp(int& ival, std::string_view prompt, int idef, int& ier) {
    ier = 0;
    Source src = Source::standard();
    dot_line(iocom.lunout);
    for (;;) {
        put(iocom.lunout, Ln().a("Enter").a(prompt));
        put(iocom.lunout, Ln().a("or return for default value"));
        put(iocom.lunout, Ln().a("Default =").i(idef));
        int got = ival;
        Got g = read_with_default(src, idef, got, parse_int);
        if (g == Got::again) continue;
        if (g == Got::bad) {
            errorhead(kInintegdefnp);
            put(iocom.lunout, Ln().a("could not read").a(prompt));
            put(iocom.lunout, Ln().a("             RETRYING              "));
            errortail0(0);
            continue;
        }
        ival = got;
        dot_line(iocom.lunout);
        return;
    }
}

}  // namespace vok
