// Header set-up of a column data file: the dialog for the lines to show, to
// skip, of the title and of the column names, and the display of the first
// lines of the file with the role each would have.
#include <algorithm>
#include <string>

#include "colfile/colfile.hpp"
#include "colfile/common.hpp"
#include "console/check.hpp"
#include "console/dialog.hpp"
#include "console/menu.hpp"

namespace vok {

using colfile::boxline;
using colfile::file_line;
using colfile::pair;
using colfile::say_file;

namespace {

constexpr RoutineId kSfheader1{"sfheader1  ", "2.00", "29-09-98  "};
constexpr RoutineId kShowfhead1{"showfhead1 ", "3.00", "29-09-98  "};

constexpr int kShowWidth = 400;  // characters of a line the display shows
constexpr int kChunk = 100;      // characters per display line

// Resets value to reset with a warning box: " name = value rel bound" and
// " ===> RESET name = reset".
void reset_value(std::string_view name, int& value, std::string_view rel, int bound, int reset) {
    const Ln was = pair(std::string(name) + " =", value).a(rel).i(bound, 3);
    value = reset;
    warning_box(kSfheader1, {boxline(was), boxline(pair("===> RESET " + std::string(name) + " =", value))});
}

// Lines to show or to skip must lie in [0, 999] (the menu shows them in 3 characters).
void check_count(std::string_view name, int& value) {
    if (value < 0) reset_value(name, value, "< min =", 0, 0);
    if (value > kMaxHeaderLine) reset_value(name, value, "> max =", kMaxHeaderLine, kMaxHeaderLine);
}

// The title and column-name lines must lie within the lines skipped; 0 means none.
void check_line(std::string_view name, int& value, int iskip) {
    if (value > iskip) reset_value(name, value, "> iskip =", iskip, 0);
    if (value < 0) reset_value(name, value, "< min =", 0, 0);
}

void check_lines(int& ititle, int& iheader, int iskip) {
    check_line("ititle", ititle, iskip);
    check_line("iheader", iheader, iskip);
}

void help() {
    submenuhead(kSfheader1);
    say("          ACCEPTABLE FILE FORMAT           ");
    say(kRule43);
    say("Default file header");
    say(Ln().a("line nb").a("content"));
    say(kRule43);
    say(Ln().a("1").a("  'Title of the data set'"));
    say(Ln().a("2").a("  'header1'   'header2'   'header3'"));
    say(Ln().a("3").a("      65.3           5         6.3"));
    say(kRule43);
    say("line nb for title  = 0 => do not read title");
    say("line nb for header = 0 => do not read header");
    say(kRule43);
    say("numerical data are read in");
    say("  free format");
    say("  => they can be separated by tabs or spaces");
    say("");
    say("character strings are read in");
    say("  free format");
    say("  => they must be enclosed within quotes");
    say("     as above. If not, do not read them.");
    menutail();
}

// The set-up menu; an answer that no item takes shows it again.
Menu menu(int nlindisp, int iskip, int ititle, int iheader) {
    Menu m{kSfheader1};
    m.unknown = Unknown::silent;
    m.text("            FILE HEADER SET UP             ").text(kRule43);
    m.item(100, "nb of lines to display in dialog", fmt_i(nlindisp, 3), 36);
    m.item(110, "nb of header lines without data ", fmt_i(iskip, 3), 36);
    m.item(120, "line nb to read title ", fmt_i(ititle, 3), 36);
    m.item(130, "line nb to read column header", fmt_i(iheader, 3), 36);
    m.item(900, "HELP ", "", 36);
    m.item(99, "SET UP IS OK, EXIT AND PROCEED ", "", 36);
    return m;
}

// Shows one line of the file: up to its last non-blank character, at most
// 400 characters, in chunks of 100; an all-blank line as four blank chunks.
void show_line(std::string_view line) {
    std::string s(line.substr(0, std::min<std::size_t>(line.size(), kShowWidth)));
    std::size_t last = s.find_last_not_of(' ');
    std::size_t len = last == std::string::npos ? kShowWidth : last + 1;
    s.resize(kShowWidth, ' ');
    for (std::size_t p = 0; p < len; p += kChunk)
        say(std::string_view(s).substr(p, std::min<std::size_t>(kChunk, len - p)));
}

}  // namespace

void showfhead1(int& ier, std::string_view filename, int iunit, int nlindisp, int iskip, int ititle, int iheader) {
    ier = 0;
    submenuhead(kShowfhead1);
    say("         DISPLAYING FILE HEADER            ");
    say_file("OF FILE:", filename, "");
    say(kRule43);
    std::string line;
    for (int i = 1; i <= nlindisp; ++i) {
        if (i <= iskip) {
            if (i != ititle && i != iheader) say(pair("==>Line nb:", i).a("= Header to skip =========="));
            if (i == ititle) say(pair("==>Line nb:", i).a("= Header: Title ==========="));
            if (i == iheader) say(pair("==>Line nb:", i).a("= Header: Column names ===="));
        } else {
            say(pair("==>Line nb:", i).a("= Data ===================="));
        }
        Rd r = unit_read(iunit, line);
        if (r == Rd::bad) {
            unit_rewind(iunit);
            ier = 1;
            error_box(kShowfhead1, {boxline(pair("WHILE READING", i).a("th LINE")), file_line("IN FILE:", filename, ""),
                                    file_line("==> FILE", filename, "IS REWOUND")});
            return;
        }
        if (r == Rd::eof) {
            if (i <= iskip) {  // fewer lines than the header lines to skip: the file cannot be read
                unit_rewind(iunit);
                ier = 1;
                warning_box(kShowfhead1, {"REACHED END OF FILE", file_line("IN FILE:", filename, ""),
                                          boxline(pair("WHILE READING", i).a("th LINE")),
                                          file_line("==> FILE", filename, "IS REWOUND")});
                return;
            }
            say(pair("==> END OF FILE AFTER LINE", i - 1));  // a short file is no error here
            break;
        }
        show_line(line);
    }
    say(std::string(43, '='));
    unit_rewind(iunit);
    say_file("==> FILE", filename, "IS REWOUND");
    menutail();
}

void sfheader1(int& ier, int& nlindisp, int& iskip, int& ititle, int& iheader, std::string_view filename, int iunit,
               int inter) {
    Readrealsetup& b = readrealsetup;
    if (inter == 2 || inter == 3) {
        nlindisp = b.nlindisp;
        iskip = b.iskip;
        ititle = b.ititle;
        iheader = b.iheader;
    } else if (inter == 4 || inter == 5) {
        submenuhead(kSfheader1);
        say("INITIALIZING INPUT FILE HEADER");
        nlindisp = 3;
        iskip = 2;
        ititle = 1;
        iheader = 2;
    } else if (inter < 0 || inter > 5) {
        int st = 0;
        cinvin(inter, 0, 5, kSfheader1.name, "inter", st);
    }
    ier = 0;

    check_count("nlindisp", nlindisp);
    check_count("iskip", iskip);
    check_lines(ititle, iheader, iskip);

    if (inter % 2 == 0) {
        while (true) {
            if (unit_is_open(iunit)) {
                showfhead1(ier, filename, iunit, nlindisp, iskip, ititle, iheader);
            } else {
                warning_box(kSfheader1,
                            {file_line("Input file", filename, "is not opened"), "======> cannot display header"});
            }
            const int ans = menu(nlindisp, iskip, ititle, iheader).ask();
            if (ans == 99) break;
            switch (ans) {
                case 100:
                    nlindisp = ask_int("Number of header lines to display", nlindisp, 0, kMaxHeaderLine);
                    break;
                case 110:
                    iskip = ask_int("Number of dataless lines to skip", iskip, 0, kMaxHeaderLine);
                    check_lines(ititle, iheader, iskip);
                    break;
                case 120:
                    ititle = ask_int("line number to read title from", ititle, 0, iskip);
                    break;
                case 130:
                    iheader = ask_int("line number to read column headers from", iheader, 0, iskip);
                    break;
                case 900:
                    help();
                    break;
                default:
                    break;
            }
        }
    }

    b.nlindisp = nlindisp;
    b.iskip = iskip;
    b.ititle = ititle;
    b.iheader = iheader;
}

}  // namespace vok
