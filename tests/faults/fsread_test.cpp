// Main command 100 on fixture files: every column type and format, the
// completion, the menu answers and the failures that empty the set.
#include "faults/fsread.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "console/runinfo.hpp"
#include "faults/blocks.hpp"
#include "faults/fscomplete.hpp"
#include "faults/fstype.hpp"
#include "math/angles.hpp"
#include "math/euler.hpp"
#include "reading_fixture.hpp"

namespace vok {
namespace {

using test::count;

std::string fixture(const std::string& name) {
    return std::string(VOK_FIXTURES) + "/faults/" + name;
}

// Answers that read file through the column reader: the file name, leave the
// header set-up and the correspondence as they are, confirm the reading.
std::string column_read(const std::string& file) {
    return "1000\n" + fixture(file) + "\n99\n99\n\n";
}

// Answers that choose type id and format fmt in the reading menu.
std::string choose(int id, int fmt) {
    return "100\n" + std::to_string(id) + "\n99\n" + std::to_string(fmt) + "\n";
}

bool is_coordinate(int v) {
    for (int k = 1; k <= fsblk1.nccfs; ++k)
        if (fsblk1.ivccfs(k) == v) return true;
    return false;
}

// Value of real variable v of datum i as the file gave it: degrees for angles.
float value(int i, int v) {
    const float x = fsblk1.rfs(i, fsblk1.jfsacol(v));
    return is_coordinate(v) ? x : deg(x);
}

class FsreadTest : public test::FaultSetTest {
  protected:
    void SetUp() override {
        FaultSetTest::SetUp();
        fiocom = Fiocom{};
        fsread0(5);
        out();
    }
    // Runs the command on the answers (the last one must leave it).
    std::string run(const std::string& answers) {
        keyboard(answers);
        fsread0(0);
        return out();
    }
};

TEST_F(FsreadTest, StartUpSetsTheFirstFormat) {
    fsblk1.nfmtfs = fsblk1.ifmtfs = 7;
    fsread0(5);
    EXPECT_NE(out().find(" INITIALIZING FAULT DATA INPUT\n"), std::string::npos);
    EXPECT_EQ(fsblk1.nfmtfs, 1);
    EXPECT_EQ(fsblk1.ifmtfs, 1);
}

struct ColumnCase {
    int id, fmt;
    const char* file;
    int n;
    std::vector<float> first, last;   // real variables of datum 1 and datum n
    std::vector<std::string> labels;  // two planes: the file's labels, or none when the data numbers are added
};

TEST_F(FsreadTest, ReadsEveryColumnTypeAndFormat) {
    const ColumnCase cases[] = {
        {100, 1, "t100.txt", 4, {0, 60, -90}, {200, 80, 180}, {}},
        {110, 1, "t110.txt", 2, {100, 50, 30, 20}, {280, 70, -150, 10}, {}},
        {150, 1, "t150.txt", 6, {0, 60, -90, 0, 30}, {0, 30, 45, 0, 30}, {}},
        {300, 1, "t300.txt", 2, {30, 60, -90, 210, 30, -90}, {350, 45, -170, 10, 50, 20}, {"ev a", "ev b"}},
        {300, 2, "t300_one.txt", 3, {0, 90, 0, 90, 90, 180}, {30, 60, -90, 210, 30, -90}, {}},
        {313, 1, "t313.txt", 1, {5.25f, 43.125f, 12, 30, 60, -90, 210, 30, -90}, {}, {"ev a"}},
        {313, 2, "t313_one.txt", 1, {5.25f, 43.125f, 12, 30, 60, -90, 210, 30, -90}, {}, {}},
        {320, 1, "t300.txt", 2, {30, 60, -90, 210, 30, -90}, {350, 45, -170, 10, 50, 20}, {"ev a", "ev b"}},
        {323, 1, "t313.txt", 1, {5.25f, 43.125f, 12, 30, 60, -90, 210, 30, -90}, {}, {"ev a"}},
        {400, 1, "t400.txt", 2, {10, 40}, {200, -10}, {}},
        {400, 2, "t400_dipdir.txt", 2, {30, 30}, {280, 45}, {}},
        {411, 1, "t411.txt", 1, {45, 100, 1.5f}, {}, {}},
        {411, 2, "t411_dipdir.txt", 1, {45, 60, 250.5f}, {}, {}},
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + "/" + std::to_string(c.fmt) + " " + c.file);
        fsblk1.egfs.fill(99.f);
        const std::string o = run(choose(c.id, c.fmt) + column_read(c.file) + "99\n");
        const Fsblk1& b = fsblk1;
        ASSERT_EQ(current_id(), c.id) << o;
        ASSERT_EQ(b.nfs, c.n) << o;
        ASSERT_EQ(static_cast<int>(c.first.size()), b.nrcolfs);
        for (int v = 1; v <= b.nrcolfs; ++v) {
            EXPECT_NEAR(value(1, v), c.first[v - 1], 2e-4f) << "variable " << v;
            if (!c.last.empty()) {
                EXPECT_NEAR(value(c.n, v), c.last[v - 1], 2e-4f) << "variable " << v;
            }
        }
        for (int i = 1; i <= c.n; ++i) {
            EXPECT_EQ(b.ifs(i, b.jfsacol(b.ividfs)), i);
            for (int p = 1; p <= b.nmultfs; ++p) {
                // Stored ranges, and a frame that matches the stored angles.
                const float strike = b.rfs(i, b.jfsacol(b.ivazi(p)));
                const float dip = b.rfs(i, b.jfsacol(b.ivdip(p)));
                const float mrake = b.lfsflag(1) ? -b.rfs(i, b.jfsacol(b.ivrak(p))) : 0.f;
                EXPECT_GE(strike, 0.f);
                EXPECT_LT(strike, anglerad.pi2pr);
                EXPECT_GE(mrake, -anglerad.pir);
                EXPECT_LT(mrake, anglerad.pir);
                Mat3 want;
                eu2se123(want.ptr(), &strike, &dip, &mrake, 1, 1);
                for (int k = 1; k <= 3; ++k)
                    for (int j = 1; j <= 3; ++j) EXPECT_NEAR(b.egfs(k, j, i, p), want(k, j), 1e-5f);
            }
        }
        EXPECT_EQ(fsblk2.ifscolnam(b.jfsacol(b.ividfs)), "added id");
        if (b.nmultfs == 2) {
            EXPECT_EQ(fsblk2.cfscolnam(1), c.labels.empty() ? "added labe" : "label");
            for (int i = 1; i <= c.n; ++i)
                EXPECT_EQ(fsblk2.cfs(i, 1), c.labels.empty() ? std::to_string(i) : c.labels[i - 1]);
        }
        EXPECT_EQ(fsblk2.filefs, fixture(c.file));
        EXPECT_EQ(fiocom.infilenam(1), fixture(c.file));
        EXPECT_NE(o.find(" Creating ID number\n"), std::string::npos);
        EXPECT_EQ(count(o, "INPUT FILE HAS NOT BEEN READ"), 0);
    }
}

TEST_F(FsreadTest, ReducesAnglesAsReadThenConvertsThemOnly) {
    const std::string o = run(column_read("t100.txt") + "99\n");
    // strike 360 -> 0, -30 -> 330; rake 190 -> -170, -180 -> 180, 180 stays.
    const float want[4][3] = {{0, 60, -90}, {330, 45, -170}, {10, 30, 180}, {200, 80, 180}};
    for (int i = 1; i <= 4; ++i)
        for (int v = 1; v <= 3; ++v) EXPECT_NEAR(value(i, v), want[i - 1][v - 1], 2e-4f) << i << "," << v;
    EXPECT_EQ(fsblk2.titlefs, "Striated faults of the test quarry");
    EXPECT_EQ(fsblk1.nrfscolnam, 3);  // the slip azimuth and plunge are not read
    EXPECT_NE(o.find(" Normalizing strike, dip, rake\n"
                     " strike, dip, rake -> radians\n"
                     " Building EG: strike,dip,-rake -> EG\n"
                     " Creating ID number\n"),
              std::string::npos)
        << o;
}

TEST_F(FsreadTest, PlaneOnlyDataGetFramesWithRakeZero) {
    const std::string o = run(choose(400, 1) + column_read("t400.txt") + "99\n");
    EXPECT_NE(o.find(" Normalizing strike, dip\n strike, dip, rake -> radians\n"), std::string::npos) << o;
    EXPECT_NEAR(fsblk1.egfs(3, 3, 1, 1), std::cos(rad(40.f)), 1e-6f);  // normal of dip 40
    EXPECT_NEAR(fsblk1.egfs(3, 1, 1, 1), 0.f, 1e-6f);                  // slip along the strike
    // A dip outside [0, 90] is kept as read.
    EXPECT_NEAR(deg(fsblk1.rfs(2, 2)), -10.f, 1e-4f);
}

TEST_F(FsreadTest, OneNodalPlaneFilesGetTheSecondFromTheFrame) {
    const std::string o = run(choose(300, 2) + column_read("t300_one.txt") + "99\n");
    ASSERT_EQ(fsblk1.nfs, 3) << o;
    EXPECT_EQ(count(o, "Vertical"), 0) << o;
    EXPECT_NE(o.find(" Normalizing 1st nodal plane angles\n 1st plane strike,dip,rake -> radians\n"
                     " Computing EG matrix\n Computing 2nd nodal plane\n"
                     " Normalizing 2nd nodal plane angles\n"),
              std::string::npos)
        << o;
    EXPECT_EQ(fsblk2.rfscolnam(4), "strike.2");
    EXPECT_EQ(fsblk2.rfscolnam(5), "dip.2");
    EXPECT_EQ(fsblk2.rfscolnam(6), "rak.2");
    // Vertical plane slipping north: the second plane's normal is that slip.
    for (int k = 1; k <= 3; ++k) EXPECT_NEAR(fsblk1.egfs(k, 3, 1, 2), fsblk1.egfs(k, 1, 1, 1), 1e-6f);
    // Vertical slip: a horizontal second plane, rake minus the azimuth (90) of its slip.
    EXPECT_NEAR(value(2, 4), 0.f, 1e-4f);
    EXPECT_NEAR(value(2, 5), 0.f, 1e-4f);
    EXPECT_NEAR(value(2, 6), -90.f, 1e-3f);
}

TEST_F(FsreadTest, AFailedOrCancelledReadEmptiesTheSet) {
    struct Case {
        const char* what;
        std::string answers;
        const char* seen;
    } cases[] = {
        // The record "40 fifty 60" stops the column reader; the user leaves.
        {"bad record", "1000\n" + fixture("bad_record.txt") + "\n99\n99\n\n99\n", "WHILE READING DATA"},
        {"cancelled", "1000\n" + fixture("t100.txt") + "\n99\n99\n99\n", "EXITING WITHOUT READING DATA FILE"},
        {"no file", "1000\n" + fixture("missing.txt") + "\n", "COULD NOT OPEN FILE"},
        {"no reader", "2\n1000\n", "WITH THIS FORMAT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run(column_read("t100.txt") + "99\n");
        ASSERT_EQ(fsblk1.nfs, 4);
        const std::string o = run(c.answers + "99\n");
        EXPECT_NE(o.find(c.seen), std::string::npos) << o;
        EXPECT_NE(o.find(" INPUT FILE HAS NOT BEEN READ\n ====> DATA RESET TO NONE\n"), std::string::npos);
        EXPECT_EQ(current_id(), 0);
        EXPECT_EQ(fsblk1.nfs, 0);
        EXPECT_EQ(fsblk2.filefs, "none");
        fsblk1.ifmtfs = 1;
    }
}

TEST_F(FsreadTest, FormatWithoutReaderShowsTheTypeAndFormat) {
    const std::string o = run("2\n1000\n99\n");
    EXPECT_NE(o.find(" CANNOT READ FAULT DATA TYPE\n"), std::string::npos) << o;
    EXPECT_NE(o.find(" format    = not yet available"), std::string::npos);
    EXPECT_NE(o.find(" WITH THIS FORMAT\n"), std::string::npos);
}

TEST_F(FsreadTest, MenuAnswers) {
    // Unknown answers change nothing; the menu comes back after each.
    std::string o = run("0\n6\n999\n99\n");
    EXPECT_EQ(count(o, " UNKNOWN ANSWER !\n ==> BACK TO MENU WITHOUT ACTION\n"), 3);
    EXPECT_EQ(current_id(), 0);
    EXPECT_EQ(count(o, " TYPE+FORMAT OK => READ FILE ...1000\n"), 4);
    EXPECT_NE(o.find(" Format name  : A&R: strike,dip,rake"), std::string::npos);
    EXPECT_NE(o.find(" Format index :      1\n"), std::string::npos);
    EXPECT_NE(o.find(" Currently stored      0 data\n"), std::string::npos);
    EXPECT_NE(o.find(" Can read at most    800 data\n"), std::string::npos);
    EXPECT_NE(o.find(" not yet available             ... 2\n"), std::string::npos);
    EXPECT_NE(o.find(" Dip_dir,Trend,Plunge          ... 5\n"), std::string::npos);

    // A format index beyond the new type's list falls back to 1; a 33-character
    // name is held in 30.
    o = run(choose(313, 6) + "100\n110\n99\n99\n");
    EXPECT_EQ(fsblk1.ifmtfs, 1);
    EXPECT_EQ(fsblk1.nfmtfs, 1);
    EXPECT_EQ(fsblk2.fmtfsnam(1), "A&R: strike,dip,rake,rake_erro");
    EXPECT_NE(o.find(" HASH                          ... 6\n"), std::string::npos);

    // Below output level 2 only the head and the prompt.
    iocom.lwito(2) = false;
    o = run("99\n");
    EXPECT_EQ(count(o, "Change format"), 0);
    EXPECT_NE(o.find("subroutine fsread"), std::string::npos);
    EXPECT_NE(o.find("Enter command"), std::string::npos);
}

TEST_F(FsreadTest, ReadingPromptIsTheTypeNameCutTo35) {
    struct Case {
        int id;
        const char* prompt;
    } cases[] = {
        {100, "FAULT+SLIP data input"},
        {300, "FPS: FAULT PLANE SOLUTION data inpu"},
        {320, "CPS: CONJUGATE PLANES+SLI data inpu"},  // the stored name has 25 characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string o = run(choose(c.id, 1) + "1000\n" + fixture("missing.txt") + "\n99\n");
        EXPECT_NE(o.find(std::string(" OPENING ") + c.prompt + " FILE\n"), std::string::npos) << o;
    }
}

TEST_F(FsreadTest, UnreadableTypeAsksForAnotherOrLeaves) {
    run(choose(150, 1) + column_read("t150.txt") + "99\n");
    int id = 200;
    fstype(id, 11);
    ASSERT_EQ(current_id(), 200);
    // Leaving the type menu without a readable type leaves the command.
    std::string o = run("99\n");
    EXPECT_NE(o.find(" CANNOT READ FAULT DATA TYPE\n"), std::string::npos) << o;
    EXPECT_NE(o.find(" ===> CHANGE DATA TYPE TO READ\n"), std::string::npos);
    EXPECT_EQ(count(o, "TYPE+FORMAT OK"), 0);
    EXPECT_EQ(fsblk1.nfs, 6);  // the set is not touched
    // Choosing a readable type goes on to the reading menu.
    o = run("100\n99\n99\n");
    EXPECT_EQ(count(o, "TYPE+FORMAT OK"), 1);
    EXPECT_EQ(current_id(), 200);
}

TEST_F(FsreadTest, SameTypeRereadReplacesTheData) {
    run(column_read("t100.txt") + "99\n");
    fsblk1.rfs(4, 1) = 1.25f;
    run(column_read("t110.txt") + "99\n");  // same type 100: 110's first three columns
    EXPECT_EQ(fsblk1.nfs, 2);
    EXPECT_NEAR(value(1, 3), 30.f, 1e-4f);
    EXPECT_EQ(fsblk2.titlefs, "Striated faults with rake range");
    EXPECT_EQ(fsblk1.rfs(4, 1), 1.25f);  // rows beyond the count are not read again
}

TEST_F(FsreadTest, CompletionOfRadiansAndOfAnEmptyRead) {
    int id = 100;
    fstype(id, 1);
    fsblk1.nfs = 1;
    fsblk1.rfs(1, 1) = -0.5f;
    fsblk1.rfs(1, 2) = 1.f;
    fsblk1.rfs(1, 3) = 4.f;
    fs_complete(FsReadSwitches{false, false, false});
    std::string o = out();
    EXPECT_NEAR(fsblk1.rfs(1, 1), anglerad.pi2pr - 0.5f, 1e-6f);
    EXPECT_NEAR(fsblk1.rfs(1, 3), 4.f - anglerad.pi2pr, 1e-6f);
    EXPECT_EQ(count(o, "radians"), 0);
    EXPECT_EQ(count(o, "Creating ID"), 0);

    fsblk1.nfs = 0;
    fsblk2.ifscolnam(1) = "x";
    fs_complete(FsReadSwitches{});
    o = out();
    EXPECT_NE(o.find(" Creating ID number\n"), std::string::npos);
    EXPECT_EQ(fsblk2.ifscolnam(1), "added id");

    // A strike just below 0 does not round up to the period itself.
    fsblk1.nfs = 1;
    fsblk1.rfs(1, 1) = -1e-6f;
    fs_complete(FsReadSwitches{});
    EXPECT_LT(fsblk1.rfs(1, 1), anglerad.pi2pr);
    EXPECT_GE(fsblk1.rfs(1, 1), 0.f);
    out();
}

}  // namespace
}  // namespace vok
