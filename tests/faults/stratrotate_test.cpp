// Back-tilting by the bedding: worked cases, the refusal of other types and
// what stays unchanged.
#include "faults/stratrotate.hpp"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

#include "faults/blocks.hpp"
#include "faults/fscomplete.hpp"
#include "faults/fstype.hpp"
#include "math/angles.hpp"
#include "reading_fixture.hpp"

namespace vok {
namespace {

using test::count;

// Routine identity passed to fs_rotate_command; its refusal message names it, as the check for
// "subroutine vok" below shows.
constexpr RoutineId kMain{"vok        ", "1.0 ", "12-12-2026"};

// Difference of two angles in degrees, taken modulo 360 into [-180, 180).
float angle_diff(float a, float b) {
    float d = std::fmod(a - b + 540.f, 360.f) - 180.f;
    return d;
}

class StratrotateTest : public test::FaultSetTest {
  protected:
    // A set of type 150 read from degrees: strike, dip, rake, bedding strike and dip.
    static void load(std::initializer_list<std::array<float, 5>> data) {
        int id = 150;
        fstype(id, 1);
        int i = 0;
        for (const auto& d : data) {
            ++i;
            for (int v = 1; v <= 5; ++v) fsblk1.rfs(i, v) = d[static_cast<std::size_t>(v - 1)];
        }
        fsblk1.nfs = i;
        fs_complete(FsReadSwitches{});
    }
    // k counts from the first rotated column, found through jfsacol(ivazi(2)): 0 is strike, 1 dip,
    // 2 rake, returned in degrees.
    static float rotated(int i, int k) { return deg(fsblk1.rfs(i, fsblk1.jfsacol(fsblk1.ivazi(2)) + k)); }
};

// With bedding dipping 30 East, back-tilting takes 30 off an east dip: 60 becomes 30, while 20
// passes the horizontal and ends dipping 10 West, so the strike turns by 180 and the rake changes
// sign; a west dip of 80 becomes 70 East the same way. The oblique last case has a wider
// tolerance.
TEST_F(StratrotateTest, BackTiltsTheWorkedCases) {
    struct Case {
        float strike, dip, rake;  // fault, degrees
        float rstrike, rdip, rrake;
        float tol;
    } cases[] = {
        {0, 60, -90, 0, 30, -90, 0.01f},
        {0, 20, -90, 180, 10, 90, 0.01f},
        {180, 80, -90, 0, 70, 90, 0.01f},
        {0, 60, 180, 0, 30, 180, 0.01f},
        {90, 60, -90, 106.1f, 64.34f, -56.31f, 0.05f},
    };
    int id = 150;
    fstype(id, 1);
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        const float d[5] = {c.strike, c.dip, c.rake, 0.f, 30.f};  // bedding: strike 0, dipping 30 East
        for (int v = 1; v <= 5; ++v) fsblk1.rfs(n, v) = d[v - 1];
    }
    fsblk1.nfs = n;
    fs_complete(FsReadSwitches{});
    const Fsblk1 before = fsblk1;
    out();
    // Rotation keeps columns 1 to 5 and the first-plane tensors unchanged, adds the rotated plane,
    // switches the type to 200 and makes plane 2 active.
    fs_rotate_command(kMain);
    const std::string o = out();
    EXPECT_EQ(o,
              " -------------------------------------------\n"
              " ROTATING DATA\n"
              " DONE:  nb of rotated data =    5\n"
              " -------------------------------------------\n");
    EXPECT_EQ(fsblk1.idtypfs(fsblk1.itypfs), 200);
    EXPECT_EQ(fsblk1.iplanfs, 2);
    for (int i = 1; i <= n; ++i) {
        const Case& c = cases[i - 1];
        SCOPED_TRACE(i);
        EXPECT_NEAR(angle_diff(rotated(i, 0), c.rstrike), 0.f, c.tol);
        EXPECT_NEAR(rotated(i, 1), c.rdip, c.tol);
        EXPECT_NEAR(angle_diff(rotated(i, 2), c.rrake), 0.f, c.tol);
        // Rotated strike (column 6) must lie in [0, 2 pi) and rotated rake (column 8) in (-pi,
        // pi], in radians.
        EXPECT_GE(fsblk1.rfs(i, 6), 0.f);
        EXPECT_LT(fsblk1.rfs(i, 6), anglerad.pi2pr);
        EXPECT_GT(fsblk1.rfs(i, 8), -anglerad.pir);
        EXPECT_LE(fsblk1.rfs(i, 8), anglerad.pir);
        EXPECT_GE(fsblk1.egfs(3, 3, i, 2), 0.f);  // rotated normal points down
        for (int k = 1; k <= 3; ++k)
            for (int j = 1; j <= 3; ++j) EXPECT_EQ(fsblk1.egfs(k, j, i, 1), before.egfs(k, j, i, 1));
        for (int v = 1; v <= 5; ++v) EXPECT_EQ(fsblk1.rfs(i, v), before.rfs(i, v));
    }

