// readreal6 end to end on fixture files: silent reading (mode 1), the
// dialogs on scripted answers (mode 0), failures and what they leave.
#include <gtest/gtest.h>

#include <string>

#include "colfile/colfile.hpp"
#include "colfile_fixture.hpp"
#include "console/arr.hpp"
#include "console/fmt.hpp"
#include "console/units.hpp"

namespace vok {
namespace {

using test::ColfileTest;
using test::count;
using test::fixture;
using test::kUnit;

// A caller as the fault reader is one: 11 variables, 13 array columns, L lines.
template <int L>
struct Caller {
    // Starts at -1 so the checks for 0, 1 or 2 show that readreal6 set it on every path.
    int ier = -1;
    // Padded to 80 characters, the width readreal6 writes the title back in, so an unread title
    // compares equal to this value.
    std::string title = pad("old title", 80);
    std::string filename;
    // Two lines come before the data in the fixtures: the title on line ititle and the column
    // names on line iheader. good.txt has 5 lines, so 5 - 2 = 3 data lines.
    int nlindisp = 3, iskip = 2, ititle = 1, iheader = 2;
    // Variable i takes file column jfcol(i) into array column jcol(i). Starting with i for both
    // copies file columns 1 to 3 straight across.
    Arr1<int, 11> jcol{}, jfcol{};
    // Names hold 10 characters, so longer names are cut (see the mode 4 and 5 test).
    Arr1<ColName, 11> namvar{};
    int nvar = 3;
    // Indexed from 1 as rdat(line, column), so rdat(4, 1) is the first column of the fourth line.
    Arr2<float, L, 13> rdat{};
    Arr1<ColName, 13> namrcol{};
    // Values no reading can produce, so a failure can be told from a success that found nothing.
    int nlin = 42, ncol = 9;

    // An empty name leaves it to the keyboard in mode 0.
    explicit Caller(std::string file = "") : filename(std::move(file)) {
        for (int i = 1; i <= 11; ++i) {
            jcol(i) = i;
            jfcol(i) = i;
            namvar(i) = "Var" + std::to_string(i);
        }
        // Marks every cell and column name so that expect_untouched and the checks beyond the last
        // record can see what readreal6 wrote.
        rdat.fill(-7.f);
        namrcol.fill(ColName("keep"));
    }
    void read(int mode) {
        // 11, L and 13 pass the declared sizes of the variable arrays and of rdat, so readreal6 is
        // bounded by this struct's arrays.
        readreal6(ier, title, filename, "fault data", kUnit, nlindisp, iskip, ititle, iheader, jcol.ptr(), jfcol.ptr(),
                  namvar.ptr(), nvar, 11, rdat.ptr(), namrcol.ptr(), nlin, ncol, L, 13, 1, mode);
    }
    // Nothing a reading delivers has changed.
    void expect_untouched() const {
        EXPECT_EQ(title, pad("old title", 80));
        EXPECT_EQ(nlin, 42);
        EXPECT_EQ(ncol, 9);
        for (int j = 1; j <= 13; ++j) {
            EXPECT_EQ(namrcol(j), "keep");
            // ASSERT stops at the first changed cell instead of reporting up to 800 × 13 = 10400
            // failures.
            for (int i = 1; i <= L; ++i) ASSERT_EQ(rdat(i, j), -7.f) << i << "," << j;
        }
    }
};

using Readreal6 = ColfileTest;

// CRLF line ends must give the same title, names and numbers as plain newlines.
TEST_F(Readreal6, ReadsGoodAndCrlfFilesAlike) {
    for (const char* name : {"good.txt", "crlf.txt"}) {
        SCOPED_TRACE(name);
        Caller<800> c(fixture(name));
        // Mode 1 asks nothing, so no keyboard script is needed.
        c.read(1);
        std::string o = out();
        ASSERT_EQ(c.ier, 0) << o;
        EXPECT_EQ(c.title, pad("Faults of the Vok valley", 80));
        EXPECT_EQ(c.nlin, 3);
        EXPECT_EQ(c.ncol, 3);
        const float want[3][3] = {{10.5f, 45.f, -90.f}, {200.f, 30.25f, 15.f}, {350.f, 90.f, -175.f}};
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) EXPECT_FLOAT_EQ(c.rdat(i, j), want[i - 1][j - 1]) << i << "," << j;
        EXPECT_EQ(c.rdat(4, 1), -7.f);  // lines beyond the last record are not touched
        EXPECT_EQ(c.rdat(1, 4), -7.f);  // nor columns no variable uses
        EXPECT_EQ(c.namrcol(1), "strike");
        EXPECT_EQ(c.namrcol(3), "rake");
        // Array columns no variable fills are named "Nodata.<column>".
        EXPECT_EQ(c.namrcol(4), "Nodata.4");
        // A successful reading closes its unit.
        EXPECT_FALSE(unit_is_open(kUnit));
        EXPECT_NE(o.find(" Stored   3 variables and   3 lines\n"), std::string::npos) << o;
        EXPECT_NE(o.find(" input file " + fixture(name) + " closed\n"), std::string::npos);
    }
}

TEST_F(Readreal6, UnreadableRecordKeepsTheCallersArrays) {
    struct {
        const char* file;
        const char* where;
        const char* why;
    } cases[] = {
        {"short_line.txt", " WHILE READING   2 th DATA LINE\n line nb in file =     4\n",
         " ==> values on the line:   2 needed:   3\n"},
        {"not_number.txt", " WHILE READING   3 th DATA LINE\n line nb in file =     5\n",
         " ==> file col nb   2 is not a number: eighty\n"},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.file);
        Caller<800> c(fixture(k.file));
        // 99 at the failure choice leaves with ier = 1 instead of retrying.
        keyboard("99\n");
        c.read(1);
        std::string o = out();
        EXPECT_EQ(c.ier, 1);
        // The short line is the second data line, yet the first line's values never reach rdat
        // either.
        c.expect_untouched();
        EXPECT_NE(o.find(k.where), std::string::npos) << o;
        EXPECT_NE(o.find(k.why), std::string::npos) << o;
        EXPECT_NE(o.find(" WHILE READING DATA\n IN FILE: " + fixture(k.file) + "\n"), std::string::npos) << o;
        EXPECT_FALSE(unit_is_open(kUnit));
    }
}

