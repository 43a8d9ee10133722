// The tensor writing command: every layout against its expected file, the
// round trip through the reading command, and the command around the
// layouts (menu, names, appends, replacing, refused and failed files).
#include "tensors/sttwrite.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "console/fmt.hpp"
#include "console/stop.hpp"
#include "math/angles.hpp"
#include "stt_fixture.hpp"
#include "tensors/sttread.hpp"

namespace vok {
namespace {

using test::count;
using test::fixture;
using test::has;
using test::line_angle;
using test::read_file;
using test::TensorTest;

// A layout, the types that offer it and the type it reads back as.
struct LayoutCase {
    SttLayout layout;
    const char* file;  // expected block, layout_<file>.txt
    int base, ext;     // base type, and its Sh/Sv extension (0: none)
    int index;         // number in the menu of its type
    int back;          // type that reads it back
};
const LayoutCase kLayouts[] = {
    {SttLayout::eu, "eu", 200, 0, 1, 200},           {SttLayout::ap, "ap", 250, 0, 2, 250},
    {SttLayout::eu2c, "eu2c", 202, 0, 1, 202},       {SttLayout::ap2c, "ap2c", 252, 0, 2, 252},
    {SttLayout::eu3c, "eu3c", 253, 0, 1, 203},       {SttLayout::eush, "eush", 200, 210, 1, 200},
    {SttLayout::eu2csh, "eu2csh", 252, 262, 1, 202}, {SttLayout::eu3csh, "eu3csh", 203, 213, 1, 203},
};

class Sttwrite : public TensorTest {
  protected:
    void SetUp() override {
        TensorTest::SetUp();
        // A fresh scratch folder: the writer opens its files as new ones.
        dir_ = testing::TempDir() + "sttwrite_" + testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        sttwrite0(5);
        startup_ = out();
    }
    void TearDown() override {
        run_orderly_exit();  // a file a test left open
        TensorTest::TearDown();
    }
    static std::string path(const std::string& name) { return dir_ + name; }
    static int col(int iv) { return sttblk1.jsttacol(iv); }
    // Type base, extended to ext when not 0.
    static void set_types(int base, int ext) {
        set_type(0);
        set_type(base);
        if (ext != 0) stttype(ext, 11);
    }

    // The two tensors of the expected layout files: the second has values
    // wider than their fields and a blank label.
    static void two_tensors(int base, int ext) {
        set_types(base, ext);
        Sttblk1& b = sttblk1;
        Sttblk2& t = sttblk2;
        t.titlestt = "  Test 'set'  ";
        t.filestt = path("d1.txt");
        struct T {
            float th, ph, ps, r0, x, y, z, az[3], pl[3], azsh;
            int id, isv, vql;
            const char* label;
        };
        const T ts[2] = {
            {90, 45, 0, 0.25f, -71.6f, 45.5f, 10, {180, 90, 0}, {45, 0, 45}, 90, 7, 3, 1, "  Site 'A'\tN  "},
            {-30,
             400,
             -1000,
             12345.5f,
             1234567.5f,
             -0.5f,
             0,
             {359.5f, 270, 1},
             {-90, 12.25f, -0.5f},
             179.75f,
             12345,
             12,
             -1,
             ""}};
        for (int i = 1; i <= 2; ++i) {
            const T& v = ts[i - 1];
            b.rstt(i, col(b.ivtheta)) = rad(v.th);
            b.rstt(i, col(b.ivphi)) = rad(v.ph);
            b.rstt(i, col(b.ivpsi)) = rad(v.ps);
            b.rstt(i, col(b.ivr0)) = v.r0;
            const float cc[3] = {v.x, v.y, v.z};
            for (int k = 1; k <= b.nccstt; ++k) b.rstt(i, col(b.ivccstt(k))) = cc[k - 1];
            for (int k = 1; k <= 3; ++k) {
                b.rstt(i, col(b.ivazstt(k))) = rad(v.az[k - 1]);
                b.rstt(i, col(b.ivplstt(k))) = rad(v.pl[k - 1]);
            }
            b.istt(i, col(b.ividstt)) = v.id;
            if (ext != 0) {
                b.rstt(i, col(b.ivazsh)) = rad(v.azsh);
                b.istt(i, col(b.ivisv)) = v.isv;
                b.istt(i, col(b.ivvql)) = v.vql;
            }
            t.cstt(i, col(b.ivlabstt)) = v.label;
        }
        b.nstt = 2;
    }
    // The block a layout writes for the current set.
    static std::string block(SttLayout l) {
        const std::string name = path("block.txt");
        EXPECT_TRUE(unit_open(99, name, OpenMode::write));
        EXPECT_TRUE(stt_write_block(99, l));
        EXPECT_TRUE(unit_close(99));
        return read_file(name);
    }
    std::string run() {
        sttwrite0(0);
        return out();
    }

