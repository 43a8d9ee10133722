/*
 * Writes the run's opening banner and closing frame to the standard output unit, and the text
 * pictures that end a run. progheadbc prints the program name, version, date, time and host, then
 * waits for one answer line. maintail prints the end time and picks one picture from the last
 * character of that time. Every picture goes through picture, which puts a blank line before and
 * after its rows and pads them to a width.
 */
#include "console/banner.hpp"

#include <string>
#include <vector>

#include "console/answer.hpp"
#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/ftext.hpp"
#include "console/menu.hpp"
#include "console/runinfo.hpp"
#include "console/units.hpp"

namespace vok {

namespace {

// Both rules are 43 characters wide, the width of the banner frame: 43 '@' signs, or one '@' and
// 42 dashes.
const std::string kAtLine(43, '@');
const std::string kRuleLine = "@" + std::string(42, '-');
// Two bytes per sign, so rep(kSection, 7) is 14 bytes but shows as 7 characters; the pictures that
// use it are written with width 0, unpadded.
const std::string kSection = "\xC2\xA7";  // the section sign, in UTF-8

// n copies of s joined together; a zero or negative n gives an empty string.
std::string rep(std::string_view s, int n) {
    std::string r;
    for (int k = 0; k < n; ++k) r += s;
    return r;
}
std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// A picture: a blank line, the rows, a blank line.  The happy face is set
// 4 columns in and its rows padded to 40; the others stand after the line's
// leading blank, their rows padded to `width` characters.
void picture(const std::vector<std::string>& rows, int width, bool happy = false) {
    const int u = iocom.lunout;
    // Example: a face row of 36 characters is written as 4 blanks plus the row padded to 40, 44
    // characters in all, and the blank lines around it are 6 characters.
    const std::string lead = happy ? blanks(4) : blanks(1);
    const std::string empty = happy ? blanks(6) : blanks(3);
    put(u, empty);
    for (const std::string& r : rows) put(u, lead + (width > 0 ? pad(r, static_cast<std::size_t>(width)) : r));
    put(u, empty);
}

}  // namespace

void progheadbc(std::string_view name, std::string_view version, std::string_view date) {
    FText<10> today;
    FText<8> now;
    std::string sys;
    c10date(today);
    c8time(now);
    hostname(sys);
    const int u = iocom.lunout;
    say(kAtLine);
    say("@");
    put(u, Ln().a("@       MAIN PROGRAM:").a(textlen_view(name)));
    put(u, Ln().a("@            Version:").a(version));
    put(u, Ln().a("@               Date:").a(date));
    say("@");
    say(kRuleLine);
    put(u, Ln().a("@ Running on:").a(today.view()).a("at:").a(now.view()));
    put(u, Ln().a("@ On system:").a(textlen_view(sys)));
    say(kRuleLine);
    say("@");
    say("@ vok: fault-slip data and stress tensors");
    say("@");
    say("@ Written by the vok development team");
    say("@");
    say("@ Contact: the vok development team,");
    say("@          through the project's issue tracker");
    say("@");
    say("@ Report of any problem is appreciated ");
    say(kRuleLine);
    say("@         HIT RETURN TO CONTINUE");
    say(kAtLine);
    // The answer is read from iocom.lunin and thrown away, so under a command file it uses up that
    // file's next line; at the end of keyboard input read_answer ends the run instead of
    // returning.
    std::string ignored;
    (void)read_answer(ignored);
}

// Only the end time is printed; the third argument is not read.
void maintail(std::string_view name, std::string_view version, std::string_view) {
    FText<8> now;
    c8time(now);
    const int u = iocom.lunout;
    say(kAtLine);
    put(u, Ln().a("@ PROGRAM").a(textlen_view(name)));
    put(u, Ln().a("@ Version:").a(version));
    put(u, Ln().a("@ EXECUTION TERMINATED AT:").a(now.view()));
    say(kRuleLine);
    // The picture by the units digit of the seconds; any other character: endfun1.
    static void (*const by_digit[10])() = {happyface,    sator,        carmag33, endfun1,  tetrakis,
                                           tetratemple1, tetratemple2, offsetnf, offsetrf, tetrakis};
    // now[7] is the last of the 8 characters; for example a time ending in '3' shows endfun1, and
    // '4' and '9' both show tetrakis.
    const char d = now[7];
    (d >= '0' && d <= '9' ? by_digit[d - '0'] : endfun1)();
    say(kAtLine);
}

// The pictures keep one row per line.
// clang-format off
// A face: its outline and eyes around three rows of mouth.
void face(const std::string& mouth1, const std::string& mouth2, const std::string& mouth3) {
    // The four outline rows are repeated in reverse order at the bottom, so the face is the same
    // top and bottom; every row is 36 characters, e.g. r1 is 12 blanks, 12 '&' and 12 blanks.
    const std::string r1 = "            &&&&&&&&&&&&            ";
    const std::string r2 = "        &&                &&        ";
    const std::string r3 = "     &&                      &&     ";
    const std::string r4 = "   &&                          &&   ";
    const std::string cheek = "&&                                &&";
    picture({r1, r2, r3, r4,
             "  &&                            &&  ",
             " &&                              && ",
             " &        &&&          &&&        & ",
             "&&        &&&          &&&        &&",
             cheek, cheek, cheek,
             mouth1, mouth2, mouth3,
             r4, r3, r2, r1},
            40, true);
}

void happyface() {
    // The long run of '&' is in the bottom mouth row, so the mouth curves up; sorryface puts that
    // run in the top mouth row instead.
    face(" &     &&                  &&     & ",
         " &&      &&&            &&&      && ",
         "  &&        &&&&&&&&&&&&        &&  ");
}

void sorryface() {
    face(" &          &&&&&&&&&&&&          & ",
         " &&      &&&            &&&      && ",
         "  &&   &&                  &&   &&  ");
}

void sator() {
    picture({"                 S A T O R",
             "                 A R E P O",
             "                 T E N E T",
             "                 O P E R A",
             "                 R O T A S"},
            30);
}

void carmag33() {
    // Every row, column and diagonal of the numbers adds up to 15, for example 8 + 5 + 2 and 1 + 5
    // + 9.
    picture({"              -------------",
             "              | 8 | 1 | 6 |",
             "              |---|---|---|",
             "              | 3 | 5 | 7 |",
             "              |---|---|---|",
             "              | 4 | 9 | 2 |",
             "              -------------"},
            30);
}

void endfun1() {
    // Raw strings keep the backslashes as printed characters; with width 0 the 44-character rows
    // are written as they stand.
    picture({R"(                \|/ ____ \|/    -     -     )",
             R"(       \|/       @~/ ,. \~@   o' \,=./ `o   )",
             R"(      (o -)     /_( \__/ )_\     (o o)      )",
             R"(|-oo0--(_)--0oo----\--U-/----oo0--(_)--0oo-|)",
             R"(|                                          |)",
             R"(|            THAT'S ALL FOLKS !            |)",
             R"(|                                          |)",
             R"(|------------------------------------------|)"},
            0);
}

void tetrakis() {
    // Rows of one to four O, ten in all, between two rows of 28 blanks; picture pads each row to
    // 30.
    picture({blanks(28),
             "                     O      ",
             "                   O   O    ",
             "                 O   O   O  ",
             "               O   O   O   O",
             blanks(28)},
            30);
}

void tetratemple1() {
    // The same triangle of ten O stands on a bar over five identical column rows and a wider base,
    // each row padded to 35.
    const std::string column = "              | |   | |   | |   ";
    picture({blanks(32),
             "                     O          ",
             "                  O     O       ",
             "               O     O     O    ",
             "            O     O     O     O ",
             "            =================== ",
             column, column, column, column, column,
             "           =====================",
             blanks(32)},
            35);
}

void tetratemple2() {
    // The rows are already 36 characters wide, so width 0 writes them without padding.
    picture({blanks(36),
             "                         O          ",
             "                      O /   O       ",
             "                   O   /       O    ",
             "                O     /           O ",
             "               /     O           / /",
             "              /   O     O       / / ",
             "             / O     O     O   / /  ",
             "            O     O     O     O /   ",
             "            ===================/    ",
             "              | |   | |   | | ||    ",
             "              | |   | |   | | ||===/",
             "              | |   | |   | |     / ",
             "             /| |   | |   | |    /  ",
             "            / | |   | |   | |   /   ",
             "           /===================/    ",
             "           =====================    ",
             blanks(36)},
            0);
}

void offsetnf() {
    const std::string& s = kSection;
    // Each row shows 43 characters: the leading run grows by one per row while the trailing run
    // shrinks, e.g. 7 + 1 + 13 + 1 + 13 + 1 + 7, then 8 + 1 + 13 + 1 + 13 + 1 + 6, so the
    // backslashes step one column right per row.
    picture({"-+" + blanks(41),
             R"(&&\-------------+)" + blanks(26),
             R"(---\&&&&&&&&&&&&&\-------------+)" + blanks(11),
             R"(0000\-------------\&&&&&&&&&&&&&\----------)",
             R"(=====\0000000000000\-------------\&&&&&&&&&)",
             R"(######\=============\0000000000000\--------)",
             rep(s, 7)  + "\\" + rep("#", 13) + "\\" + rep("=", 13) + "\\" + rep("0", 7),
             rep(s, 8)  + "\\" + rep(s, 13)   + "\\" + rep("#", 13) + "\\" + rep("=", 6),
             rep(s, 9)  + "\\" + rep(s, 13)   + "\\" + rep(s, 13)   + "\\" + rep("#", 5),
             rep(s, 10) + "\\" + rep(s, 13)   + "\\" + rep(s, 13)   + "\\" + rep(s, 4)},
            0);
}

void offsetrf() {
    const std::string& s = kSection;
    // Each row again shows 43 characters, but here the leading run shrinks by one per row (7, 6,
    // 5, then 4 section signs), so the slashes step one column left per row.
    picture({rep("-", 13) + "+" + blanks(29),
             rep("&", 12) + "/" + rep("-", 13) + "+" + blanks(16),
             rep("-", 11) + "/" + rep("&", 13) + "/" + rep("-", 13) + "+" + blanks(3),
             "0000000000/-------------/&&&&&&&&&&&&&/----",
             "=========/0000000000000/-------------/&&&&&",
             "########/=============/0000000000000/------",
             rep(s, 7) + "/" + rep("#", 13) + "/" + rep("=", 13) + "/" + rep("0", 7),
             rep(s, 6) + "/" + rep(s, 13)   + "/" + rep("#", 13) + "/" + rep("=", 8),
             rep(s, 5) + "/" + rep(s, 13)   + "/" + rep(s, 13)   + "/" + rep("#", 9),
             rep(s, 4) + "/" + rep(s, 13)   + "/" + rep(s, 13)   + "/" + rep(s, 10)},
            0);
}

// clang-format on

}  // namespace vok
