// Header set-up dialog and header display, on a scripted file unit.
#include <gtest/gtest.h>

#include <string>

#include "colfile/colfile.hpp"
#include "colfile_fixture.hpp"
#include "console/units.hpp"

namespace vok {
namespace {

using test::ColfileTest;
using test::count;
using test::kUnit;

const std::string kFile = "'Title'\n'a' 'b'\n1 2\n3 4\n";

using Sfheader1 = ColfileTest;

TEST_F(Sfheader1, DisplayLabelsEachLineWithItsRole) {
    // Each case shows nlindisp lines with the first iskip labelled as headers: the title and name
    // lines get their own labels, a line that is both gets two labels, other header lines are 'to
    // skip', and later lines are Data.
    struct {
        int nlindisp, iskip, ititle, iheader;
        std::string labels;
    } cases[] = {
        {3, 2, 1, 2,
         " ==>Line nb:   1 = Header: Title ===========\n 'Title'\n"
         " ==>Line nb:   2 = Header: Column names ====\n 'a' 'b'\n"
         " ==>Line nb:   3 = Data ====================\n 1 2\n"},
        {2, 1, 1, 1,
         " ==>Line nb:   1 = Header: Title ===========\n ==>Line nb:   1 = Header: Column names ====\n "
         "'Title'\n"
         " ==>Line nb:   2 = Data ====================\n"},
        {4, 3, 2, 0,
         " ==>Line nb:   1 = Header to skip ==========\n 'Title'\n ==>Line nb:   2 = Header: Title "
         "===========\n"
         " 'a' 'b'\n ==>Line nb:   3 = Header to skip ==========\n 1 2\n ==>Line nb:   4 = Data"},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.labels);
        // Reloaded per case; every display ends by rewinding the unit, so no line counts as read
        // afterwards.
        file(kFile);
        int ier = -1;
        showfhead1(ier, "f.txt", kUnit, k.nlindisp, k.iskip, k.ititle, k.iheader);
        std::string o = out();
        EXPECT_EQ(ier, 0);
        EXPECT_NE(o.find(k.labels), std::string::npos) << o;
        EXPECT_NE(o.find(" ===========================================\n ==> FILE f.txt IS REWOUND\n"),
                  std::string::npos);
        EXPECT_EQ(unit_lines_read(kUnit), 0);
    }
}

TEST_F(Sfheader1, LongAndEmptyLinesAreShownInChunksOf100) {
    const std::string a(100, 'a'), b(100, 'b'), c(50, 'c'), d(100, 'd'), e(100, 'e');
    file(a + b + c + "\n" + a + b + d + e + "zzz\n\n");
    int ier = -1;
    showfhead1(ier, "f.txt", kUnit, 3, 0, 0, 0);
    std::string o = out();
    EXPECT_NE(o.find("\n " + a + "\n " + b + "\n " + c + "\n ==>Line nb:   2"), std::string::npos) << o;
    EXPECT_NE(o.find("\n " + d + "\n " + e + "\n ==>Line nb:   3"), std::string::npos);  // cut at 400
    EXPECT_EQ(count(o, "zzz"), 0);
    const std::string blank = " " + std::string(100, ' ') + "\n";
    EXPECT_NE(o.find("Data ====================\n" + blank + blank + blank + blank + " ====="), std::string::npos);
}

TEST_F(Sfheader1, EndOfFileFailsOnlyWithinTheLinesToSkip) {
    struct {
        int iskip, ier;
        const char* says;
    } cases[] = {{1, 0, " ==> END OF FILE AFTER LINE   2\n"},
                 {2, 0, " ==> END OF FILE AFTER LINE   2\n"},
                 {3, 1, " REACHED END OF FILE\n IN FILE: f.txt\n WHILE READING   3 th LINE\n"}};
    for (auto& k : cases) {
        SCOPED_TRACE(k.iskip);
        // Two lines only: asking for five ends early with ier 0 when iskip is 1 or 2, but iskip 3
        // needs a third header line and gives ier 1.
        file("'Title'\n'a' 'b'\n");
        int ier = -1;
        showfhead1(ier, "f.txt", kUnit, 5, k.iskip, 1, 0);
        std::string o = out();
        EXPECT_EQ(ier, k.ier);
        EXPECT_NE(o.find(k.says), std::string::npos) << o;
        EXPECT_EQ(unit_lines_read(kUnit), 0);
    }
}

TEST_F(Sfheader1, AnswersAreHeldToTheirIntervals) {
    file(kFile);
    int ier = -1, nlindisp = 3, iskip = 2, ititle = 1, iheader = 2;
    // 100: -1 refused, then 4.  120: 3 refused (beyond iskip 2), then 2.
    // 110: 1 lowers iskip below both the title and the name lines: both reset.
    keyboard("100\n-1\n4\n120\n3\n2\n110\n1\n\n");
    // Mode 0 runs the dialog until an empty answer; the header is shown again before each of the
    // four menus, and the accepted values are also stored in readrealsetup.
    sfheader1(ier, nlindisp, iskip, ititle, iheader, "f.txt", kUnit, 0);
    std::string o = out();
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(nlindisp, 4);
    EXPECT_EQ(iskip, 1);
    EXPECT_EQ(ititle, 0);
    EXPECT_EQ(iheader, 0);
    EXPECT_NE(o.find(" ititle =   2 > iskip =   1\n ===> RESET ititle =   0\n"), std::string::npos) << o;
    EXPECT_NE(o.find(" iheader =   2 > iskip =   1\n ===> RESET iheader =   0\n"), std::string::npos);
    EXPECT_NE(o.find(" nb of lines to display in dialog.100   4\n"), std::string::npos);
    EXPECT_EQ(readrealsetup.nlindisp, 4);
    EXPECT_EQ(readrealsetup.iskip, 1);
    EXPECT_EQ(readrealsetup.ititle, 0);
    EXPECT_EQ(count(o, "DISPLAYING FILE HEADER"), 4);  // shown afresh before every menu
}

TEST_F(Sfheader1, EntryValuesOutOfTheirIntervalsAreReset) {
    file(kFile);
    // nlindisp 5000 exceeds kMaxHeaderLine and is cut to it, ititle 3 exceeds iskip 2 and iheader
    // -1 is negative, so both become 0: three warnings in all.
    int ier = -1, nlindisp = 5000, iskip = 2, ititle = 3, iheader = -1;
    sfheader1(ier, nlindisp, iskip, ititle, iheader, "f.txt", kUnit, 1);
    std::string o = out();
    EXPECT_EQ(nlindisp, kMaxHeaderLine);
    EXPECT_EQ(ititle, 0);
    EXPECT_EQ(iheader, 0);
    EXPECT_NE(o.find(" ititle =   3 > iskip =   2\n ===> RESET ititle =   0\n"), std::string::npos) << o;
    EXPECT_EQ(count(o, "WARNING"), 3);
    EXPECT_EQ(count(o, "DISPLAYING"), 0);  // odd mode: no dialog
}

TEST_F(Sfheader1, HelpShowsTheDefaultHeader) {
    file(kFile);
    int ier = -1, nlindisp = 0, iskip = 2, ititle = 1, iheader = 2;
    // 900 prints the help with an example header, then the empty answer ends the dialog.
    keyboard("900\n\n");
    sfheader1(ier, nlindisp, iskip, ititle, iheader, "f.txt", kUnit, 0);
    std::string o = out();
    EXPECT_NE(o.find(" line nb content\n -------------------------------------------\n"
                     " 1   'Title of the data set'\n 2   'header1'   'header2'   'header3'\n"),
              std::string::npos)
        << o;
    EXPECT_NE(o.find(" character strings are read in\n   free format\n   => they must be enclosed within quotes\n"),
              std::string::npos);
}

TEST_F(Sfheader1, ModesTwoAndThreeTakeTheStoredValuesAndAnUnopenedFileIsReported) {
    readrealsetup.nlindisp = 1;
    readrealsetup.iskip = 4;
    readrealsetup.ititle = 3;
    readrealsetup.iheader = 4;
    // Mode 2 replaces these arguments with the stored values; unit 12 gets no script here, so the
    // file is reported unopened, yet ier stays 0.
    int ier = -1, nlindisp = 3, iskip = 2, ititle = 1, iheader = 2;
    keyboard("\n");
    sfheader1(ier, nlindisp, iskip, ititle, iheader, "closed.txt", kUnit, 2);
    std::string o = out();
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(nlindisp, 1);
    EXPECT_EQ(iskip, 4);
    EXPECT_EQ(ititle, 3);
    EXPECT_EQ(iheader, 4);
    EXPECT_NE(o.find(" Input file closed.txt is not opened\n ======> cannot display header\n"), std::string::npos) << o;
}

}  // namespace
}  // namespace vok