    std::string startup_;
    static std::string dir_;
};
std::string Sttwrite::dir_;

TEST_F(Sttwrite, EveryLayoutWritesItsExpectedBlock) {
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.file);
        two_tensors(c.base, c.ext);
        EXPECT_EQ(block(c.layout), read_file(fixture(std::string("layout_") + c.file + ".txt")));
    }
    // No tensor: the title and the column names only; a blank title.
    two_tensors(200, 0);
    sttblk1.nstt = 0;
    sttblk2.titlestt = "";
    const std::string b = block(SttLayout::eu);
    EXPECT_EQ(count(b, "\n"), 2);
    EXPECT_EQ(b.substr(0, 5), " ' '\n");
}

// A horizontal axis whose plunge came out a hair below zero was written
// "-0.000"; psi likewise.
TEST_F(Sttwrite, HorizontalAxesHaveNoNegativeZero) {
    two_tensors(200, 0);
    Sttblk1& b = sttblk1;
    b.nstt = 1;
    b.rstt(1, col(b.ivpsi)) = -1e-7f;
    for (int k = 1; k <= 3; ++k) b.rstt(1, col(b.ivplstt(k))) = -1e-7f;
    for (SttLayout l : {SttLayout::eu, SttLayout::ap}) {
        const std::string f = block(l);
        EXPECT_EQ(f.find("-0.0"), std::string::npos) << f;
    }
}

// Written, then read back by the reading command with the type that the
// layout's leading columns belong to: the same tensors.
TEST_F(Sttwrite, LayoutsReadBackAsTheirTypes) {
    const float eu[3][3] = {{30, 40, 20}, {200, 75, -35}, {310, 10, 80}};
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.file);
        // Tensors in the stored form, through the completion of Euler data.
        const int euler_base = c.base >= 250 ? c.base - 50 : c.base;
        set_types(0, 0);
        set_type(euler_base);
        Sttblk1& b = sttblk1;
        b.nstt = 3;
        for (int i = 1; i <= 3; ++i) {
            b.rstt(i, col(b.ivtheta)) = eu[i - 1][0];
            b.rstt(i, col(b.ivphi)) = eu[i - 1][1];
            b.rstt(i, col(b.ivpsi)) = eu[i - 1][2];
            b.rstt(i, col(b.ivr0)) = 0.1f * static_cast<float>(i);
            for (int k = 1; k <= b.nccstt; ++k) b.rstt(i, col(b.ivccstt(k))) = -12.3456f * static_cast<float>(i + k);
        }
        sttcomplete(1);
        out();
        int ext = c.ext - (c.base >= 250 ? 50 : 0);
        if (c.ext != 0) stttype(ext, 11);
        Sttblk1 written = b;
        sttblk2.titlestt = "Round trip";
        const std::string file = path(std::string("rt_") + c.file + ".txt");
        ASSERT_TRUE(unit_open(98, file, OpenMode::write));
        ASSERT_TRUE(stt_write_block(98, c.layout));
        ASSERT_TRUE(unit_close(98));

        keyboard("100\n" + std::to_string(c.back) + "\n99\n1\n1000\n" + file + "\n\n\n\n99\n");
        sttread0(0);
        const std::string o = out();
        ASSERT_EQ(b.idtypstt(b.itypstt), c.back) << o;
        ASSERT_EQ(b.nstt, 3) << o;
        EXPECT_EQ(sttblk2.titlestt.trimmed(), "Round trip");
        for (int i = 1; i <= 3; ++i) {
            for (int k = 1; k <= 3; ++k) {
                const auto angle = [&](const Sttblk1& s, int iv) { return deg(s.rstt(i, s.jsttacol(iv))); };
                EXPECT_LT(line_angle(angle(b, b.ivazstt(k)), angle(b, b.ivplstt(k)), angle(written, written.ivazstt(k)),
                                     angle(written, written.ivplstt(k))),
                          2e-3)
                    << i << " S" << k;
            }
            EXPECT_NEAR(deg(b.rstt(i, col(b.ivtheta))), eu[i - 1][0], 2e-3f) << i;
            EXPECT_FLOAT_EQ(b.rstt(i, col(b.ivr0)), 0.1f * static_cast<float>(i));
            for (int k = 1; k <= b.nccstt; ++k)
                EXPECT_NEAR(b.rstt(i, col(b.ivccstt(k))), -12.3456f * static_cast<float>(i + k), 1e-4f);
        }
    }
}

