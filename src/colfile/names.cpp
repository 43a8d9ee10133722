// Title and column-name lines of a column data file.
#include <algorithm>
#include <string>
#include <vector>

#include "colfile/colfile.hpp"
#include "colfile/common.hpp"

namespace vok {

using colfile::boxline;
using colfile::file_line;
using colfile::pair;
using colfile::say_file;
using colfile::skip_lines;

namespace {

constexpr RoutineId kGetftitle1{"getftitle1 ", " 1.3", "15-01-2008"};
constexpr RoutineId kGetfnamcol{"getfnamcol ", "1.00", "28-09-98  "};

// Reads line nb of the file from its start (the lines before it as whole
// lines) and splits its first n free-format values.  Returns 0 when read; 2
// when a line before it could not be read; 1 when it could not be read (the
// end of the file included), a quote among those values is not closed, or
// one of them is an empty field.  at: the number of the line that failed.
int read_header_line(int iunit, int nb, std::size_t n, std::vector<Field>& fields, int& at) {
    at = skip_lines(iunit, nb);
    if (at != 0) return 2;
    at = nb;
    std::string line;
    if (unit_read(iunit, line) != Rd::ok || !split_fields(line, fields, n)) return 1;
    return std::any_of(fields.begin(), fields.end(), [](const Field& f) { return f.null; }) ? 1 : 0;
}

// The warning of a title left at its default.
void title_warning(std::string_view filename, int ititle, std::string_view why, std::string_view title,
                   std::string_view file_state) {
    warning_box(kGetftitle1, {file_line("Input file name  :", filename, ""), boxline(pair("Title line nb =", ititle)),
                              std::string(why), boxline(Ln().a("Title set to default:").a(textlen_view(title))),
                              file_line("INPUT FILE", filename, file_state)});
}

std::string name_line(View1<FileColName> namfcol, int i) {
    return boxline(pair("Name of column", i).a(namfcol(i).trimmed()));
}
void list_names(View1<FileColName> namfcol, int n) {
    for (int i = 1; i <= n; ++i) say(name_line(namfcol, i));
}

}  // namespace

void getftitle1(int& ier, std::string& title, std::string_view filename, int iunit, int ititle, int mode) {
    const std::size_t len = title.size();
    ier = 0;
    title = pad("Untitled", len);
    if (ititle < 1) {
        title_warning(filename, ititle, "==> NOT ATTEMPTING TO READ TITLE", title, "UNTOUCHED");
        return;
    }

    std::vector<Field> fields;
    int at = 0;
    ier = read_header_line(iunit, ititle, 1, fields, at);
    if (ier != 0) {
        unit_rewind(iunit);
        error_box(
            kGetftitle1,
            {boxline(
                 pair(ier == 2 ? "READING ERROR WHILE SKIPPING" : "WHILE TRYING TO READ TITLE IN", at).a("th LINE")),
             "==> COULD NOT READ TITLE", file_line("IN INPUT FILE:", filename, ""),
             boxline(Ln().a("==> SETTING title =").a(textlen_view(title))),
             file_line("INPUT FILE", filename, "IS REWOUND")});
        return;
    }
    unit_rewind(iunit);

    if (fields.empty()) {  // the title line holds no value: the title is missing
        title_warning(filename, ititle, "==> NO TITLE ON THIS LINE", title, "IS REWOUND");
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

void getfnamcol(int& ier, FileColName* namfcol_p, int maxfcol, int n, std::string_view filename, int iunit, int iheader,
                int mode) {
    n = std::clamp(n, 0, std::max(maxfcol, 0));
    View1<FileColName> namfcol{namfcol_p, n};
    ier = 0;
    for (int i = 1; i <= n; ++i) namfcol(i) = colfile::numbered("File.col.", i);
    if (iheader < 1) {
        std::vector<std::string> lines{file_line("Input file name  :", filename, ""),
                                       boxline(pair("Column headers line nb =", iheader)),
                                       "==> NOT ATTEMPTING TO READ HEADERS", "==> Headers set to defaults:"};
        if (mode == 0)
            for (int i = 1; i <= n; ++i) lines.push_back(name_line(namfcol, i));
        warning_box(kGetfnamcol, lines);
        return;
    }

    std::vector<Field> fields;
    int at = 0;
    ier = read_header_line(iunit, iheader, static_cast<std::size_t>(n), fields, at);
    unit_rewind(iunit);
    if (ier != 0) {
        error_box(kGetfnamcol,
                  {boxline(pair(ier == 2 ? "WHILE SKIPPING" : "WHILE TRYING TO READ HEADERS IN", at).a("th LINE")),
                   file_line("IN FILE:", filename, ""), file_line("INPUT FILE", filename, "IS REWOUND")});
        return;
    }

    const int found = static_cast<int>(fields.size());
    for (int i = 1; i <= found; ++i) namfcol(i) = fields[static_cast<std::size_t>(i - 1)].text;
    if (found < n) {  // names are read from their own line only: the missing ones keep their defaults
        warning_box(kGetfnamcol,
                    {file_line("Input file name  :", filename, ""), boxline(pair("Column headers line nb =", iheader)),
                     boxline(pair("Column names found     =", found)), boxline(pair("Column names needed    =", n)),
                     "==> Missing names set to defaults"});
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
