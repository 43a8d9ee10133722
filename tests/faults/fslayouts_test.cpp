#include "faults/fslayouts.hpp"

#include <functional>
#include <string>

#include "console/units.hpp"
#include "faults/blocks.hpp"
#include "faults_fixture.hpp"
#include "math/angles.hpp"

namespace vok {
namespace {

using test::fixture;
using test::has;
using test::read_file;

constexpr int kUnit = 55;

class FsLayoutsTest : public test::FaultsTest {
  protected:
    // Writes a layout into a scratch file and returns what the file holds.
    std::string write(const std::function<bool(int)>& writer) {
        const std::string name = path("out.txt");
        EXPECT_TRUE(unit_open(kUnit, name, OpenMode::write));
        EXPECT_TRUE(writer(kUnit));
        EXPECT_TRUE(unit_close(kUnit));
        return read_file(name);
    }
    // Datum i of a one-plane set: strike, dip, rake in degrees and its id.
    static void one_plane(int i, float s, float d, float r, int id) {
        Fsblk1& b = fsblk1;
        b.rfs(i, 1) = rad(s);
        b.rfs(i, 2) = rad(d);
        b.rfs(i, 3) = rad(r);
        b.ifs(i, 1) = id;
        b.nfs = i;
    }
    static void set100() {
        set_type(100);
        fsblk2.titlefs = "  Site O'Neil";
        one_plane(1, 45, 60, -30, 1);
        one_plane(2, 0, 60, -90, 2);
        one_plane(3, 359.96f, 30, -177.6f, 1000);
    }
    // A two-plane datum (degrees) with coordinates x, y, z in columns 1..3 when
    // the type has them.
    static void two_planes(int i, const float (&a)[6], const float (&xyz)[3], int id, const char* label) {
        Fsblk1& b = fsblk1;
        const int off = b.nccfs;  // the angles follow the coordinates
        for (int k = 0; k < 6; ++k) b.rfs(i, off + 1 + k) = rad(a[k]);
        for (int c = 1; c <= b.nccfs; ++c) b.rfs(i, b.jfsacol(b.ivccfs(c))) = xyz[c - 1];
        b.ifs(i, 1) = id;
        fsblk2.cfs(i, 1) = label;
        b.nfs = i;
    }
    static void set_two(int id) {
        set_type(id);
        fsblk2.titlefs = "Mechanisms";
        two_planes(1, {10, 50, 90, 190, 40, 90}, {3.5f, -12.25f, 10}, 7, "ev7");
        two_planes(2, {0, 90, 0, 270, 90, 180}, {999999.5f, -99999.5f, 1234567.5f}, 12, "  O'Brien");
        two_planes(3, {123.4f, 5.6f, -7.8f, 300, 88, -90}, {0, 0, -0.0001f}, 1000, "");
    }
};

// Each layout against a file written by hand from the layout rules: field
// widths, TABs, leading blanks, quotes, widened fields (ids of 1000, a
// coordinate of a million), rounding (359.96 -> 360.0 and 360), Etchecopar
// letters and the faille columns; and a failed write is reported.
TEST_F(FsLayoutsTest, EveryLayoutMatchesItsExpectedFile) {
    struct Case {
        const char* file;
        std::function<void()> data;
        std::function<bool(int)> writer;
    };
    const Case cases[] = {
        {"t100_adr.txt", set100, [](int u) { return fs_write_adr(u, false); }},
        {"t100_adri.txt", set100, [](int u) { return fs_write_adr(u, true); }},
        {"t100_em.txt", set100, fs_write_etc_tab},
        {"t100_ef.txt", set100, fs_write_etc_faille},
        {"t200_ars.txt",
         [] {
             set_type(150);
             int id = 200;
             fstype(id, 11);
             fsblk2.titlefs = "Tilted";
             const float v[] = {10, 20, 30, 70, 15, 40, 50, -60};
             for (int j = 1; j <= 8; ++j) fsblk1.rfs(1, j) = rad(v[j - 1]);
             fsblk1.ifs(1, 1) = 5;
             fsblk1.nfs = 1;
         },
         fs_write_ars},
        {"t300_adri.txt", [] { set_two(300); }, [](int u) { return fs_write_two_planes(u, false); }},
        {"t313_acc.txt", [] { set_two(313); }, [](int u) { return fs_write_two_planes(u, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        c.data();
        EXPECT_EQ(write(c.writer), fixture(c.file));
        EXPECT_FALSE(c.writer(kUnit)) << "a unit that takes no line";
    }
}

// 320 and 323 are written as 300 and 313, but for the id's name.
TEST_F(FsLayoutsTest, ConjugatePlanesDifferOnlyByTheIdName) {
    for (int id : {320, 323}) {
        SCOPED_TRACE(id);
        set_two(id);
        std::string expect = fixture(id == 320 ? "t300_adri.txt" : "t313_acc.txt");
        expect.replace(expect.find("fps id"), 6, "cps id");
        EXPECT_EQ(write([id](int u) { return fs_write_two_planes(u, id == 323); }), expect);
    }
}

TEST_F(FsLayoutsTest, SlipDirectionsGoToTheWorkColumns) {
    set100();
    write([](int u) { return fs_write_adr(u, false); });
    // Datum 2 is a normal fault striking North: slip toward the East, 60 down.
    EXPECT_NEAR(deg(fsblk1.rfs(2, 10)), 90.0f, 1e-3f);
    EXPECT_NEAR(deg(fsblk1.rfs(2, 11)), 60.0f, 1e-3f);
}

// A rake-0 datum has a horizontal slip: its plunge was written "-0.0".
TEST_F(FsLayoutsTest, HorizontalSlipHasNoNegativeZero) {
    set_type(100);
    one_plane(1, 30, 60, 0, 1);
    one_plane(2, 200, 45, 180, 2);
    const std::string f = write([](int u) { return fs_write_adr(u, true); });
    EXPECT_FALSE(has(f, "-0.0")) << f;
    EXPECT_TRUE(has(f, "\t   0.0\n")) << f;
}

// An empty set: the header lines, and the faille end record.
TEST_F(FsLayoutsTest, EmptySetsWriteTheirHeadersOnly) {
    set_type(100);
    fsblk2.titlefs = "";
    EXPECT_EQ(write([](int u) { return fs_write_adr(u, true); }),
              " ' '\n 'strike'\t'dip'\t'rake'\t'fault id'\t'slip_azimuth'\t'slip_plunge'\n");
    EXPECT_EQ(write(fs_write_etc_faille), "  \n  450\n");
    EXPECT_EQ(write(fs_write_etc_tab), " ' '\n 'strike'\t'dip'\t'dd'\t'slip'\t'sd'\t'typ'\t'nb'\n");
    set_type(300);
    EXPECT_EQ(write([](int u) { return fs_write_two_planes(u, false); }),
              " 'none'\n 'strike_1'\t'dip_1'\t'rake_1'\t'strike_2'\t'dip_2'\t'rake_2'\t'fps id'\t'label'\n");
}

}  // namespace
}  // namespace vok
