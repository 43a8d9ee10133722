/*
 * Tests fstype, the routine that sets the fault set's data type and lays out its variable and
 * column tables in the shared blocks fsblk1 and fsblk2. Its modes seen here are 5 (start-up), 1
 * (set a type), 3 (keep the data), 2 (keyboard dialog) and 11 (extend the data to type 200), plus
 * fs_col, which looks up a variable's column. Each FstypeTest starts from a fresh start-up layout.
 * The helpers write data straight into the blocks and then change the type, so each test checks
 * what the change keeps, clears or refuses. kFaultSet hands the same operations to the shared
 * type-rule checks.
 */
#include "faults/fstype.hpp"

#include <string>

#include "faults/blocks.hpp"
#include "support/console_fixture.hpp"
#include "support/type_rules.hpp"

namespace vok {
namespace {

using test::count;

class FstypeTest : public test::ConsoleTest {
  protected:
    // Resetting both blocks and running start-up gives every test the empty type-0 layout; the
    // out() call discards the start-up banner so later out() calls hold only the test's own
    // output.
    void SetUp() override {
        ConsoleTest::SetUp();
        fsblk1 = Fsblk1{};
        fsblk2 = Fsblk2{};
        int id = 0;
        fstype(id, 5);
        out();
    }
    // fstype takes the id by reference and may rewrite it, so this returns what fstype left: 0
    // after start-up or for an unknown id, and the current id for an unknown mode.
    static int set(int id, int mode = 1) {
        fstype(id, mode);
        return id;
    }
    // n data with recognisable values in every laid-out column.
    static void fill(int n) {
        // Each value 100*i+j encodes its row and column, so a kept value can be traced, e.g. row
        // 30 column 5 holds 3005; the first integer column gets the datum number.
        fsblk1.nfs = n;
        fsblk2.titlefs = "my title";
        fsblk2.filefs = "/some/long/path/to/faults.txt";
        for (int i = 1; i <= n; ++i) {
            for (int j = 1; j <= kMaxRColFs; ++j) fsblk1.rfs(i, j) = static_cast<float>(100 * i + j);
            fsblk1.ifs(i, 1) = i;
        }
    }
    static int current_id() { return fsblk1.idtypfs(fsblk1.itypfs); }
    // Requires a newline right after the text, so a line matches only when the output line ends
    // there.
    static bool has(const std::string& o, const std::string& line) { return o.find(line + "\n") != std::string::npos; }
};

// Ids that mode 1 accepts in the layout test; 200 is missing because it is reached through
// extension, and the dialog refuses it.
constexpr int kSettable[] = {0, 100, 110, 150, 300, 313, 320, 323, 400, 411};

// Callbacks and expected values for test::check_type_rules; unlike fill, the filling callback
// leaves the integer columns untouched.
const test::TypeSet kFaultSet{"FAULT",
                              [](int id, int mode) {
                                  fstype(id, mode);
                                  return id;
                              },
                              [](int n) {
                                  fsblk1.nfs = n;
                                  fsblk2.titlefs = "my title";
                                  fsblk2.filefs = "/some/long/path/to/faults.txt";
                                  for (int i = 1; i <= n; ++i)
                                      for (int j = 1; j <= kMaxRColFs; ++j)
                                          fsblk1.rfs(i, j) = static_cast<float>(100 * i + j);
                              },
                              [] { return fsblk1.nfs; },
                              [] { return std::string(fsblk2.titlefs.trimmed()); },
                              [] { return fsblk2.filefs; },
                              [](int i) { return fsblk1.rfs(i, 3); },
                              [] { return fsblk1.idtypfs(fsblk1.itypfs); },
                              300,
                              100,
                              200,
                              150,
                              200,
                              " INITIAL DATA TYPE = FAULT+SLIP+STRATI        ",
                              " FINAL   DATA TYPE = (ORIG+ROT)(FS)+STRATI    ",
                              {" FAULT data id =  999", " NO SUCH DATA TYPE AVALAIBLE", " ==> RESETTING TO:",
                               "  index =    0", "  id    =    0", "  name  = FAULT(NONE YET)          "},
                              999};

TEST_F(FstypeTest, StartUpLaysOutTheEmptySet) {
    fsblk1 = Fsblk1{};
    fsblk2 = Fsblk2{};
    // Start-up ignores the id asked for and leaves type 0 current.
    EXPECT_EQ(set(123, 5), 0);
    EXPECT_NE(out().find(" INITIALIZING FAULT DATA TYPE\n"), std::string::npos);
    const Fsblk1& b = fsblk1;
    EXPECT_EQ(b.itypfs, 0);
    EXPECT_EQ(b.ntypfs, 10);
    EXPECT_EQ(fsblk2.typfsnam(0), "FAULT(NONE YET)");
    // The type table holds 10 settable types after index 0, and index 10 holds id 411.
    EXPECT_EQ(b.idtypfs(10), 411);
    EXPECT_EQ(fsblk2.typfsnam(7), "CPS: CONJUGATE PLANES+SLI");  // cut to 25
    EXPECT_EQ(fsblk2.titlefs, "none");
    EXPECT_EQ(fsblk2.filefs, "none");
    EXPECT_EQ(b.nfs + b.nvarfs + b.nmultfs + b.iplanfs + b.nccfs, 0);
    for (int f = 1; f <= 4; ++f) EXPECT_FALSE(b.lfsflag(f)) << f;
}

// Whatever the type: counts add up, every variable lies inside the data
// columns of its kind (never in a work column), the real variables fill
// columns 1..nrcolfs in order, and each role index names the variable the
// role belongs to.
TEST_F(FstypeTest, EveryLayoutIsConsistent) {
    // Filling before every set shows that a change of layout empties the set: nfs must read 0
    // afterwards, including when type 0 is set again.
    for (int id : kSettable) {
        SCOPED_TRACE(id);
        fill(5);
        ASSERT_EQ(set(id), id);
        const Fsblk1& b = fsblk1;
        const auto name = [](int v) { return std::string(fsblk2.varfsnam(v).trimmed()); };
        EXPECT_EQ(current_id(), id);
        EXPECT_EQ(b.nfs, 0);
        EXPECT_EQ(b.nvarfs, b.nrcolfs + b.nicolfs + b.nccolfs);
        EXPECT_LE(b.nrcolfs, 9);
        for (int v = 1; v <= b.nvarfs; ++v) {
            const int kind = b.ivafstype(v), col = b.jfsacol(v);
            // Real variables come first and map one to one onto real columns; integer and
            // character variables each sit in column 1 of their own kind.
            if (v <= b.nrcolfs) {
                EXPECT_EQ(kind, 1) << v;
                EXPECT_EQ(col, v) << v;
            } else {
                EXPECT_TRUE(kind == 2 || kind == 3) << v;
                EXPECT_EQ(col, 1) << v;
            }
        }
        if (id == 0) {
            EXPECT_EQ(b.nvarfs + b.nmultfs + b.iplanfs, 0);
            continue;
        }
        EXPECT_EQ(b.iplanfs, 1);
        // Ids from 300 to 399 carry two planes; the others carry one.
        EXPECT_EQ(b.nmultfs, id >= 300 && id < 400 ? 2 : 1);
        EXPECT_TRUE(b.lfsflag(2));
        // Flag 1 marks a rake: types 400 and up are planes alone, so only lower ids lay out rake
        // variables.
        EXPECT_EQ(b.lfsflag(1), id < 400);
        EXPECT_EQ(b.ivafstype(b.ividfs), 2);
        EXPECT_TRUE(name(b.ividfs).ends_with(" id")) << name(b.ividfs);
        // A label column exists exactly when there are two planes.
        EXPECT_EQ(b.nccolfs == 1, b.nmultfs == 2);
        if (b.nccolfs == 1) {
            EXPECT_EQ(b.ivafstype(b.ivlabfs), 3);
            EXPECT_EQ(name(b.ivlabfs), "label");
        }
        for (int p = 1; p <= b.nmultfs; ++p) {
            const std::string sfx = b.nmultfs == 2 ? "_" + std::to_string(p) : "";
            EXPECT_EQ(name(b.ivazi(p)), "strike" + sfx);
            EXPECT_EQ(name(b.ivdip(p)), "dip" + sfx);
            if (b.lfsflag(1)) {
                EXPECT_EQ(name(b.ivrak(p)), "rake" + sfx);
            }
        }
        for (int c = 1; c <= b.nccfs; ++c) EXPECT_EQ(b.ivafstype(b.ivccfs(c)), 1);
        if (b.lfsflag(3)) {
            EXPECT_EQ(name(b.ivazst), "strike_str");
            EXPECT_EQ(name(b.ivdipst), "dip_strati");
        }
        if (b.lfsflag(4)) {
            EXPECT_EQ(name(b.ivrkrg), "rake_range");
        }
    }
}

TEST_F(FstypeTest, RepresentativeLayouts) {
    set(313);
    const Fsblk1& b = fsblk1;
    EXPECT_EQ(b.nvarfs, 11);
    EXPECT_EQ(b.nccfs, 3);
    // For 313 the three coordinates take real columns 1 to 3, so the second plane's strike lands
    // in column 7 after the first plane's three angles.
    EXPECT_EQ(b.jfsacol(b.ivazi(2)), 7);
    EXPECT_EQ(b.jfsacol(b.ivccfs(3)), 3);
    EXPECT_EQ(fsblk2.varfsnam(b.ivccfs(1)), "X Coordina");
    EXPECT_EQ(b.ividfs, 10);
    EXPECT_EQ(b.ivlabfs, 11);
    EXPECT_EQ(fsblk2.varfsnam(10), "fps id");
    EXPECT_EQ(fsblk2.fsfsnam(2), "2nd nodal plane");

    set(320);
    EXPECT_EQ(fsblk2.varfsnam(7), "cps id");
    EXPECT_EQ(fsblk2.fsfsnam(1), "1st conjugate plane");

    set(411);
    EXPECT_EQ(b.nccfs, 1);
    EXPECT_EQ(b.ivccfs(1), 3);
    EXPECT_EQ(b.ividfs, 4);
    EXPECT_EQ(fsblk2.fsfsnam(1), "input fault data");
    EXPECT_EQ(b.nrcolfs, 3);

    set(110);
    EXPECT_EQ(b.ivrkrg, 4);
    EXPECT_EQ(b.ividfs, 5);
    EXPECT_TRUE(b.lfsflag(4));
    EXPECT_EQ(fsblk2.fsfsnam(1), "input fault & slip data");
}

TEST_F(FstypeTest, NoFlagSurvivesAChangeOfType) {
    struct Case {
        int from, to;
    };
    // Each pair goes from a type that sets flag 3 or 4 or coordinates to one that does not, so any
    // leftover would show.
    for (Case c : {Case{110, 0}, Case{110, 100}, Case{150, 400}, Case{313, 411}, Case{300, 0}}) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        set(c.from);
        set(c.to);
        const Fsblk1& b = fsblk1;
        EXPECT_EQ(b.lfsflag(1), c.to != 0 && c.to < 400);
        EXPECT_EQ(b.lfsflag(2), c.to != 0);
        EXPECT_FALSE(b.lfsflag(3));
        EXPECT_FALSE(b.lfsflag(4));
        EXPECT_EQ(b.nccfs, c.to == 411 ? 1 : 0);
    }
}

TEST_F(FstypeTest, NoTableRowSurvivesAboveTheNewCounts) {
    for (int to : {0, 100, 400}) {
        SCOPED_TRACE(to);
        set(313);
        // A column name and count planted above every new layout must be cleared by the change.
        fsblk2.rfscolnam(9) = "old";
        fsblk1.nrfscolnam = 9;
        set(to);
        const Fsblk1& b = fsblk1;
        for (int v = b.nvarfs + 1; v <= kMaxVarFs; ++v) {
            EXPECT_TRUE(fsblk2.varfsnam(v).blank()) << v;
            EXPECT_EQ(b.ivafstype(v), 0) << v;
            EXPECT_EQ(b.jfsacol(v), 0) << v;
        }
        for (int j = b.nrcolfs + 1; j <= kMaxRColFs; ++j) EXPECT_TRUE(fsblk2.rfscolnam(j).blank()) << j;
        EXPECT_LE(b.nrfscolnam, b.nrcolfs);
        if (to == 0) {
            EXPECT_TRUE(fsblk2.cfscolnam(1).blank());
        }
    }
}

TEST_F(FstypeTest, SharedTypeRules) {
    // Keyboard answers for the shared checks go through units_script on the keyboard unit.
    test::check_type_rules(
        kFaultSet, [this] { return out(); }, [](std::string k) { units_script(kUnitKeyboard, std::move(k)); });
}

TEST_F(FstypeTest, ModeThreeKeepsTheDataAndANewTypeItsLayout) {
    set(300);
    fill(50);
    // Setting the current type again keeps the title, while mode 3 keeps the data count, and a
    // different type still lays out its own 4 variables.
    EXPECT_EQ(set(300), 300);
    EXPECT_EQ(fsblk2.titlefs, "my title");
    set(300, 3);
    EXPECT_EQ(fsblk1.nfs, 50);
    EXPECT_EQ(set(100), 100);
    EXPECT_EQ(fsblk1.nvarfs, 4);
}

TEST_F(FstypeTest, TypeZeroIsLaidOutAgainEachTime) {
    fill(3);
    // A stale variable count must not make type 0 skip its layout.
    fsblk1.nvarfs = 2;
    set(0);
    EXPECT_EQ(fsblk1.nvarfs, 0);
}

TEST_F(FstypeTest, ExtensionKeepsTheDataAndAddsTheRotatedPlane) {
    set(150);
    fill(30);
    // Extension from 150 keeps all data and the title, moves the id to variable 6 (integer column
    // 1) and appends three rotated angles as variables 7 to 9 in real columns 6 to 8, making plane
    // 2 the current plane; it prints nothing.
    EXPECT_EQ(set(200, 11), 200);
    const Fsblk1& b = fsblk1;
    EXPECT_EQ(current_id(), 200);
    EXPECT_EQ(b.nfs, 30);
    EXPECT_EQ(fsblk2.titlefs, "my title");
    EXPECT_EQ(fsblk2.filefs, "/some/long/path/to/faults.txt");
    EXPECT_EQ(b.rfs(30, 5), 3005.0f);
    EXPECT_EQ(b.ifs(30, 1), 30);
    EXPECT_EQ(b.nvarfs, 9);
    EXPECT_EQ(b.nrcolfs, 8);
    EXPECT_EQ(b.nmultfs, 2);
    EXPECT_EQ(b.iplanfs, 2);
    EXPECT_EQ(b.ividfs, 6);
    EXPECT_EQ(b.jfsacol(6), 1);
    EXPECT_EQ(b.ivafstype(6), 2);
    const char* names[] = {"strike_rot", "dip_rotate", "rake_rotat"};
    const int roles[] = {b.ivazi(2), b.ivdip(2), b.ivrak(2)};
    for (int r = 0; r < 3; ++r) {
        const int v = 7 + r;
        EXPECT_EQ(roles[r], v);
        EXPECT_EQ(b.ivafstype(v), 1);
        EXPECT_EQ(b.jfsacol(v), v - 1);
        EXPECT_EQ(fsblk2.varfsnam(v), names[r]);
        EXPECT_EQ(fsblk2.rfscolnam(v - 1), names[r]);
    }
    EXPECT_EQ(fsblk2.fsfsnam(2), "rotated fault & slip data");
    EXPECT_TRUE(b.lfsflag(1) && b.lfsflag(2) && b.lfsflag(3));
    EXPECT_FALSE(b.lfsflag(4));
    EXPECT_EQ(out(), "");
}

TEST_F(FstypeTest, ExtensionRefusedLeavesTheSet) {
    struct Case {
        int current, asked;
    };
    // 150 cannot be extended to 100, and 100 cannot be extended to 200; the asked id is returned
    // but the type, data and plane count stay.
    for (Case c : {Case{150, 100}, Case{100, 200}}) {
        SCOPED_TRACE(c.asked);
        set(c.current);
        fill(7);
        EXPECT_EQ(set(c.asked, 11), c.asked);
        EXPECT_EQ(current_id(), c.current);
        EXPECT_EQ(fsblk1.nfs, 7);
        EXPECT_EQ(fsblk1.nmultfs, 1);
        const std::string o = out();
        EXPECT_TRUE(has(o, " DATA EXTENSION FAILURE:")) << o;
        EXPECT_TRUE(has(o, " ===> NO ACTION"));
    }
    // Extending twice: the second call finds 200 current and refuses.
    set(150);
    set(200, 11);
    out();
    set(200, 11);
    const std::string o = out();
    // The second extension reports 200 as the initial type and leaves the 9 variables as they
    // were.
    EXPECT_TRUE(has(o, " INITIAL DATA TYPE = (ORIG+ROT)(FS)+STRATI    ")) << o;
    EXPECT_EQ(fsblk1.nvarfs, 9);
}

TEST_F(FstypeTest, ExtensionToAnUnknownIdIsRefused) {
    // Reported, then the extension to type 0 fails.
    set(150);
    fill(4);
    out();
    // The unknown id is reported and reset to 0, and the extension to 0 then fails, which makes 2
    // errors while type 150 and its data stay.
    EXPECT_EQ(set(-7, 11), 0);
    EXPECT_EQ(current_id(), 150);
    EXPECT_EQ(fsblk1.nfs, 4);
    const std::string o2 = out();
    EXPECT_EQ(count(o2, "ERROR"), 2);
    EXPECT_TRUE(has(o2, " FINAL   DATA TYPE = FAULT(NONE YET)          ")) << o2;
}

TEST_F(FstypeTest, UnknownModeChangesNothing) {
    set(313);
    fill(2);
    // Mode 7 returns the current id, prints nothing and keeps the data.
    EXPECT_EQ(set(100, 7), 313);
    EXPECT_EQ(fsblk1.nfs, 2);
    EXPECT_EQ(out(), "");
}

TEST_F(FstypeTest, DialogRefusesTheRotatedTypeLikeADirectCall) {
    set(150);
    fill(3);
    // The dialog is answered with 200, which it refuses, then 99, which leaves it.
    keyboard("200\n99\n");
    set(0, 2);
    EXPECT_EQ(current_id(), 150);
    EXPECT_EQ(fsblk1.nfs, 3);
    EXPECT_NE(out().find(" CANNOT SET THIS TYPE\n"), std::string::npos);
}

TEST_F(FstypeTest, ColumnLookupRefusesWhatTheTypeDoesNotLayOut) {
    ASSERT_EQ(set(313), 313);  // strike, dip, rake of two planes, x, y, z, id
    const Fsblk1& b = fsblk1;
    EXPECT_EQ(fs_col(b.ivazi(1), 1), b.jfsacol(b.ivazi(1)));
    EXPECT_EQ(fs_col(b.ividfs, 2), 1);
    // fs_col returns 0 when the kind asked does not match the variable's kind or the index lies
    // outside 1..nvarfs.
    EXPECT_EQ(fs_col(b.ivazi(1), 2), 0);  // a real variable asked as an integer
    for (int iv : {0, -1, b.nvarfs + 1, kMaxVarFs + 1}) EXPECT_EQ(fs_col(iv, 1), 0) << iv;
    ASSERT_EQ(set(0), 0);
    EXPECT_EQ(fs_col(1, 1), 0);  // type 0 lays out nothing
}

TEST(Fsblk1, FramesRunContiguouslyPerPlane) {
    static Fsblk1 b;
    // Frames are indexed first index fastest: 9 floats per datum, planes kMaxFs frames apart, and
    // element (3,2) at offset 2 + 3*1 = 5.
    EXPECT_EQ(b.egfs.ptr(1, 1, 2, 1) - b.egfs.ptr(), 9);
    EXPECT_EQ(b.egfs.ptr(1, 1, 1, 2) - b.egfs.ptr(), 9 * kMaxFs);
    EXPECT_EQ(&b.egfs(3, 2, 1, 1) - b.egfs.ptr(), 5);
}

}  // namespace
}  // namespace vok