TEST_F(Sttwrite, TypeZeroIsNotWritten) {
    EXPECT_TRUE(has(startup_, " INITIALIZING STRESS TENSOR DATA OUTPUT"));
    EXPECT_EQ(sttblk1.ifmtsttw, 1);
    const std::string o = run();  // asks nothing: the keyboard is empty
    EXPECT_TRUE(has(o, " DATA TYPE NAME = STRESS (NONE YET)        ")) << o;
    EXPECT_TRUE(has(o, " DATA TYPE ID   =    0"));
    EXPECT_TRUE(has(o, " DATA TYPE INDEX=    0"));
    EXPECT_TRUE(has(o, " CANNOT WRITE THIS DATA TYPE"));
    EXPECT_TRUE(has(o, " ====> EXITING WITHOUT SAVING DATA"));
    EXPECT_FALSE(has(o, " STRESS TENSOR DATA OUTPUT"));
}

// The layouts of each type, the index kept or brought back into range, and
// the answers that are not layouts.
TEST_F(Sttwrite, MenuOffersTheLayoutsOfTheType) {
    two_tensors(250, 0);
    keyboard("2\n3\n-1\n99\n");
    std::string o = run();
    EXPECT_TRUE(has(o, " Output file name    : vok.stt.dat" + std::string(39, ' '))) << o;
    EXPECT_TRUE(has(o, " 3(eu),r0,id,3(a,p),label      ... 1"));
    EXPECT_TRUE(has(o, " 3(a,p),r0,id,3(eu),label      ... 2"));
    EXPECT_TRUE(has(o, " Current format index:    2"));
    EXPECT_EQ(count(o, " UNKNOWN ANSWER !\n ==> BACK TO MENU WITHOUT ACTION\n"), 2);
    EXPECT_EQ(count(o, " Default =            0\n"), 4);
    EXPECT_EQ(sttblk1.ifmtsttw, 2);
    EXPECT_EQ(sttblk1.nfmtstt, 2);

    two_tensors(203, 213);
    keyboard("99\n");
    o = run();
    EXPECT_TRUE(has(o, " Current format name : 3(eu),r0,x,y,z,3(a,p),azsh,isv")) << o;
    EXPECT_TRUE(has(o, " Current format index:    1"));
    EXPECT_EQ(sttblk1.nfmtstt, 1);
    EXPECT_FALSE(sttwrite_output_open());
}

