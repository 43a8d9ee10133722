// Column file reading driver: open, header set-up, title, correspondence,
// confirmation, reading, and the choice after a failure.
#include <algorithm>
#include <string>
#include <vector>

#include "colfile/colfile.hpp"
#include "colfile/common.hpp"
#include "console/check.hpp"
#include "console/dialog.hpp"
#include "console/fileopen.hpp"
#include "console/menu.hpp"

namespace vok {

// The one set-up shared by the routines: sfheader1 stores the header lines in it, getftitle1 is
// then given its ititle, and scol2var2 stores the correspondence.
Readrealsetup readrealsetup;

using colfile::say_file;

namespace {

constexpr RoutineId kReadreal6{"readreal6  ", " 3.2", "15-01-2008"};

// Outcome of the confirmation menu.
enum class Next { read, cancel, choose };

// Step before reading: "READ AND EXIT" (default) or "EXIT WITHOUT READING".
Next confirm() {
    Menu m{kReadreal6, "your choice", 1000};
    m.unknown = Unknown::pass;  // another answer: the choice after a failure
    m.item(1000, "READ AND EXIT ", "", 36).item(99, "EXIT WITHOUT READING ", "", 36);
    const int ans = m.ask();
    if (ans == 1000) return Next::read;
    if (ans == 99) return Next::cancel;
    // Reaches failure_choice with no failure text.
    return Next::choose;
}

// Answer to the question asked after a failure.
enum class Choice { same_file, new_file, give_up };

// After a failure (failure empty: the confirmation got another answer).
Choice failure_choice(std::string_view failure, std::string_view filename) {
    if (!failure.empty()) {
        errorhead(kReadreal6);  // a box that asks: the choice below is its question
        say(failure);
    }
    say_file("IN FILE:", filename, "");
    // The choice is printed inside the box; an answer that no item takes gives up.
    Menu m{kReadreal6, "your choice", 0};
    // No head or tail of its own: it is printed inside the box opened by errorhead.
    m.head = MenuHead::none;
    m.tail = false;
    m.unknown = Unknown::pass;
    m.text("------------------------------");
    m.item(1, "Try again on same file ", "", 30).item(0, "New file ", "", 30).item(99, "Exit ", "", 30);
    // Printed, the box closed, and only then the answer read, so the question sits inside the box.
    m.print();
    errortail00();
    const int ans = m.answer();
    if (ans == 1) return Choice::same_file;
    if (ans == 0) return Choice::new_file;
    // 99 and any answer that no item takes both give up.
    return Choice::give_up;
}

}  // namespace

// Modes 4 and 5 only initialize the header and correspondence set-ups and return without opening
// the file. Otherwise it loops through open, set-up, confirmation and reading until the data are
// read or the user gives up; ier is 1 on giving up.
void readreal6(int& ier, std::string& title, std::string& filename, std::string_view prompt, int iunit, int& nlindisp,
               int& iskip, int& ititle, int& iheader, int* jcol, int* jfcol, ColName* namvar, int& nvar, int maxvar,
               float* rdat, ColName* namrcol, int& nlin, int& ncol, int maxlin, int maxcol, int imodcor, int inter) {
    int st = 0;
    ier = 0;
    if (inter == 4 || inter == 5) {
        submenuhead(kReadreal6);
        say("INITIALIZING INPUT FILE TYPE");
        // Level 1 is passed as the editing level whatever imodcor holds.
        sfheader1(st, nlindisp, iskip, ititle, iheader, filename, iunit, inter);
        scol2var2(st, jcol, jfcol, namvar, nvar, maxvar, namrcol, ncol, maxcol, filename, iunit, 1, inter);
        return;
    }
    if (inter < 0 || inter > 5) cinvin(inter, 0, 5, kReadreal6.name, "inter", st);
    const bool even = inter % 2 == 0;
    // A bad mode is reported once, here; the reading follows its parity.
    if (inter < 0 || inter > 5) inter = even ? 0 : 1;

    // What the caller gets only from a successful reading.
    std::string title_s(title.size(), ' ');
    // Staged results: the caller's title, namrcol, ncol and nlin change only when a reading
    // succeeds.
    std::vector<ColName> namrcol_s(static_cast<std::size_t>(std::max(maxcol, 0)));
    int ncol_s = 0;
    int nlin_s = 0;

    // True at the start and after "New file", which reopens through opef2.
    bool open_file = true;
    while (true) {
        if (open_file && !opef2(filename, prompt, iunit, "old", even ? 0 : 1)) {
            submenuhead(kReadreal6);
            say("EXITING WITHOUT READING DATA FILE");
            menutail();
            ier = 1;
            return;
        }
        open_file = false;

        std::string_view failure;
        Next next = Next::read;
        // Stores the header lines in the shared set-up; the title read below takes ititle from
        // there.
        sfheader1(st, nlindisp, iskip, ititle, iheader, filename, iunit, inter);
        if (st == 1) failure = "WHILE READING HEADER LINES";
        if (failure.empty()) {
            getftitle1(st, title_s, filename, iunit, readrealsetup.ititle, 0);
            if (st == 1) failure = "WHILE READING TITLE";
        }
        if (failure.empty()) {
            scol2var2(st, jcol, jfcol, namvar, nvar, maxvar, namrcol_s.data(), ncol_s, maxcol, filename, iunit, imodcor,
                      inter);
            if (st == 1) failure = "WHILE READING COLUMN HEADERS";
        }
        // Only even modes ask; odd modes go straight to reading.
        if (failure.empty() && even) next = confirm();
        if (next == Next::cancel) {
            unit_close(iunit);
            submenuhead(kReadreal6);
            say("EXITING WITHOUT READING DATA FILE");
            say_file("input file", filename, "closed");
            menutail();
            ier = 1;
            return;
        }
        // Reads only when no step failed and the user asked to read.
        if (failure.empty() && next == Next::read) {
            getfreal(st, nlin_s, ncol_s, rdat, maxlin, maxcol, filename, iunit, inter);
            if (st != 1) {
                title = title_s;
                std::copy(namrcol_s.begin(), namrcol_s.end(), namrcol);
                ncol = ncol_s;
                nlin = nlin_s;
                return;
            }
            failure = "WHILE READING DATA";
        }

        // Reached on a failure or an unexpected confirmation answer. "Try again" rewinds and
        // reruns the whole set-up on the open file.
        switch (failure_choice(failure, filename)) {
            case Choice::same_file:
                unit_rewind(iunit);
                say_file("input file", filename, "rewound");
                break;
            case Choice::new_file:
                unit_close(iunit);
                say_file("input file", filename, "closed");
                open_file = true;
                break;
            case Choice::give_up:
                unit_close(iunit);
                say_file("input file", filename, "closed");
                ier = 1;
                return;
        }
    }
}

}  // namespace vok
