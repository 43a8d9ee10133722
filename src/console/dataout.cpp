// The output file of a data writing command and its menu loop.
#include "console/dataout.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "console/dialog.hpp"
#include "console/fileopen.hpp"
#include "console/fmt.hpp"
#include "console/ftext.hpp"
#include "console/menu.hpp"
#include "console/stop.hpp"
#include "console/units.hpp"

namespace vok {
namespace {

// Format items take the numbers 1..nfmt; since 99 is tested as EXIT first, a format numbered 99
// could never be chosen.
constexpr int kAnsWrite = 0;
constexpr int kAnsExit = 99;

// The name in the field of the output's names.
std::string name_field(const DataOutput& o, const std::string& name) {
    // A width of zero or below means no padding, and a name longer than the width is kept whole.
    const std::size_t w = o.name_width > 0 ? static_cast<std::size_t>(o.name_width) : 0;
    return name.size() < w ? pad(name, w) : name;
}

// A file that could not be opened, written or closed (the file named);
// `leaving`: the command ends.
void unsaved_box(const DataOutput& o, const std::string& name, std::string_view what, bool leaving) {
    std::vector<std::string> lines{std::string(what), Ln().j("OUTPUT FILE NAME =").a(name_field(o, name)).s,
                                   "OUTPUT FILE HAS NOT BEEN WRITTEN", "====> DATA ARE UNSAVED"};
    if (leaving) lines.emplace_back("====> EXITING WITHOUT SAVING DATA");
    error_box(o.who, lines);
}

// Closes the file and says so: "output file <name> closed" (framed by a head
// and tail unless inside another frame), or the error box.
void close_output(DataOutput& o, bool framed) {
    const bool ok = unit_close(o.unit);
    // Marked closed even when closing fails, so that dataout_leave does not try the same unit
    // again.
    o.open = false;
    if (!ok) {
        unsaved_box(o, o.name, "ERROR WHILE CLOSING OUTPUT FILE", false);
        return;
    }
    if (framed) submenuhead(o.who);
    say(Ln().a("output file").a(textlen_view(o.name)).a("closed"));
    if (framed) menutail();
}

}  // namespace

std::string dataout_name_field(const DataOutput& o) {
    return name_field(o, o.name);
}

void dataout_close_quietly(DataOutput& o) {
    // Closes without any message and ignores the result of the close.
    if (o.open) unit_close(o.unit);
    o.open = false;
}

void dataout_leave(DataOutput& o) {
    if (o.open) close_output(o, true);
}

bool dataout_write(DataOutput& o, const std::string& proposed, const std::function<bool(int unit)>& write, int ndata) {
    if (o.open) {
        // With a file already open, the write below goes to that open unit; the proposed name is
        // ignored and o.name stays.
        warning_box(o.who, {"output file " + std::string(textlen_view(o.name)) + " is already opened", o.appended});
    } else {
        o.name = proposed;
        std::string tried;
        const Opened op = opef2_new(o.name, o.prompt, o.unit, o.cancellable, tried);
        if (op == Opened::cancelled) {
            submenuhead(o.who);
            say("WRITING CANCELLED");
            menutail();
            // Cancelling counts as success: the caller gets true and nothing is written.
            return true;
        }
        if (op == Opened::no) {
            // The box names tried, not o.name.
            unsaved_box(o, tried, "COULD NOT OPEN OUTPUT FILE", true);
            return false;
        }
        o.open = true;
        // The exit handler is registered only when the file is opened here, not on later writes to
        // a file that is already open.
        if (o.at_exit != nullptr) at_orderly_exit(o.at_exit);
    }
    // A failed write or flush closes the unit at once and reports the data as unsaved.
    if (!write(o.unit) || !unit_flush(o.unit)) {
        unit_close(o.unit);
        o.open = false;
        unsaved_box(o, o.name, "ERROR WHILE WRITING OUTPUT FILE", true);
        return false;
    }
    submenuhead(o.who);
    say(Ln().a("OUTPUT FILE NAME =").a(dataout_name_field(o)));
    say("WRITING COMPLETED");
    if (ndata >= 0) say(Ln().a("NUMBER OF SAVED DATA =").i(ndata, 6));
    say(kRule43);
    // If the user keeps the file open, a later write takes the already-open branch above.
    if (!o.ask_close || ask_yes("close output file", true)) close_output(o, false);
    menutail();
    return true;
}

Menu dataout_menu_table(const DataOutput& o, int nfmt, const FText<30>* names,
                        const std::function<void(Menu&)>& lines) {
    Menu m{o.who, "command", kAnsWrite};
    lines(m);
    m.text("Format......................Command");
    for (int i = 1; i <= nfmt; ++i) m.item(i, names[i - 1].view(), "", 35).code_field(2);
    m.text(kRule43);
    m.item(kAnsExit, "EXIT", "", 35);
    m.item(kAnsWrite, "SET UP IS OK ==> WRITE TO FILE", "", 35);
    return m;
}

void dataout_menu(DataOutput& o, int nfmt, int& ifmt, const std::function<Menu()>& menu,
                  const std::function<Wrote()>& write) {
    // An open file keeps its name in the menu; otherwise the default name is shown again.
    if (!o.open) o.name = std::string(o.default_name);
    int answer = kAnsWrite;
    for (;;) {
        // The menu is rebuilt on every pass so it shows the current format and name.
        Menu m = menu();
        m.dflt = answer;
        const int ans = m.ask();
        if (ans == kAnsExit) break;
        // Every answer but EXIT resets the default to WRITE; a block write below turns it to EXIT
        // for the next pass.
        answer = kAnsWrite;
        if (ans >= 1 && ans <= nfmt) {
            ifmt = ans;
        } else if (ans == kAnsWrite) {
            const Wrote w = write();
            // A failed write returns at once, without reaching dataout_leave.
            if (w == Wrote::failed) return;
            if (w == Wrote::block) answer = kAnsExit;
        }
    }
    dataout_leave(o);
}

}  // namespace vok