// Under a command file: the proposed names (input name plus suffix, never
// cut), a second block appended to the file left open, the default 99 after
// a write, and leaving closes the file in a frame of its own.
TEST_F(Sttwrite, ProposedNamesAndAppendedBlocks) {
    two_tensors(250, 0);
    command_file("0\n\nn\n2\n0\nn\n\n");
    std::string o = run();
    const std::string name = path("d1.txt_3eu1r.txt");
    EXPECT_EQ(read_file(name), block(SttLayout::eu) + block(SttLayout::ap));
    EXPECT_EQ(count(o, " WRITING COMPLETED\n"), 2);
    EXPECT_EQ(count(o, " NUMBER OF SAVED DATA =      2\n"), 2);
    EXPECT_EQ(count(o, " OPENING stress data output FILE\n"), 1);
    EXPECT_TRUE(has(o, " output file " + name + " is already opened\n ==>  data will be appended to it"));
    EXPECT_NE(o.find(" output file " + name + " closed\n @@@@"), std::string::npos) << o;
    EXPECT_EQ(count(o, " Default =           99\n"), 0);  // level 1 shows no default line
    EXPECT_FALSE(sttwrite_output_open());

    // Layout 2 of a 252 set, and a long name kept whole.
    struct Case {
        int base;
        std::string input, suffix;
        SttLayout layout;
    };
    const Case cases[] = {
        {252, "d1.txt", "_3ap1r2c.txt", SttLayout::ap2c},
        {250, std::string(45, 'n') + ".txt", "_3ap1r.txt", SttLayout::ap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        two_tensors(c.base, 0);
        sttblk2.filestt = path(c.input);
        command_file("0\n\ny\n99\n");
        o = run();
        EXPECT_EQ(count(o, " OUTPUT FILE NAME = " + path(c.input) + c.suffix), 1) << o;
        EXPECT_EQ(read_file(path(c.input) + c.suffix), block(c.layout));
    }
}

// At the keyboard an existing file is replaced when the user agrees; under a
// command file, or at the keyboard with no, the command fails and the file
// stays.  A file that cannot be opened or written is reported.
TEST_F(Sttwrite, ExistingAndUnwritableFiles) {
    two_tensors(200, 0);
    const std::string name = path("x.txt");
    struct Case {
        bool keyboard;
        std::string answers, file, message;
    };
    const Case cases[] = {
        {false, "0\n" + name + "\n", name, " COULD NOT OPEN OUTPUT FILE"},
        {true, "0\n" + name + "\n\n", name, " COULD NOT OPEN OUTPUT FILE"},  // replace? default no
        {true, "0\n" + path("missing/out.txt") + "\n", "", " COULD NOT OPEN OUTPUT FILE"},
        {true, "0\n/dev/full\ny\n", "", " ERROR WHILE WRITING OUTPUT FILE"},
        {true, "0\n" + name + "\ny\ny\n99\n", name, " WRITING COMPLETED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        std::ofstream(name) << "old\n";
        iocom = Iocom{};
        iocom.lpause = false;
        if (c.keyboard)
            keyboard(c.answers);
        else
            command_file(c.answers);
        const std::string o = run();  // a failure ends the command: no further answer is read
        EXPECT_TRUE(has(o, c.message)) << o;
        const bool written = c.message == " WRITING COMPLETED";
        EXPECT_EQ(has(o, " OUTPUT FILE HAS NOT BEEN WRITTEN"), !written);
        EXPECT_EQ(count(o, "WRITING COMPLETED"), written ? 1 : 0);
        if (!c.file.empty()) {
            EXPECT_EQ(read_file(c.file), written ? block(SttLayout::eu) : "old\n");
        }
        EXPECT_FALSE(sttwrite_output_open());
    }
}

// The end of the input with the file still open: the orderly exit closes it
// with its block complete.
TEST_F(Sttwrite, OrderlyExitClosesTheOpenFile) {
    two_tensors(200, 0);
    const std::string name = path("kept.txt");
    keyboard("0\n" + name + "\nn\n");
    EXPECT_THROW(sttwrite0(0), RunStop);
    EXPECT_TRUE(sttwrite_output_open());
    run_orderly_exit();
    EXPECT_FALSE(sttwrite_output_open());
    EXPECT_EQ(read_file(name), block(SttLayout::eu));
}

}  // namespace
}  // namespace vok