    // A second 130 is refused and changes nothing.
    const Fsblk1 after = fsblk1;
    fs_rotate_command(kMain);
    const std::string o2 = out();
    EXPECT_NE(o2.find(" DATA TYPE = (ORIG+ROT)(FS)+STRATI    \n CANNOT ROTATE THIS DATA TYPE\n ===> NO ACTION\n"),
              std::string::npos)
        << o2;
    EXPECT_NE(o2.find("subroutine vok"), std::string::npos);
    EXPECT_EQ(fsblk1.rfs(1, 6), after.rfs(1, 6));
    EXPECT_EQ(fsblk1.nrcolfs, after.nrcolfs);
}

// A plane with the bedding's own strike and dip must come out with zero dip.
TEST_F(StratrotateTest, PlaneParallelToTheBeddingBecomesHorizontal) {
    load({{0, 30, 45, 0, 30}});
    out();
    fs_rotate_command(kMain);
    out();
    EXPECT_NEAR(rotated(1, 1), 0.f, 0.01f);
    // The slip stays in the plane: horizontal, at 45 degrees from the old strike.
    EXPECT_NEAR(fsblk1.egfs(3, 1, 1, 2), 0.f, 1e-5f);
    EXPECT_NEAR(fsblk1.egfs(3, 3, 1, 2), 1.f, 1e-6f);
}

// Calls stratrotate directly with a bedding dip of zero for both data; eg2 holds nine values per
// datum. Untilting by a flat bed leaves strike, dip and rake unchanged, and no "Vertical" message
// is written.
TEST_F(StratrotateTest, FlatBeddingLeavesEachPlaneAsItWas) {
    load({{350, 40, -120, 77, 0}, {10, 85, 170, 0, 0}});
    const float rstr[2] = {0, 0};
    float s2[2], d2[2], r2[2], eg2[18];
    const float* s1 = fsblk1.rfs.col(1);
    stratrotate(s2, d2, r2, eg2, s1, fsblk1.rfs.col(2), fsblk1.rfs.col(3), fsblk1.egfs.ptr(1, 1, 1, 1),
                fsblk1.rfs.col(4), rstr, 2, 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(s2[i], s1[i], 1e-5f);
        EXPECT_NEAR(d2[i], fsblk1.rfs(i + 1, 2), 1e-5f);
        EXPECT_NEAR(r2[i], fsblk1.rfs(i + 1, 3), 1e-5f);
    }
    EXPECT_EQ(count(out(), "Vertical"), 0);
}

// The set is loaded as type 150, then retyped to 100; fault-plus-slip data cannot be rotated, and
// the type stays 100.
TEST_F(StratrotateTest, OtherTypesAreRefused) {
    load({{0, 60, -90, 0, 30}});
    int id = 100;
    fstype(id, 1);
    out();
    fs_rotate_command(kMain);
    const std::string o = out();
    EXPECT_NE(o.find(" DATA TYPE = FAULT+SLIP               \n CANNOT ROTATE THIS DATA TYPE\n"), std::string::npos)
        << o;
    EXPECT_EQ(fsblk1.idtypfs(fsblk1.itypfs), 100);
}

}  // namespace
}  // namespace vok
