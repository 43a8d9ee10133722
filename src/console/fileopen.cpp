#include "console/fileopen.hpp"

#include <filesystem>
#include <string>
#include <system_error>

#include "console/answer.hpp"
#include "console/boxes.hpp"
#include "console/dialog.hpp"
#include "console/fmt.hpp"
#include "console/ftext.hpp"
#include "console/menu.hpp"
#include "console/stop.hpp"
#include "console/units.hpp"

namespace vok {

namespace {

constexpr RoutineId kOpef2{"opef2      ", "1.0 ", "12-12-2026"};

bool is_new(std::string_view status) {
    std::string_view s = trim(status);
    return !s.empty() && (s[0] == 'n' || s[0] == 'N');
}

// True when name is an existing file (a directory is not one).
bool file_exists(const std::string& name) {
    std::error_code ec;
    return std::filesystem::exists(name, ec) && !std::filesystem::is_directory(name, ec);
}

// Opens name on iunit with the status: "old" a file that exists, to read;
// "new" a file that does not exist yet, to write (replace: an existing one is
// overwritten, the user agreed).
bool open_with_status(int iunit, const std::string& name, bool status_new, bool replace) {
    std::error_code ec;
    if (name.empty() || std::filesystem::is_directory(name, ec)) return false;
    if (status_new && file_exists(name) && !replace) return false;
    return unit_open(iunit, name, status_new ? OpenMode::write : OpenMode::read);
}

// The answer typed at the keyboard for the file chooser: the name without
// surrounding blanks; empty when nothing was chosen.
std::string choose_at_keyboard(std::string_view question) {
    put(iocom.lunout, Ln().a("Choose").a(rtrim(question)));
    std::string ans;
    if (read_answer(ans) != Ans::ok) return {};
    return std::string(trim(ans));
}

// An existing file chosen for writing: replace it?  Default no.
bool replace_agreed(const std::string& name) {
    put(iocom.lunout, Ln().a("FILE ALREADY EXISTS:").a(name));
    return ask_yes("replace it", false);
}

// The answer that cancels a cancellable opening.
bool cancels(const std::string& answer, bool keyboard) {
    return answer == "99" || (keyboard && answer.empty());
}

Opened open_file(std::string& filename, std::string_view prompt, int iunit, std::string_view status, int mode,
                 bool cancellable, std::string& tried) {
    std::string_view what = textlen_view(prompt);
    submenuhead(kOpef2);
    put(iocom.lunout, Ln().a("OPENING").a(what).a("FILE"));
    menutail();
    const std::string question = pad(std::string(what) + " file name", 40);
    const bool status_new = is_new(status);

    tried.clear();  // the name the open was tried with
    bool opened = false;
    if (mode == 0 && iocom.lunin == kUnitKeyboard) {
        tried = choose_at_keyboard(question);
        if (cancellable && cancels(tried, true)) return Opened::cancelled;
        const bool replace = status_new && file_exists(tried) && replace_agreed(tried);
        opened = open_with_status(iunit, tried, status_new, replace);
        if (opened) filename = tried;
    } else if (mode == 0) {
        // Under a command file the name is the next answer, the current name its default.
        const std::string answer = ask_name(rtrim(question), filename);
        if (cancellable && cancels(std::string(trim(answer)), false)) return Opened::cancelled;
        filename = std::string(trim(answer));
        tried = filename;
        opened = open_with_status(iunit, tried, status_new, false);
    } else {
        tried = std::string(trim(filename));
        opened = open_with_status(iunit, tried, status_new, false);
    }
    if (opened) return Opened::yes;

    if (mode == 1) {
        error_box(kOpef2, {"COULD NOT OPEN FILE " + std::string(tried), "for unit = " + fmt_i(iunit, 4),
                           "===> STOPPING EXECUTION"});
        stop_run(1, false);
    }
    warning_box(kOpef2, {"COULD NOT OPEN FILE " + std::string(tried), "===> NO ACTION"});
    return Opened::no;
}

}  // namespace

bool opef2(std::string& filename, std::string_view prompt, int iunit, std::string_view status, int mode) {
    std::string tried;
    return open_file(filename, prompt, iunit, status, mode, false, tried) == Opened::yes;
}

Opened opef2_new(std::string& filename, std::string_view prompt, int iunit, bool cancellable, std::string& tried) {
    return open_file(filename, prompt, iunit, "new", 0, cancellable, tried);
}

}  // namespace vok
