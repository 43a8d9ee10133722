// Reading the data records of a column data file into the caller's array.
#include <algorithm>
#include <string>
#include <vector>

#include "colfile/colfile.hpp"
#include "colfile/common.hpp"
#include "console/menu.hpp"

namespace vok {

using colfile::boxline;
using colfile::file_line;
using colfile::pair;
using colfile::say_file;

namespace {

constexpr RoutineId kGetfreal{"getfreal   ", " 5.2", "15-01-2008"};

// Columns of the stored correspondence that the caller's array cannot take
// are lowered (or raised to 1) with an error box.  Returns true when one was.
bool check_columns(int nvar, int maxcol) {
    Readrealsetup& b = readrealsetup;
    bool changed = false;
    PauseOnce once;  // one pause for all the variables
    for (int j = 1; j <= nvar; ++j) {
        int& jc = b.jcola(j);
        if (jc < 1 || jc > maxcol) {
            const int jin = jc;
            jc = jc > maxcol ? maxcol : 1;
            error_box(
                kGetfreal,
                {boxline(pair("         variable nb   =", j)), boxline(pair("array col nb to fill   =", jin)),
                 boxline(jin > maxcol ? pair("max array col nb       =", maxcol) : pair("min array col nb       =", 1)),
                 boxline(pair("==> RESET array col nb =", jc)), "==> NEED TO GO BACK TO SETTINGS",
                 "==> AND READ THE FILE AGAIN"});
            changed = true;
        }
        int& jf = b.jfcola(j);
        if (jf < 1 || jf > kMaxFileCol) {
            const int jin = jf;
            jf = 1;
            error_box(kGetfreal,
                      {boxline(pair("         variable nb   =", j)), boxline(pair("file col nb to read    =", jin)),
                       boxline(pair("==> RESET file col nb  =", jf)), "==> NEED TO GO BACK TO SETTINGS",
                       "==> AND READ THE FILE AGAIN"});
            changed = true;
        }
    }
    return changed;
}

// Why a data line is not a record: empty when it is one.  On success the
// values of file columns 1 to nfc are in rr.
std::string parse_record(std::string_view line, int nfc, std::vector<Field>& fields) {
    Readrealsetup& b = readrealsetup;
    if (!split_fields(line, fields, static_cast<std::size_t>(nfc))) return "==> a quote is not closed";
    const int found = static_cast<int>(fields.size());
    if (found < nfc) return boxline(pair("==> values on the line:", found).a("needed:").i(nfc, 3));
    for (int k = 1; k <= nfc; ++k) {
        const Field& f = fields[static_cast<std::size_t>(k - 1)];
        if (f.null || f.quoted || !parse_real(f.text, b.rr(k)))
            return boxline(pair("==> file col nb", k).a("is not a number:").a(f.null ? "(empty)" : f.text));
    }
    return {};
}

}  // namespace

void getfreal(int& ier, int& nlin, int& ncol, float* rdat_p, int maxlin, int maxcol, std::string_view filename,
              int iunit, int mode) {
    Readrealsetup& b = readrealsetup;
    const int nvar = std::clamp(b.nvarread, 0, kMaxFileCol);
    ier = 0;
    ncol = 0;

    // 1. Array and file columns.
    if (check_columns(nvar, maxcol)) ier = 2;
    int nfc = std::clamp(b.nfcolmax, 0, kMaxFileCol);
    for (int j = 1; j <= nvar; ++j) {
        ncol = std::max(ncol, b.jcola(j));
        nfc = std::max(nfc, b.jfcola(j));
    }

    // 2. The title, for the report; the file goes back to its start.
    std::string title = pad("", 50);
    int st = 0;
    getftitle1(st, title, filename, iunit, b.ititle, 0);
    unit_rewind(iunit);

    // On failure: the box, the file rewound and left open, nothing stored.
    auto fail = [&](int i, std::string_view what, int fileline, std::string_view why) {
        std::vector<std::string> lines{boxline(pair("WHILE READING", i).a(what))};
        if (fileline > 0) lines.push_back(boxline(pair("line nb in file =", fileline, 5)));
        if (!why.empty()) lines.emplace_back(why);
        lines.push_back(file_line("IN FILE:", filename, ""));
        ier = 1;
        unit_rewind(iunit);
        lines.push_back(file_line("input file", filename, "rewound"));
        error_box(kGetfreal, lines);
    };

    // 3. Header lines.
    std::string line;
    for (int i = 1; i <= b.iskip; ++i) {
        if (unit_read(iunit, line) != Rd::ok) {
            fail(i, "th HEADER LINE", 0, "");
            return;
        }
    }

    // 4. Records, one per line, into scratch: the caller's array changes only on success.
    std::vector<float> vals;
    std::vector<Field> fields;
    int n = 0;
    int fileline = std::max(b.iskip, 0);
    while (n < maxlin) {
        Rd r = unit_read(iunit, line);
        if (r == Rd::eof) break;
        ++fileline;
        if (r == Rd::bad) {
            fail(n + 1, "th DATA LINE", fileline, "==> the line could not be read");
            return;
        }
        if (blank_line(line)) {
            say(pair("Blank line nb", fileline, 5).a("skipped"));
            continue;
        }
        std::string why = parse_record(line, nfc, fields);
        if (!why.empty()) {
            fail(n + 1, "th DATA LINE", fileline, why);
            return;
        }
        ++n;
        for (int j = 1; j <= nvar; ++j) vals.push_back(b.rr(b.jfcola(j)));
    }

    // 5. Array full: the box, with the data lines left unread (a line that
    // cannot be read counts as one).
    if (n == maxlin) {
        warning_box(kGetfreal, {"The array size has been reached", "==> the data may not have been fully read",
                                lines_left_text(nonblank_lines_left(iunit))});
    }

    // 6. Normal end.
    View2<float> rdat{rdat_p, maxlin, maxcol};
    auto v = vals.begin();
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= nvar; ++j) rdat(i, b.jcola(j)) = *v++;
    nlin = n;
    unit_close(iunit);
    submenuhead(kGetfreal);
    if (mode % 2 != 0) {
        say(pair("Stored", nvar).a("variables and").i(nlin, 3).a("lines"));
    } else {
        say_file("Input file name:", filename, "");
        say(Ln().a("Title:").a(textlen_view(title)));
        say("    Number of variable status");
        say(pair("Could read up to:", kMaxFileCol));
        say(pair("Actually read   :", nvar));
        say("        Array status             ");
        say(pair("Could read up to:", maxlin, 5).a("lines"));
        say(pair("Actually read   :", nlin, 5).a("lines"));
        say(pair("Can use up to   :", maxcol).a("columns"));
        say(pair("Actually used   :", ncol).a("columns"));
    }
    say_file("input file", filename, "closed");
    menutail();
}

}  // namespace vok
