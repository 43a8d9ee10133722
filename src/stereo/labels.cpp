// One frame label: text and draw switch.
#include "stereo/labels.hpp"

#include <algorithm>

#include "console/dialog.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "stereo/ask.hpp"

namespace vok {

namespace {
const std::string kDash43(43, '-');

void fetch(const LabelSet& s, int index, std::string& text, int& ion) {
    const std::size_t len = std::max<std::size_t>(15, text.size());
    text = pad(s.text[index - 1].view(), len);
    ion = s.on[index - 1] ? 1 : 0;
}
}  // namespace

Menu frame_menu(const RoutineId& who, const char* const* position, const FText<15>* text, const bool* on, int count) {
    Menu m{who};
    m.unknown = Unknown::pass;
    m.text(kDash43).text("STEREO FRAME PARAMETERS").text(kDash43);
    m.text("position   :     label     :?:command");
    for (int k = 0; k < count; ++k)
        m.text(pad(position[k], 11) + ":" + text[k].str() + ":" + (on[k] ? "T" : "F") + ":.." + std::to_string(k + 1));
    return m;
}

void label_dialog(const LabelSet& s, std::string& text, int& ion, int& index, int mode) {
    const bool silent = mode % 2 != 0;
    int work = mode;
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
    if (work == 2 || work == 3) {
        fetch(s, index, text, ion);
    } else if (work == 4 || work == 5) {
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
    if (work % 2 == 0) {
        for (;;) {
            Menu m{s.who};
            m.unknown = Unknown::pass;
            m.text(kDash43).text("STEREO FRAME LABELS").text(kDash43);
            m.text(std::string("label position        : ") + s.position[index - 1]);
            m.text("label index...........1 " + fmt_i(index, 4));
            m.text("label text............2 " + text);
            m.text("draw label (0/1)......3 " + fmt_i(ion, 4));
            m.text(kDash43).text("EXIT ................99");
            const int ans = m.ask();
            if (ans == 99) break;
            if (ans == 1) index = ask_in("label index", index, 1, s.count);
            if (ans == 2) text = ask_text("text to draw", text);
            if (ans == 3) ion = ask_in("whether to draw label (0=no/1=yes)", ion, 0, 1);
        }
    }
    s.on[index - 1] = ion == 1;
    s.text[index - 1] = text;
}

}  // namespace vok
