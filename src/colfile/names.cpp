// Title and column-name lines of a column data file.
#include <algorithm>
#include <string>
#include <vector>

#include "colfile/colfile.hpp"
#include "colfile/common.hpp"

namespace vok {

using colfile::pair;
using colfile::Run1;
using colfile::say;
using colfile::say_file;
using colfile::skip_lines;

namespace {

constexpr RoutineId kGetftitle1{"getftitle1 ", " 1.3", "15-01-2008"};
constexpr RoutineId kGetfnamcol{"getfnamcol ", "1.00", "28-09-98  "};

// Reads one line of the file and splits its first n free-format values.
// False when the line cannot be read (the end of the file included), a quote
// among those values is not closed, or one of them is an empty field.
bool read_texts(int iunit, std::size_t n, std::vector<Field>& fields) {
    std::string line;
    if (unit_read(iunit, line) != Rd::ok) return false;
    if (!split_fields(line, fields, n)) return false;
    return std::none_of(fields.begin(), fields.end(), [](const Field& f) { return f.null; });
}

void list_names(Run1<FileColName> namfcol, int n) {
    for (int i = 1; i <= n; ++i) say(pair("Name of column", i).a(namfcol(i).trimmed()));
}

}  // namespace

void getftitle1(int& ier, std::string& title, std::string_view filename, int iunit, int ititle, int mode) {
    const std::size_t len = title.size();
    ier = 0;
    title = pad("Untitled", len);
    if (ititle < 1) {
        warninghead(kGetftitle1);
        say_file("Input file name  :", filename, "");
        say(pair("Title line nb =", ititle));
        say("==> NOT ATTEMPTING TO READ TITLE");
        say(Ln().a("Title set to default:").a(textlen_view(title)));
        say_file("INPUT FILE", filename, "UNTOUCHED");
        warningtail00();
        return;
    }

    std::string_view msg;
    int at = skip_lines(iunit, ititle);
    std::vector<Field> fields;
    if (at != 0) {
        msg = "READING ERROR WHILE SKIPPING";
        ier = 2;
    } else if (!read_texts(iunit, 1, fields)) {
        msg = "WHILE TRYING TO READ TITLE IN";
        at = ititle;
        ier = 1;
    }
    if (ier != 0) {
        errorhead(kGetftitle1);
        say(pair(msg, at).a("th LINE"));
        unit_rewind(iunit);
        say("==> COULD NOT READ TITLE");
        say_file("IN INPUT FILE:", filename, "");
        say(Ln().a("==> SETTING title =").a(textlen_view(title)));
        say_file("INPUT FILE", filename, "IS REWOUND");
        errortail00();
        return;
    }
    unit_rewind(iunit);

    if (fields.empty()) {  // the title line holds no value: the title is missing
        warninghead(kGetftitle1);
        say_file("Input file name  :", filename, "");
        say(pair("Title line nb =", ititle));
        say("==> NO TITLE ON THIS LINE");
        say(Ln().a("Title set to default:").a(textlen_view(title)));
        say_file("INPUT FILE", filename, "IS REWOUND");
        warningtail00();
        return;
    }
    title = pad(fields.front().text, len);
    if (mode % 2 != 0) return;
    submenuhead(kGetftitle1);
    say_file("Input file name:", filename, "");
    say(Ln().a("Read title from header:").a(textlen_view(title)));
    say_file("INPUT FILE", filename, "IS REWOUND");
    menutail();
}

void getfnamcol(int& ier, FileColName* namfcol_p, int maxfcol, int n, std::string_view filename, int iunit,
                int iheader, int mode) {
    n = std::clamp(n, 0, std::max(maxfcol, 0));
    Run1<FileColName> namfcol{namfcol_p, n};
    ier = 0;
    for (int i = 1; i <= n; ++i) namfcol(i) = colfile::numbered("File.col.", i);
    if (iheader < 1) {
        warninghead(kGetfnamcol);
        say_file("Input file name  :", filename, "");
        say(pair("Column headers line nb =", iheader));
        say("==> NOT ATTEMPTING TO READ HEADERS");
        say("==> Headers set to defaults:");
        if (mode == 0) list_names(namfcol, n);
        warningtail00();
        return;
    }

    std::string_view msg;
    int at = skip_lines(iunit, iheader);
    std::vector<Field> fields;
    if (at != 0) {
        msg = "WHILE SKIPPING";
        ier = 2;
    } else if (!read_texts(iunit, static_cast<std::size_t>(n), fields)) {
        msg = "WHILE TRYING TO READ HEADERS IN";
        at = iheader;
        ier = 1;
    }
    unit_rewind(iunit);
    if (ier != 0) {
        errorhead(kGetfnamcol);
        say(pair(msg, at).a("th LINE"));
        say_file("IN FILE:", filename, "");
        say_file("INPUT FILE", filename, "IS REWOUND");
        errortail00();
        return;
    }

    const int found = static_cast<int>(fields.size());
    for (int i = 1; i <= found; ++i) namfcol(i) = fields[static_cast<std::size_t>(i - 1)].text;
    if (found < n) {  // names are read from their own line only: the missing ones keep their defaults
        warninghead(kGetfnamcol);
        say_file("Input file name  :", filename, "");
        say(pair("Column headers line nb =", iheader));
        say(pair("Column names found     =", found));
        say(pair("Column names needed    =", n));
        say("==> Missing names set to defaults");
        warningtail00();
    }

    submenuhead(kGetfnamcol);
    if (mode == 0) {
        say_file("Input file name  :", filename, "");
        list_names(namfcol, n);
    }
    say_file("INPUT FILE", filename, "IS REWOUND");
    menutail();
}

}  // namespace vok
