#include "faults/fsrangene.hpp"

#include <array>
#include <cmath>
#include <string>

#include "console/runinfo.hpp"
#include "faultlib/frames.hpp"
#include "faults/blocks.hpp"
#include "faults_fixture.hpp"
#include "math/angles.hpp"
#include "math/euler.hpp"
#include "math/random.hpp"

namespace vok {
namespace {

using test::count;
using test::has;

constexpr float kTol = 2e-5f;

class FsrangeneTest : public test::FaultsTest {
  protected:
    void SetUp() override {
        FaultsTest::SetUp();
        fiocom = Fiocom{};
        fsrangene(5);
        out();
    }
    // Runs the menu on the keyboard answers (ending with 99); the console output.
    std::string run(const std::string& answers) {
        keyboard(answers);
        fsrangene(0);
        return out();
    }
    static int current_id() { return fsblk1.idtypfs(fsblk1.itypfs); }
    static float r(int i, int j) { return fsblk1.rfs(i, j); }
    static const float* frame(int i, int p) { return fsblk1.egfs.ptr(1, 1, i, p); }
};

// Frame f (9 floats, column by column) is a rotation whose normal (column 3)
// points down or is horizontal, and it equals the frame of the angles given.
void expect_frame(const float* f, float strike, float dip, float psi) {
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) {
            float dot = 0;
            for (int k = 0; k < 3; ++k) dot += f[3 * a + k] * f[3 * b + k];
            EXPECT_NEAR(dot, a == b ? 1.0f : 0.0f, kTol) << a << b;
        }
    EXPECT_GE(f[8], -kTol) << "normal points up";
    float g[9];
    eu2se123(g, &strike, &dip, &psi, 1, 1);
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(f[k], g[k], kTol) << k;
}

void expect_ranges(float strike, float dip, float rake) {
    EXPECT_GE(strike, 0.0f);
    EXPECT_LT(strike, anglerad.pi2pr);
    EXPECT_GE(dip, 0.0f);
    EXPECT_LE(dip, anglerad.pi2r + kTol);
    EXPECT_GT(rake, -anglerad.pir);
    EXPECT_LE(rake, anglerad.pir + kTol);
}

TEST_F(FsrangeneTest, StartUpSettingsGenerateOneHundredFaults) {
    const std::string o = run("100\n99\n");
    EXPECT_EQ(current_id(), 100);
    EXPECT_EQ(fsblk1.nfs, 100);
    EXPECT_EQ(fsblk2.titlefs, "Synthetic");
    EXPECT_EQ(fsblk2.filefs, "None_Generated");
    EXPECT_EQ(fiocom.infilenam(1), "None_Generated");
    EXPECT_EQ(fsblk2.rfscolnam(1), "Strike");
    EXPECT_EQ(fsblk2.rfscolnam(2), "Dip");
    EXPECT_EQ(fsblk2.rfscolnam(3), "Rake");
    EXPECT_EQ(fsblk2.ifscolnam(1), "ID");
    EXPECT_EQ(count(o, " Generating data\n"), 1);
    EXPECT_FALSE(has(o, "2nd nodal plane"));
    for (int i = 1; i <= 100; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fsblk1.ifs(i, 1), i);
        expect_ranges(r(i, 1), r(i, 2), r(i, 3));
        EXPECT_EQ(r(i, 10), -r(i, 3));
        expect_frame(frame(i, 1), r(i, 1), r(i, 2), -r(i, 3));
    }
}

// Each type and count from a fixed seed: counts, ranges, frames, names, the
// auxiliary plane of focal mechanisms, and 3 numbers drawn per datum.
TEST_F(FsrangeneTest, EveryTypeAndCount) {
    struct Case {
        int id, n;
    };
    for (Case c : {Case{100, 1}, Case{300, 800}, Case{400, 37}, Case{300, 5}}) {
        SCOPED_TRACE(testing::Message() << c.id << " x " << c.n);
        fsblk2.rfscolnam = {};
        random_seed(7);
        const std::string o = run("10\n" + std::to_string(c.n) + "\n20\n" + std::to_string(c.id) + "\n100\n99\n");
        const float after = rand(0);
        random_seed(7);
        for (int k = 0; k < 3 * c.n; ++k) rand(0);
        EXPECT_EQ(rand(0), after) << "3 numbers drawn per datum";
        EXPECT_EQ(current_id(), c.id);
        EXPECT_EQ(fsblk1.nfs, c.n);
        EXPECT_EQ(has(o, " Computing 2nd nodal plane\n"), c.id == 300);
        const bool two = c.id == 300, slip = c.id != 400;
        EXPECT_EQ(fsblk2.rfscolnam(1), two ? "Strike_1" : "Strike");
        EXPECT_EQ(fsblk2.rfscolnam(3), two ? "Rake_1" : slip ? "Rake" : "");
        EXPECT_EQ(fsblk2.rfscolnam(6), two ? "Rake_2" : "");
        for (int i = 1; i <= c.n; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(fsblk1.ifs(i, 1), i);
            // A plane alone keeps its random rake in work column 10 and gets the frame of rake 0.
            const float rake1 = slip ? r(i, 3) : r(i, 10);
            expect_ranges(r(i, 1), r(i, 2), rake1);
            expect_frame(frame(i, 1), r(i, 1), r(i, 2), slip ? -rake1 : 0.0f);
            if (!two) continue;
            expect_ranges(r(i, 4), r(i, 5), r(i, 6));
            float aux[9];
            p1eg2p2(aux, frame(i, 1), 1, 1);
            for (int k = 0; k < 9; ++k) EXPECT_EQ(frame(i, 2)[k], aux[k]) << k;
            expect_frame(frame(i, 2), r(i, 4), r(i, 5), -r(i, 6));
            EXPECT_EQ(fsblk2.cfs(i, 1), "");
        }
    }
}

