// Data-set status reports, type selection and array reordering.
#include "console/datastatus.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/arr.hpp"
#include "console/typeselect.hpp"
#include "support/console_fixture.hpp"
#include "text_lines.hpp"

namespace vok {
namespace {

using test::count;
using test::lines;

// A small fault-like data set: 4 variables (the last of a kind not listed),
// 3 real, 3 integer and 1 character columns.
class StatusTest : public test::ConsoleTest {
  protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        int ilist = 0;
        // This call, with empty arguments and mode 5, comes first; out() then discards what it
        // printed before the variables are filled.
        datastatus4("", "", 0, "", "", 0, 0, nullptr, 0, 0, nullptr, nullptr, nullptr, 0, 0, nullptr, 0, 0, nullptr, 0,
                    0, ilist, kUnitConsole, 5);
        out();
        namvar(1) = "strike";
        namvar(2) = "dip";
        namvar(3) = "sense";
        namvar(4) = "ghost";
        // strike and dip are kind 1 and take their column from rcol, sense is kind 2 and takes it
        // from icol, and ghost is kind 4, which no table lists.
        for (int v = 1; v <= 4; ++v) jtype(v) = v == 3 ? 2 : v == 4 ? 4 : 1;
        jcol(1) = 1, jcol(2) = 2, jcol(3) = 3, jcol(4) = 1;
        rcol(1) = "STR", rcol(2) = "DIP", rcol(3) = "RAKE";
        icol(1) = "I1", icol(2) = "I2", icol(3) = "SENSE";
        ccol(1) = "NAME";
    }
    // The padded type tag, file name and type name appear trimmed in the report. nvar is passed by
    // value so a test can change it between calls, and mode and type_id vary per test.
    std::string report(int& ilist, int mode, int type_id = 100) {
        datastatus4("  FAULT ", "FAULT+SLIP               ", type_id, "  site3.txt  ", "Site 3", 12, 800, namvar.ptr(),
                    nvar, 11, jtype.ptr(), jcol.ptr(), rcol.ptr(), 3, 3, icol.ptr(), 3, 3, ccol.ptr(), 1, 1, ilist,
                    kUnitConsole, mode);
        return out();
    }
    Arr1<FText<10>, 11> namvar;
    Arr1<int, 11> jtype, jcol;
    Arr1<FText<10>, 3> rcol, icol;
    Arr1<FText<10>, 1> ccol;
    int nvar = 4;
};

// ilist chooses which tables follow the fixed 10-line block: 0 prints the block alone, 1 adds the
// variable table, 2 adds one column table per array, and 3 adds both. Each row's line count is the
// 4 head-and-tail lines plus 10 plus the lines of each chosen table.
TEST_F(StatusTest, ListModesChooseTheTables) {
    const std::string block =
        " -------------------------------------------\n"
        " FAULT DATA STATUS\n"
        " -------------------------------------------\n"
        " type name      : FAULT+SLIP\n"
        " type index     :   100\n"
        " nb of variables:     4\n"
        " nb of data     :    12\n"
        " max nb of data :   800\n"
        " input file name: site3.txt\n"
        " title          : Site 3\n";
    struct Case {
        int ilist;
        std::size_t nlines;
        bool vars, arrays;
    } cases[] = {{0, 10, false, false},                 // the block alone: no head, no closing line
                 {1, 4 + 10 + 9 + 3, true, false},      // head and tail, 9 box lines, 3 listed variables
                 {2, 4 + 10 + 3 * 5 + 5, false, true},  // 3 + 3 + 1 columns on 2 + 2 + 1 lines
                 {3, 4 + 10 + 12 + 20, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ilist);
        int ilist = c.ilist;
        std::string o = report(ilist, 1);
        EXPECT_EQ(lines(o).size(), c.nlines) << o;
        // Mode 1 reports without changing the list mode.
        EXPECT_EQ(ilist, c.ilist);
        EXPECT_EQ(count(o, "@ subroutine datastatus"), c.ilist >= 1 ? 1 : 0);
        if (c.ilist == 0) {
            EXPECT_EQ(o, block);
        }
        EXPECT_NE(o.find(block), std::string::npos);
        EXPECT_EQ(count(o, "VARIABLE <-> ARRAY NB + COLUMN"), c.vars ? 1 : 0);
        // There is one COLUMNS heading each for the real, integer and character arrays.
        EXPECT_EQ(count(o, "COLUMNS"), c.arrays ? 3 : 0);
        if (c.vars) {
            EXPECT_NE(o.find(" | 1|       strike    |1| 1|     STR       |\n"), std::string::npos) << o;
            EXPECT_NE(o.find(" | 3|       sense     |2| 3|     SENSE     |\n"), std::string::npos);
            EXPECT_EQ(count(o, "ghost"), 0);  // kind 4 has no line
        }
        if (c.arrays) {
            EXPECT_NE(o.find(" | 1|       I1        | 2|       I2        |\n | 3|       SENSE     |\n"),
                      std::string::npos)
                << o;
            EXPECT_NE(o.find(" | 1|       NAME      |\n"), std::string::npos);
        }
    }
}

TEST_F(StatusTest, OddColumnsTypeIdOverflowAndColumnOutOfRange) {
    // A column outside its array prints "?" in place of the column name.
    jcol(2) = 9;  // outside the 3 real columns
    int ilist = 1;
    // 100000 does not fit the 5-character index field, which is filled with stars.
    std::string o = report(ilist, 1, 100000);
    EXPECT_NE(o.find(" type index     : *****\n"), std::string::npos) << o;
    EXPECT_NE(o.find(" | 2|       dip       |1| 9|              ?|\n"), std::string::npos) << o;
    nvar = 0;
    ilist = 1;
    // With no variables, only the 9 box lines of the variable table remain.
    EXPECT_EQ(lines(report(ilist, 1)).size(), 4u + 10 + 9);  // no variables: the box lines alone
}

TEST_F(StatusTest, MenuChangesTheListModeAndItIsKept) {
    // The queued answers drive the report's menu until 99 ends it; the test then checks that the
    // block was printed twice and that ilist ends at 2.
    keyboard("100\n2\n99\n");
    int ilist = 0;
    std::string o = report(ilist, 0);
    EXPECT_EQ(ilist, 2);
    EXPECT_EQ(count(o, " FAULT DATA STATUS"), 2);
    EXPECT_EQ(count(o, "VARIABLE <-> ARRAY"), 0);
    EXPECT_EQ(count(o, "ARRAY 1 COLUMNS"), 1);
    EXPECT_NE(o.find(" current =     0\n"), std::string::npos);

    ilist = 0;
    o = report(ilist, 3);  // mode 3 fetches the stored list mode
    EXPECT_EQ(ilist, 2);
    EXPECT_EQ(count(o, "ARRAY 1 COLUMNS"), 1);

    keyboard("\n99\n");
    ilist = 7;
    o = report(ilist, 0);  // a wrong list mode is reset to the stored one
    EXPECT_EQ(ilist, 2);
    EXPECT_NE(o.find(" Wrong values of ilist     7\n"), std::string::npos) << o;
    EXPECT_NE(o.find(" ===> RESET to last value: ilist =     2\n"), std::string::npos);

    // Mode 4 sets ilist to 0 and announces it, which also replaces the stored list mode, so the
    // following menu call keeps 0.
    ilist = 3;
    datastatus4("", "", 0, "", "", 0, 0, nullptr, 0, 0, nullptr, nullptr, nullptr, 0, 0, nullptr, 0, 0, nullptr, 0, 0,
                ilist, kUnitConsole, 4);
    EXPECT_EQ(ilist, 0);
    EXPECT_NE(out().find(" INITIALIZING DATA STATUS DISPLAY\n ilist =     0\n"), std::string::npos);
    ilist = 3;
    keyboard("99\n");
    report(ilist, 2);
    EXPECT_EQ(ilist, 0);
}

// Each level drops lines from typestatus1's frame: level 1 adds the subroutine box, levels 0 and 2
// print the same frame, and from 3 up the lines are removed from the ends until level 8 prints
// nothing. Output is captured directly, and units_reset runs before and after so no other test
// inherits the capture.
TEST(typestatus1, LevelsFrameAndDropLines) {
    struct Case {
        int level;
        std::vector<std::string> want;  // first characters of each line
    } cases[] = {
        {1,
         {" @@@", " @ subroutine typestatus1", " @==", " SELECTED FAULT DATA TYPE", " ---", " Type name", " Type ID",
          " Type index", " Maximum", " @@@"}},
        {2, {" ---", " SELECTED FAULT DATA TYPE", " ---", " Type name", " Type ID", " Type index", " Maximum", " ---"}},
        {0, {" ---", " SELECTED FAULT DATA TYPE", " ---", " Type name", " Type ID", " Type index", " Maximum", " ---"}},
        {3, {" ---", " SELECTED FAULT DATA TYPE", " ---", " Type name", " Type ID", " Type index", " Maximum"}},
        {4, {" ---", " Type name", " Type ID", " Type index", " Maximum"}},
        {5, {" Type name", " Type ID", " Type index", " Maximum"}},
        {6, {" Type name", " Type ID", " Type index"}},
        {7, {" Type name"}},
        {8, {}},
    };
    units_reset();
    units_capture(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        typestatus1("SELECTED  ", " FAULT", "FAULT+SLIP  ", 100, 1, 10, kUnitConsole, c.level);
        std::vector<std::string> l = lines(units_take_output());
        ASSERT_EQ(l.size(), c.want.size());
        for (std::size_t i = 0; i < l.size(); ++i) EXPECT_EQ(l[i].substr(0, c.want[i].size()), c.want[i]);
        if (c.level == 2) {
            // The id is printed after a fixed label of 14 characters.
            EXPECT_EQ(l[4], " Type ID      : 100");
        }
    }
    units_reset();
}

// The fault type table, reduced: position 0 is the empty set.
class TypeSelectTest : public test::ConsoleTest {
  protected:
    // Position 0 holds EMPTY with id 0; the other four rows are the selectable types.
    void SetUp() override {
        ConsoleTest::SetUp();
        const char* names[] = {"EMPTY", "FAULT+SLIP", "FAULT", "FOCAL MECHANISM", "TREND PLUNGE"};
        const int ids[] = {0, 100, 101, 150, 200};
        for (int i = 0; i <= 4; ++i) {
            nametype(i) = names[i];
            idtype(i) = ids[i];
        }
    }
    Arr1<FText<25>, 11, 0> nametype;
    Arr1<int, 11, 0> idtype;
};

// With mode 1 a known id only sets the index, while the starting index of -5 is simply
// overwritten. An unknown id resets index and id to the first listed type, printing a box whose
// pause takes the queued Return.
TEST_F(TypeSelectTest, LookUpAndReset) {
    int index = -5, id = 150;
    typeselect1(index, id, "FAULT", nametype, idtype, 4, 25, 1, 1);
    EXPECT_EQ(out(), "");  // odd mode, known id: silent
    EXPECT_EQ(index, 3);

    keyboard("\n");
    id = 999;
    typeselect1(index, id, "FAULT", nametype, idtype, 4, 25, 1, 1);
    std::string o = out();
    EXPECT_EQ(index, 1);
    EXPECT_EQ(id, 100);
    EXPECT_NE(o.find(" FAULT data id =  999\n NO SUCH DATA TYPE AVALAIBLE\n ==> RESETTING TO:\n"
                     "  index =    1\n  id    =  100\n  name  = FAULT+SLIP               \n"),
              std::string::npos)
        << o;
}

TEST_F(TypeSelectTest, MenuSelectsByIdUntil99) {
    // 200 selects TREND PLUNGE, 555 is refused back to the menu, 0 selects EMPTY, and 99 leaves,
    // so the menu is drawn four times.
    keyboard("200\n555\n0\n99\n");
    int index = 0, id = 100;
    typeselect1(index, id, "FAULT", nametype, idtype, 4, 25, 1, 0);
    std::string o = out();
    EXPECT_EQ(index, 0);  // the empty type is selectable though not listed
    EXPECT_EQ(id, 0);
    EXPECT_EQ(count(o, "@ subroutine typeselect1"), 4);
    EXPECT_EQ(count(o, " SELECT DATA TYPE:"), 4);
    EXPECT_NE(o.find(" Name                     ID=command\n FAULT+SLIP......................100\n"), std::string::npos)
        << o;
    EXPECT_EQ(count(o, "EMPTY....."), 0);
    EXPECT_NE(o.find(" Type name    : TREND PLUNGE\n"), std::string::npos);
    EXPECT_NE(o.find(" UNKNOWN TYPE ID =  555\n ==> BACK TO MENU WITHOUT ACTION\n"), std::string::npos);
    EXPECT_EQ(count(o, "ERROR"), 0);

    keyboard("101\n99\n");
    // With level 2 off, the menu list and subroutine header are not printed, yet 101 still selects
    // FAULT at index 2.
    iocom.lwito(2) = false;  // as under a command file: only the head and the prompt
    typeselect1(index, id, "FAULT", nametype, idtype, 4, 25, 0, 0);
    o = out();
    EXPECT_EQ(id, 101);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(count(o, "SELECT DATA TYPE"), 0);
    EXPECT_EQ(count(o, "@ subroutine"), 0);
}

// A 25-character name fills the name field, so only one dot separates it from the id.
TEST_F(TypeSelectTest, LongNameKeepsOneDot) {
    nametype(2) = "A TYPE NAME OF 25 LETTERS";
    keyboard("99\n");
    int index = 0, id = 100;
    typeselect1(index, id, "FAULT", nametype.ptr(), idtype.ptr(), 4, 25, 0, 0);
    EXPECT_NE(out().find(" A TYPE NAME OF 25 LETTERS.......101\n"), std::string::npos);
}

// a is read as positions 5 to 8, so the first 3 found is at position 6. A missing value sets ier
// to 1 and index to the lower bound 5, and the empty range 5..4 also sets ier.
TEST(ival2ind1, FirstMatchOrTheLowerBound) {
    const int a[] = {7, 3, 9, 3};  // positions 5..8
    int index = 0, ier = 0;
    ival2ind1(index, 3, a, 5, 8, ier);
    EXPECT_EQ(index, 6);
    EXPECT_EQ(ier, 0);
    ival2ind1(index, 4, a, 5, 8, ier);
    EXPECT_EQ(index, 5);
    EXPECT_EQ(ier, 1);
    ival2ind1(index, 7, a, 5, 4, ier);
    EXPECT_EQ(ier, 1);
}

TEST(ordercol, ReordersColumnsAndLines) {
    // Each entry encodes its line and column, so a moved value shows where it came from.
    Arr2<float, 2, 3> t;  // t(i, j) = 10 i + j
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 3; ++j) t(i, j) = static_cast<float>(10 * i + j);
    float w[3];
    const int swap[] = {2, 1, 3};
    ASSERT_TRUE(ordercol(t.ptr(), w, swap, 2, 3, 1, 2));  // line 1 only, columns 1 and 2
    EXPECT_EQ(t(1, 1), 12.f);
    EXPECT_EQ(t(1, 2), 11.f);
    EXPECT_EQ(t(2, 1), 21.f);
    const int lines2[] = {2, 2};
    ASSERT_TRUE(orderline(t.ptr(), w, lines2, 2, 3, 2, 3));  // a repeated entry copies one line
    EXPECT_EQ(t(1, 3), 23.f);
    EXPECT_EQ(t(1, 1), 21.f);

    // The index 4 lies outside the 3 columns, so both calls must return false without touching t.
    const auto before = t.v;
    const int bad[] = {1, 4};
    EXPECT_FALSE(ordercol(t.ptr(), w, bad, 2, 3, 2, 2));
    EXPECT_FALSE(orderline(t.ptr(), w, bad, 2, 3, 2, 3));
    EXPECT_EQ(t.v, before);
}

}  // namespace
}  // namespace vok