// 1 at the first failure retries the same file, which fails again on the same line; 99 then
// leaves.
TEST_F(Readreal6, TryAgainOnSameFileRewindsAndReadsAgain) {
    Caller<800> c(fixture("short_line.txt"));
    keyboard("1\n99\n");
    c.read(1);
    std::string o = out();
    EXPECT_EQ(c.ier, 1);
    // One failure report for each attempt.
    EXPECT_EQ(count(o, "WHILE READING DATA"), 2);
    EXPECT_EQ(count(o, " input file " + fixture("short_line.txt") + " rewound\n"),
              3);  // twice by the line reader
}

// Return at the failure choice asks for another file name, and all dialogs start over on that
// file.
TEST_F(Readreal6, NewFileAfterAFailureTakesTheNextName) {
    Caller<800> c;
    // name, header set-up, correspondence, confirmation; Return at the failure
    // choice takes another file; then the good file with all defaults.
    keyboard(fixture("short_line.txt") + "\n\n\n\n\n" + fixture("good.txt") + "\n\n\n\n");
    c.read(0);
    std::string o = out();
    ASSERT_EQ(c.ier, 0) << o;
    // The name typed second replaces the caller's filename.
    EXPECT_EQ(c.filename, fixture("good.txt"));
    EXPECT_EQ(c.nlin, 3);
    // The failed file is closed before the next one is opened.
    EXPECT_NE(o.find(" input file " + fixture("short_line.txt") + " closed\n"), std::string::npos);
}

// Depending on the mode and the header settings, the early end of the file surfaces in a different
// stage. With iheader 0 no column names are read, so the missing lines show up only when the data
// reader skips its iskip lines.
TEST_F(Readreal6, FileShorterThanItsHeaderFails) {
    struct {
        int mode, ititle, iheader, iskip;
        const char* failure;
        const char* detail;
    } cases[] = {
        {0, 1, 2, 2, "WHILE READING HEADER LINES", "REACHED END OF FILE"},
        {1, 1, 2, 2, "WHILE READING COLUMN HEADERS", "WHILE TRYING TO READ HEADERS IN   2 th LINE"},
        {1, 1, 0, 3, "WHILE READING DATA", "WHILE READING   2 th HEADER LINE"},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.failure);
        Caller<800> c(fixture("short_header.txt"));
        c.ititle = k.ititle;
        c.iheader = k.iheader;
        c.iskip = k.iskip;
        // Mode 0 needs the file name and one Return before the failure; 99 then answers the
        // failure choice.
        keyboard(k.mode == 0 ? fixture("short_header.txt") + "\n\n99\n" : "99\n");
        c.read(k.mode);
        std::string o = out();
        EXPECT_EQ(c.ier, 1);
        // The failure line is matched whole, leading blank and newline included, so that it cannot
        // match inside another message.
        EXPECT_NE(o.find(" " + std::string(k.failure) + "\n"), std::string::npos) << o;
        EXPECT_NE(o.find(k.detail), std::string::npos) << o;
        c.expect_untouched();
    }
}