// Slots take the generator's numbers in the order strike, dip, rake.
TEST_F(FsrangeneTest, Fsrand3FillsItsSlotsFromTheGenerator) {
    std::array<float, 6> azi, dip, rak;
    azi.fill(-9), dip.fill(-9), rak.fill(-9);
    random_seed(3);
    fsrand3(azi.data(), dip.data(), rak.data(), 6, 3, 5);
    fsrand3(azi.data(), dip.data(), rak.data(), 6, 5, 4);  // draws nothing
    const float after = rand(0);
    random_seed(3);
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        if (i < 3 || i > 5) {
            EXPECT_EQ(azi[i - 1] + dip[i - 1] + rak[i - 1], -27.0f);
            continue;
        }
        const float u1 = rand(0), u2 = rand(0), u3 = rand(0);
        EXPECT_FLOAT_EQ(azi[i - 1], u1 == 1.0f ? 0.0f : anglerad.pi2pr * u1);
        EXPECT_FLOAT_EQ(dip[i - 1], std::acos(1.0f - u2));
        EXPECT_FLOAT_EQ(rak[i - 1], u3 == 0.0f ? anglerad.pir : anglerad.pi2pr * u3 - anglerad.pir);
    }
    EXPECT_EQ(rand(0), after);
}

// A generation replaces the whole set: count, labels of the earlier set, and
// new numbers each time (the generator is not reseeded).
TEST_F(FsrangeneTest, EachGenerationReplacesTheSet) {
    run("20\n300\n10\n800\n100\n99\n");
    EXPECT_EQ(fsblk1.nfs, 800);
    fsblk2.cfs(3, 1) = "old label";
    const float first = r(3, 1);
    run("10\n10\n100\n99\n");
    EXPECT_EQ(fsblk1.nfs, 10);
    EXPECT_EQ(fsblk2.cfs(3, 1), "");
    EXPECT_NE(r(3, 1), first);
}

TEST_F(FsrangeneTest, DialogRefusesWhatItCannotDo) {
    const std::string o = run("7\n20\n200\n10\n0\n801\n25\n99\n");
    EXPECT_TRUE(has(o, " UNKNOWN ANSWER !\n ==> BACK TO MENU WITHOUT ACTION\n"));
    EXPECT_TRUE(has(o, " WRONG TYPE ==> NO ACTION\n"));
    EXPECT_TRUE(has(o, " FAULT+SLIP               .......100\n"));
    EXPECT_TRUE(has(o, " FPS: FAULT PLANE SOLUTION.......300\n"));
    EXPECT_TRUE(has(o, " FAULT PLANE              .......400\n"));
    EXPECT_EQ(count(o, "outside ["), 2);
    EXPECT_TRUE(has(o, " Number of data to generate ......10     25\n"));
    EXPECT_TRUE(has(o, " NEW GENERATED FAULT DATA TYPE\n"));
    EXPECT_EQ(count(o, " Type name    : FAULT+SLIP\n"), 4) << "the type to generate stays 100";
    EXPECT_EQ(fsblk1.nfs, 0) << "nothing generated";
}

// Under a command file (output level 1) a pass shows its head and prompt only.
TEST_F(FsrangeneTest, MenuBodyOnlyAtOutputLevelTwo) {
    iocom.lwito(2) = false;
    const std::string o = run("20\n400\n99\n");
    EXPECT_FALSE(has(o, "SYNTHETIC FAULT DATA GENERATION"));
    EXPECT_TRUE(has(o, " TYPE OF DATA TO GENERATE\n"));
    EXPECT_EQ(count(o, "@ subroutine fsrangene"), 2);
}

}  // namespace
}  // namespace vok
