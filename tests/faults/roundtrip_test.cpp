// Round trips through the writer and the reader: a set written by main menu
// 101 in an A&R layout reads back with format 1 of its type as the same set.
#include <cstdio>
#include <string>

#include "faults/blocks.hpp"
#include "faults/fsread.hpp"
#include "faults/fswrite.hpp"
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

}  // namespace
}  // namespace vok
