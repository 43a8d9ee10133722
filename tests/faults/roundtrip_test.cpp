// Round trips through the writer and the reader: a set written by main menu
// 101 in an A&R layout reads back with format 1 of its type as the same set.
#include <cstdio>
#include <iterator>
#include <string>

#include "faults/blocks.hpp"
#include "faults/fsread.hpp"
#include "faults/fswrite.hpp"
#include "math/angles.hpp"
#include "reading_fixture.hpp"

namespace vok {
namespace {

std::string fixture_path(const std::string& name) {
    return std::string(VOK_FIXTURES) + "/faults/" + name;
}

class RoundTripTest : public test::FaultSetTest {
  protected:
    void SetUp() override {
        FaultSetTest::SetUp();
        fsread0(5);
        fswrite0(5);
        out();
    }
    // Reads file (a fixture path or a written file) as type id, format 1.
    void read(int id, const std::string& file) {
        keyboard("100\n" + std::to_string(id) + "\n99\n1\n1000\n" + file + "\n99\n99\n\n99\n");
        fsread0(0);
    }
};

TEST_F(RoundTripTest, WrittenSetsReadBackAsTheSameSet) {
    struct Case {
        int id, wfmt;
        const char* file;
    } cases[] = {{100, 1, "t100.txt"}, {100, 2, "t100.txt"}, {300, 1, "t300.txt"},
                 {313, 1, "t313.txt"}, {320, 1, "t300.txt"}, {323, 1, "t313.txt"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + "/" + std::to_string(c.wfmt));
        read(c.id, fixture_path(c.file));
        ASSERT_EQ(current_id(), c.id) << out();
        const Fsblk1 first = fsblk1;
        const Fsblk2 first2 = fsblk2;
        const std::string name = ::testing::TempDir() + "vok_roundtrip_" + std::to_string(c.id) + ".txt";
        std::remove(name.c_str());
        keyboard(std::to_string(c.wfmt) + "\n0\n" + name + "\ny\n99\n");
        fswrite0(0);
        const std::string w = out();
        ASSERT_NE(w.find("WRITING COMPLETED"), std::string::npos) << w;
        read(c.id, name);
        const std::string o = out();
        ASSERT_EQ(current_id(), c.id) << o;
        ASSERT_EQ(fsblk1.nfs, first.nfs) << o;
        EXPECT_EQ(fsblk2.titlefs, first2.titlefs);
        for (int i = 1; i <= first.nfs; ++i)
            for (int v = 1; v <= first.nrcolfs; ++v)
                EXPECT_NEAR(fsblk1.rfs(i, v), first.rfs(i, v), 1e-3f) << i << "," << v;
        std::remove(name.c_str());
    }
}

// Halves in the faille layout go away from zero on the degree value shown:
// 0.5, 59.5, 359.5 and an Etchecopar rake of 89.5 came out rounded down once
// (their single-precision round trip through radians lands just below the
// half).  Written through main menu 101 format 4, read back with format 4.
TEST_F(RoundTripTest, FailleRoundsHalvesAwayFromZero) {
    struct Case {
        float strike, dip, rake;  // written, degrees
        float rs, rd, rr;         // read back, degrees
        const char* record;       // columns 1-35 of the faille record
    } cases[] = {
        {0.5f, 60.5f, -30, 1, 61, -30, "    1    61     E   30   N        S"},
        {44.5f, 59.5f, 89.5f, 45, 60, 90, "   45    60     E   90   S        I"},
        {359.5f, 30, -89.5f, 0, 30, -90, "  360    30     E   90   N        N"},
        {90, 45, -0.5f, 90, 45, -1, "   90    45     S    1   E        S"},
        {90, 45, -44.5f, 90, 45, -45, "   90    45     S   45   E        S"},
        {90, 45, -120.5f, 90, 45, -120, "   90    45     S   60   W        N"},
    };
    fsread0(5);
    int id = 100;
    fstype(id, 1);
    const int n = static_cast<int>(std::size(cases));
    for (int i = 1; i <= n; ++i) {
        const Case& c = cases[i - 1];
        fsblk1.rfs(i, 1) = rad(c.strike);
        fsblk1.rfs(i, 2) = rad(c.dip);
        fsblk1.rfs(i, 3) = rad(c.rake);
        fsblk1.ifs(i, 1) = i;
    }
    fsblk1.nfs = n;
    const std::string name = ::testing::TempDir() + "vok_roundtrip_faille.txt";
    std::remove(name.c_str());
    keyboard("4\n0\n" + name + "\ny\n99\n");
    fswrite0(0);
    ASSERT_TRUE(test::has(out(), "WRITING COMPLETED"));
    const std::string file = test::read_file(name);
    keyboard("100\n100\n99\n4\n1000\n" + name + "\n99\n99\n\n99\n");
    fsread0(0);
    const std::string o = out();
    ASSERT_EQ(fsblk1.nfs, n) << o << file;
    for (int i = 1; i <= n; ++i) {
        const Case& c = cases[i - 1];
        SCOPED_TRACE(i);
        EXPECT_TRUE(test::has(file, std::string(c.record) + std::string(34, ' '))) << file;
        EXPECT_NEAR(deg(fsblk1.rfs(i, 1)), c.rs, 1e-3f);
        EXPECT_NEAR(deg(fsblk1.rfs(i, 2)), c.rd, 1e-3f);
        EXPECT_NEAR(deg(fsblk1.rfs(i, 3)), c.rr, 1e-3f);
    }
    std::remove(name.c_str());
}

}  // namespace
}  // namespace vok