// Asking to display 9 lines of the 5-line good.txt only prints an end-of-file notice; the reading
// goes on.
TEST_F(Readreal6, HeaderDisplayMayRunPastTheEndOfTheFile) {
    Caller<800> c;
    c.nlindisp = 9;
    keyboard(fixture("good.txt") + "\n\n\n\n");
    c.read(0);
    std::string o = out();
    EXPECT_EQ(c.ier, 0) << o;
    // The line number is width 4, right-justified.
    EXPECT_NE(o.find(" ==> END OF FILE AFTER LINE   5\n"), std::string::npos) << o;
    EXPECT_EQ(c.nlin, 3);
}

// Any number of data lines left over is reported, 0 included, whenever the array fills.
TEST_F(Readreal6, AFullArrayIsReportedWithTheDataLinesLeft) {
    struct Case {
        const char* file;
        int maxlin, nlin, left;
    } cases[] = {
        {"too_many.txt", 4, 4, 0},  // exactly full
        {"too_many.txt", 3, 3, 1},
        {"too_many.txt", 2, 2, 2},
        {"blank_lines.txt", 2, 2, 0},  // trailing blank lines are no data
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " into " + std::to_string(c.maxlin));
        std::string o;
        // L is a template argument, so each array size needs its own branch.
        if (c.maxlin == 4) {
            Caller<4> r(fixture(c.file));
            r.read(1);
            o = out();
            EXPECT_EQ(r.nlin, c.nlin);
            // The fourth and last record of too_many.txt ends in 12.
            EXPECT_EQ(r.rdat(4, 3), 12.f);
        } else if (c.maxlin == 3) {
            Caller<3> r(fixture(c.file));
            r.read(1);
            o = out();
            EXPECT_EQ(r.ier, 0);
            EXPECT_EQ(r.nlin, c.nlin);
            EXPECT_EQ(r.rdat(3, 1), 7.f);
        } else {
            Caller<2> r(fixture(c.file));
            r.read(1);
            o = out();
            EXPECT_EQ(r.nlin, c.nlin);
        }
        // fmt_i(left, 7) right-justifies the count in 7 characters. For example, 4 records into 3
        // lines gives "      1".
        EXPECT_NE(o.find(" The array size has been reached\n ==> the data may not have been fully read\n"
                         " ==> data lines left unread: " +
                         fmt_i(c.left, 7) + "\n"),
                  std::string::npos)
            << o;
    }
}

// Each blank line is skipped, counted by its line number in the file, and not stored.
TEST_F(Readreal6, BlankLinesAreSkippedWithANotice) {
    Caller<800> c(fixture("blank_lines.txt"));
    c.read(1);
    std::string o = out();
    EXPECT_EQ(c.nlin, 2);
    EXPECT_EQ(c.rdat(2, 1), 4.f);
    EXPECT_EQ(c.rdat(2, 3), 6.f);
    for (const char* n : {"    4", "    5", "    7"})
        EXPECT_NE(o.find(std::string(" Blank line nb ") + n + " skipped\n"), std::string::npos) << n << o;
}

// The fourth answer, 99 at the confirmation, closes the file before any data are read.
TEST_F(Readreal6, ExitAtTheConfirmationReadsNothing) {
    Caller<800> c;
    keyboard(fixture("good.txt") + "\n\n\n99\n");
    c.read(0);
    std::string o = out();
    EXPECT_EQ(c.ier, 1);
    c.expect_untouched();
    EXPECT_FALSE(unit_is_open(kUnit));
    EXPECT_NE(o.find(" EXITING WITHOUT READING DATA FILE\n input file " + fixture("good.txt") + " closed\n"),
              std::string::npos)
        << o;
}

