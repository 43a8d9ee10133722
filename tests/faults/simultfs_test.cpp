// The active plane: its table, its menu and the check of a caller's plane.
#include "faults/simultfs.hpp"

#include <string>

#include "faults/blocks.hpp"
#include "faults/fstype.hpp"
#include "reading_fixture.hpp"

namespace vok {
namespace {

using test::count;

// Each test picks its data type by id through fstype with second argument 1; the expected tables
// show one plane for type 100, two for 300 and 313, and none for 0.
class SimultfsTest : public test::FaultSetTest {
  protected:
    static void set_type(int id) { fstype(id, 1); }
};

// Mode 10 prints the table and reads nothing; the caller's iplan of 0 is overwritten with the
// stored plane 2 with no range message, since the output is exactly the table.
TEST_F(SimultfsTest, TableOnlyShowsTheActivePlaneAndReturns) {
    set_type(300);
    fsblk1.iplanfs = 2;
    out();
    int iplan = 0;
    simultfs(iplan, 10);
    const std::string o = out();
    EXPECT_EQ(o,
              " -------------------------------------------\n"
              " DOUBLE FAULT PLANE PER DATA\n"
              " -------------------------------------------\n"
              " nb of available planes:   2\n"
              " index name                      active?\n"
              "   1   1st nodal plane           NO \n"
              "   2   2nd nodal plane           YES\n"
              " -------------------------------------------\n");
    EXPECT_EQ(iplan, 2);
    EXPECT_EQ(fsblk1.iplanfs, 2);
}

TEST_F(SimultfsTest, MenuChangesThePlaneOnLeaving) {
    set_type(313);
    out();
    int iplan = 0;
    keyboard("100\n2\n99\n");
    simultfs(iplan, 2);
    const std::string o = out();
    EXPECT_EQ(iplan, 2);
    EXPECT_EQ(fsblk1.iplanfs, 2);
    // The menu is shown once before the change and once after it, so its change line appears
    // twice.
    EXPECT_EQ(count(o, "CHANGE ACTIVE PLANE ..........100"), 2);
    EXPECT_NE(o.find("   2   2nd nodal plane           YES\n"), std::string::npos) << o;

    // One plane: only 1 is accepted.
    set_type(100);
    // Type 100 has one plane, so the answer 2 is refused and the question is asked again; 1 is
    // accepted, then 99 leaves.
    keyboard("100\n2\n1\n99\n");
    simultfs(iplan, 2);
    EXPECT_EQ(fsblk1.iplanfs, 1);
    EXPECT_NE(out().find(" SINGLE FAULT PLANE PER DATA\n"), std::string::npos);
}

// Mode 1 brings the caller's plane into 1 to the number of planes, printing the bound crossed and
// the reset value: 3 under type 300 goes to its max 2, 0 goes to the min 1, type 0 with no plane
// resets 1 to 0, and an in-range 1 under type 100 prints nothing.
TEST_F(SimultfsTest, CallersPlaneIsBroughtIntoRange) {
    struct Case {
        int id, iplan, mode;
        const char* bound;
        int want;
    } cases[] = {
        {300, 3, 1, " max =   2\n", 2},
        {300, 0, 1, " min = 1\n", 1},
        {0, 1, 1, " max =   0\n", 0},
        {100, 1, 1, nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id * 10 + c.iplan);
        set_type(c.id);
        out();
        int iplan = c.iplan;
        simultfs(iplan, c.mode);
        const std::string o = out();
        EXPECT_EQ(iplan, c.want);
        EXPECT_EQ(fsblk1.iplanfs, c.want);
        if (c.bound) {
            // The requested plane is printed right-aligned in four columns, so a single digit gets
            // three leading spaces.
            EXPECT_NE(o.find(" trying to set active plane =" + std::string(c.iplan < 10 ? "   " : "  ") +
                             std::to_string(c.iplan) + "\n" + c.bound),
                      std::string::npos)
                << o;
            EXPECT_NE(o.find(" ===> RESET active plane =   " + std::to_string(c.want) + "\n"), std::string::npos);
        } else {
            EXPECT_EQ(o, "");
        }
    }
    // Mode 0 checks, then shows the menu.
    set_type(300);
    int iplan = 3;
    keyboard("99\n");
    simultfs(iplan, 0);
    const std::string o = out();
    EXPECT_NE(o.find(" max =   2\n"), std::string::npos);
    EXPECT_NE(o.find("CHANGE ACTIVE PLANE"), std::string::npos);
}

// Mode 5 is start-up: it sets the plane to 1 whatever the caller passed and writes that back into
// iplan.
TEST_F(SimultfsTest, StartUpModesAndAnEmptySet) {
    int iplan = 2;
    simultfs(iplan, 5);
    EXPECT_NE(out().find(" INITIALIZING ACTIVE PLANE TO:   1\n"), std::string::npos);
    EXPECT_EQ(fsblk1.iplanfs, 1);
    EXPECT_EQ(iplan, 1);
    // The empty set has no plane to choose: the change is refused.
    fsblk1.iplanfs = 0;
    keyboard("100\n99\n");
    simultfs(iplan, 2);
    const std::string o = out();
    EXPECT_NE(o.find("UNEXPECTED NB OF FAULT PLANE PER DATA"), std::string::npos);
    EXPECT_NE(o.find(" NO FAULT PLANE TO CHOOSE\n"), std::string::npos);
    EXPECT_EQ(fsblk1.iplanfs, 0);
}

}  // namespace
}  // namespace vok
