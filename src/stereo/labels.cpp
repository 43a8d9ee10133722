// One frame label: text and draw switch.
#include "stereo/labels.hpp"

#include <algorithm>

#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"

namespace vok {

namespace {
void fetch(const LabelSet& s, int index, std::string& text, int& ion) {
    // Pads to at least 15 characters or to the caller's own length, whichever is greater; a
    // 35-character string comes back with 35.
    const std::size_t len = std::max<std::size_t>(15, text.size());
    text = pad(s.text[index - 1].view(), len);
    ion = s.on[index - 1] ? 1 : 0;
}
}  // namespace

Menu frame_menu(const RoutineId& who, const char* const* position, const FText<15>* text, const bool* on, int count,
                const std::function<void(int)>& edit) {
    Menu m{who};
    m.unknown = Unknown::silent;
    m.text(kRule43).text("STEREO FRAME PARAMETERS").text(kRule43);
    m.text("position   :     label     :?:command");
    for (int k = 1; k <= count; ++k) {
        // For example, label 1 gives "X axis     :" then its stored text, then ":T" when it is on.
        const std::string row = pad(position[k - 1], 11) + ":" + text[k - 1].str() + ":" + (on[k - 1] ? "T" : "F");
        // edit is captured by value, so each item keeps its own copy after frame_menu returns.
        m.item(k, row + ":..").no_dots().on_pick([edit, k] { edit(k); });
    }
    return m;
}

void label_dialog(const LabelSet& s, std::string& text, int& ion, int& index, int mode) {
    const bool silent = !even(mode);
    int work = mode;
    // An odd mode turns into mode 3, so the replacement label is fetched over the caller's text
    // and switch and no menu is shown; an even mode turns into mode 2, which fetches it and shows
    // the menu.
    if (index < 1 || index > s.count) {
        const std::string bad = "label number = " + fmt_i(index, 4);
        const std::string range = "label number must be in [1," + std::to_string(s.count) + "]";
        index = s.count;
        const std::string reset = "==> label number reset to = " + fmt_i(index, 4);
        if (silent) {
            warning_box(s.who, {bad, range, reset});
            work = 3;
        } else {
            error_box(s.who, {bad, range, reset});
            work = 2;
        }
    }
    if (stored_mode(work)) {
        fetch(s, index, text, ion);
    } else if (defaults_mode(work)) {
        submenuhead(s.who);
        say(s.init_line);
        ion = index <= s.ndefault_on ? 1 : 0;
        text = pad(s.defaults[index - 1], std::max<std::size_t>(15, text.size()));
    } else if (ion < 0 || ion > 1) {
        const std::string bad = "draw or not (0/1) = " + fmt_i(ion, 4);
        ion = 0;
        const std::string reset = "==>reset to = " + fmt_i(ion, 4);
        if (silent) {
            warning_box(s.who, {bad, "should be in [0,1]", reset});
        } else {
            error_box(s.who, {bad, "should be in [0,1]", reset});
            work = 2;
        }
    }
    if (even(work)) {
        for (;;) {
            Menu m{s.who};
            m.unknown = Unknown::silent;
            m.text(kRule43).text("STEREO FRAME LABELS").text(kRule43);
            m.text(std::string("label position        : ") + s.position[index - 1]);
            // Changing the index here fetches nothing: the text and switch on screen stay, and the
            // store at the end writes them to the newly chosen label.
            m.item(1, "label index", "", 23).shows([&index] { return fmt_i(index, 4); }).on_pick([&index, &s] {
                index = ask_int("label index", std::clamp(index, 1, s.count), 1, s.count);
            });
            m.value(2, "label text", text, "text to draw").width(23);
            m.item(3, "draw label (0/1)", "", 23).shows([&ion] { return fmt_i(ion, 4); }).on_pick([&ion] {
                ion = ask_int("whether to draw label (0=no/1=yes)", std::clamp(ion, 0, 1), 0, 1);
            });
            m.text(kRule43).item(99, "EXIT ", "", 23);
            if (m.ask() == 99) break;
        }
    }
    // Runs in every mode, after a fetch as well, so a fetch stores the label again unchanged.
    s.on[index - 1] = ion == 1;
    s.text[index - 1] = text;
}

}  // namespace vok
