// The line reader: one record per line in free format, from the stored
// correspondence, on a scripted file unit.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "colfile/colfile.hpp"
#include "colfile_fixture.hpp"
#include "console/arr.hpp"
#include "console/units.hpp"

namespace vok {
namespace {

using test::ColfileTest;
using test::count;
using test::kUnit;

// Each test starts from a stored set-up of one header line to skip, no title, and 3 variables
// taken from file columns 1 to 3 into array columns 1 to 3.
class Getfreal : public ColfileTest {
  protected:
    Arr2<float, 5, 13> rdat{};
    int ier = -1, nlin = -1, ncol = -1;

    void SetUp() override {
        ColfileTest::SetUp();
        // -7 marks cells that getfreal never wrote.
        rdat.fill(-7.f);
        Readrealsetup& b = readrealsetup;
        b.iskip = 1;
        // A title line of 0 means no title is read (see the full report test).
        b.ititle = 0;
        b.nvarread = 3;
        b.nfcolmax = 3;
        for (int j = 1; j <= 3; ++j) {
            b.jcola(j) = j;
            b.jfcola(j) = j;
        }
    }
    // Puts one header line before the records on the scripted unit. The 5 passed to getfreal is
    // rdat's line count, and the final 1 is the mode.
    void read(std::string records, int maxcol = 13) {
        file("header\n" + records);
        getfreal(ier, nlin, ncol, rdat.ptr(), 5, maxcol, "f.txt", kUnit, 1);
    }
};

TEST_F(Getfreal, AcceptsFreeFormatNumbersOnlyOneRecordPerLine) {
    struct {
        const char* line;
        bool ok;
    } cases[] = {
        {"1 2 3", true},
        {"1,2,3", true},
        {"1 , 2 ,3", true},
        {"1\t2\t3", true},
        {"+1 -2.0 3.", true},
        {"0.1D1 2e0 .3E+1", true},
        {"1 2 3 'text' and more", true},
        {"1 2 3 'open quote", true},
        {"1 2", false},
        {"1,,2,3", false},
        {"3*1 2 3", false},
        {"1 2 /", false},
        {"NaN 2 3", false},
        {"1 Inf 3", false},
        {"1 '2' 3", false},
        {"1e39 2 3", false},
        {"1 2 three", false},
        {"'1 2 3", false},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.line);
        rdat.fill(-7.f);
        nlin = -1;
        // A good second line follows each case, so an accepted first line gives nlin = 2.
        read(std::string(k.line) + "\n4 5 6\n");
        std::string o = out();
        if (k.ok) {
            ASSERT_EQ(ier, 0) << o;
            EXPECT_EQ(nlin, 2);
            // Every line sums to 6 (for example 0.1D1 + 2e0 + .3E+1 = 1 + 2 + 3), except +1 - 2 +
            // 3 = 2.
            EXPECT_FLOAT_EQ(rdat(1, 1) + rdat(1, 2) + rdat(1, 3), k.line[0] == '+' ? 2.f : 6.f);
            EXPECT_EQ(rdat(2, 3), 6.f);
            EXPECT_FALSE(unit_is_open(kUnit));
        } else {
            EXPECT_EQ(ier, 1);
            // A rejected line leaves nlin and every cell as they were.
            EXPECT_EQ(nlin, -1);
            EXPECT_EQ(rdat(1, 1), -7.f);
            EXPECT_EQ(rdat(2, 1), -7.f);
            EXPECT_NE(o.find(" WHILE READING   1 th DATA LINE\n line nb in file =     2\n"), std::string::npos) << o;
            // On failure the unit is left open, with its read count back at 0.
            EXPECT_TRUE(unit_is_open(kUnit));
            EXPECT_EQ(unit_lines_read(kUnit), 0);
        }
    }
}

// Variable 1 takes file column 4 into array column 2, and variable 2 takes file column 1 into
// array column 1; file columns 2 and 3 are read but not stored.
TEST_F(Getfreal, FileColumnsGoToTheirArrayColumns) {
    Readrealsetup& b = readrealsetup;
    b.nvarread = 2;
    b.nfcolmax = 4;
    b.jfcola(1) = 4;
    b.jcola(1) = 2;
    b.jfcola(2) = 1;
    b.jcola(2) = 1;
    read("10 20 30 40 text\n");
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(rdat(1, 1), 10.f);
    EXPECT_EQ(rdat(1, 2), 40.f);
    EXPECT_EQ(rdat(1, 3), -7.f);
    // ncol is the highest array column filled, here 2.
    EXPECT_EQ(ncol, 2);
    out();
    read("10 text 30 40\n");  // columns read but not stored must still be numbers
    EXPECT_EQ(ier, 1);
    EXPECT_NE(out().find(" ==> file col nb   2 is not a number: text\n"), std::string::npos);
}

// An array column of 15 with only 13 available is lowered to 13 in the stored set-up, the value
// still goes there, and ier = 2 marks the warning.
TEST_F(Getfreal, ArrayColumnAboveTheArrayIsLowered) {
    readrealsetup.jcola(3) = 15;
    read("1 2 3\n");
    std::string o = out();
    EXPECT_EQ(ier, 2);
    EXPECT_EQ(nlin, 1);
    // The highest column filled, not the number of variables (3).
    EXPECT_EQ(ncol, 13);
    EXPECT_EQ(rdat(1, 13), 3.f);
    EXPECT_EQ(readrealsetup.jcola(3), 13);
    EXPECT_NE(o.find(" array col nb to fill   =  15\n max array col nb       =  13\n ==> RESET array col nb =  13\n"),
              std::string::npos)
        << o;
}

TEST_F(Getfreal, MissingHeaderLineFails) {
    // Three lines to skip, but the file has only the header and one record.
    readrealsetup.iskip = 3;
    read("1 2 3\n");
    EXPECT_EQ(ier, 1);
    EXPECT_NE(out().find(" WHILE READING   3 th HEADER LINE\n IN FILE: f.txt\n"), std::string::npos);
}

// With the array full, a line that cannot be read (longer than a unit
// reads) counts as more data: the warning is given.
TEST_F(Getfreal, UnreadableLineAfterAFullArrayIsMoreData) {
    // Five records fill rdat's 5 lines, and the sixth line exceeds 1 << 20 characters.
    const std::string path = testing::TempDir() + "getfreal_long_line.txt";
    {
        std::ofstream f(path, std::ios::binary);
        f << "header\n1 2 3\n4 5 6\n7 8 9\n1 2 3\n4 5 6\n" << std::string((1 << 20) + 10, '7') << "\n";
    }
    // The file is written to disk, so the unit is opened on it directly rather than scripted.
    ASSERT_TRUE(unit_open(kUnit, path, OpenMode::read));
    getfreal(ier, nlin, ncol, rdat.ptr(), 5, 13, path, kUnit, 1);
    // Removed before the checks so that a failed expectation does not leave the file behind.
    std::remove(path.c_str());
    const std::string o = out();
    EXPECT_EQ(ier, 0) << o;
    EXPECT_EQ(nlin, 5);
    EXPECT_NE(o.find(" The array size has been reached\n ==> the data may not have been fully read\n"),
              std::string::npos)
        << o;
}

// Mode 0 adds the capacity report and the closing notice that mode 1 leaves out.
TEST_F(Getfreal, FullReportInEvenModes) {
    file("header\n1 2 3\n");
    getfreal(ier, nlin, ncol, rdat.ptr(), 5, 13, "f.txt", kUnit, 0);
    std::string o = out();
    EXPECT_NE(o.find(" Could read up to:     5 lines\n Actually read   :     1 lines\n"
                     " Can use up to   :  13 columns\n Actually used   :   3 columns\n input file f.txt closed\n"),
              std::string::npos)
        << o;
    EXPECT_EQ(count(o, "NOT ATTEMPTING TO READ TITLE"), 1);
}

}  // namespace
}  // namespace vok