// An answer other than 99 at the confirmation only brings up the failure choice. No error is
// reported, and the dialogs run a second time.
TEST_F(Readreal6, OtherAnswerAtConfirmationOffersTheChoiceWithoutError) {
    Caller<800> c;
    // 5 at the confirmation; 1 tries the same file again: all dialogs anew.
    keyboard(fixture("good.txt") + "\n\n\n5\n1\n\n\n\n");
    c.read(0);
    std::string o = out();
    EXPECT_EQ(c.ier, 0) << o;
    EXPECT_EQ(c.nlin, 3);
    // The choice menu appears once, for the single unexpected answer.
    EXPECT_EQ(count(o, "Try again on same file ......1"), 1);
    EXPECT_EQ(count(o, "ERROR"), 0);
    EXPECT_EQ(count(o, "WHILE READING"), 0);
    EXPECT_EQ(count(o, "DISPLAYING FILE HEADER"), 2);
    EXPECT_EQ(count(o, "CORRESPONDANCE STATUS"), 2);
}

// Both modes reset the set-up to its defaults and return without opening the file. Mode 4 also
// shows its dialogs.
TEST_F(Readreal6, ModesFourAndFiveSetDefaultsWithoutAFile) {
    for (int mode : {5, 4}) {
        SCOPED_TRACE(mode);
        // The stored set-up persists between readings, so it is cleared to keep earlier tests from
        // leaking in.
        readrealsetup = Readrealsetup{};
        Caller<800> c("never_opened.txt");
        // Values unlike the defaults, to show that they are overwritten.
        c.nlindisp = 7;
        c.iskip = 0;
        keyboard("\n\n");  // mode 4 shows both dialogs
        c.read(mode);
        std::string o = out();
        EXPECT_EQ(c.ier, 0);
        EXPECT_FALSE(unit_is_open(kUnit));
        EXPECT_EQ(c.nlindisp, 3);
        EXPECT_EQ(c.iskip, 2);
        EXPECT_EQ(c.ititle, 1);
        EXPECT_EQ(c.iheader, 2);
        EXPECT_EQ(readrealsetup.iskip, 2);
        // No variables are chosen after the defaults are set.
        EXPECT_EQ(c.nvar, 0);
        EXPECT_EQ(c.ncol, 0);
        EXPECT_EQ(c.namrcol(13), "Nodata.13");
        EXPECT_EQ(c.namvar(11), "Variable.1");  // "Variable.11" cut to 10 characters
        EXPECT_EQ(readrealsetup.namvara(11), "Variable.11");
        EXPECT_NE(o.find(" INITIALIZING INPUT FILE TYPE\n"), std::string::npos);
        // Only mode 4 notes that the file is not opened.
        EXPECT_EQ(count(o, "is not opened"), mode == 4 ? 1 : 0) << o;
    }
}

// Mode 1 stores its set-up, and mode 3 reuses it over what the second caller passes.
TEST_F(Readreal6, StoredSetUpServesTheNextReadingInModesTwoAndThree) {
    Caller<800> first(fixture("good.txt"));
    first.jfcol(1) = 3;  // rake into array column 1
    first.read(1);
    ASSERT_EQ(first.ier, 0);
    // Drains the first reading's output so that it cannot satisfy the second reading's checks.
    out();
    Caller<800> second(fixture("good.txt"));
    second.nvar = 1;
    second.read(3);
    EXPECT_EQ(second.ier, 0);
    // The caller's nvar of 1 is replaced by the stored 3.
    EXPECT_EQ(second.nvar, 3);
    EXPECT_EQ(second.jfcol(1), 3);
    // -90 is the rake of the first record, moved into array column 1.
    EXPECT_EQ(second.rdat(1, 1), -90.f);
    EXPECT_EQ(second.namrcol(1), "rake");
}

// A mode outside the valid range gets one range warning. The reading then follows the mode's
// oddness, so mode 7 runs silently like mode 1.
TEST_F(Readreal6, BadModeIsReportedOnceAndReadsByItsParity) {
    Caller<800> c(fixture("good.txt"));
    keyboard("n\n\n");  // do not stop; Return after the warning
    c.read(7);
    std::string o = out();
    EXPECT_EQ(c.ier, 0) << o;
    EXPECT_EQ(c.nlin, 3);
    EXPECT_EQ(count(o, "outside ["), 1);
    EXPECT_EQ(count(o, "DISPLAYING FILE HEADER"), 0);  // odd: no dialogs
}

TEST_F(Readreal6, FailedOpenLeavesAtOnce) {
    Caller<800> c;
    // An empty name fails the open, and readreal6 returns at once with ier = 1.
    keyboard("\n");  // an empty name is a failed open
    c.read(0);
    EXPECT_EQ(c.ier, 1);
    c.expect_untouched();
    EXPECT_NE(out().find(" EXITING WITHOUT READING DATA FILE\n"), std::string::npos);
}

}  // namespace
}  // namespace vok
