#include "faultlib/etcrecords.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "console/fmt.hpp"
#include "console/ftext.hpp"
#include "console/units.hpp"
#include "fixture.hpp"

namespace vok {
namespace {

using test::count;
using test::has;

constexpr int kUnit = 12;

// One faille record: fields at their columns, blank elsewhere, cut after the
// last field given.  A negative number leaves its field blank.
struct Faille {
    int strike = -1, dip = -1;
    char dq = ' ';
    int rake = -1;
    char rq = ' ';
    int az = -1;
    char ft = ' ';
    int id = -1;
    std::string line() const {
        std::string l(72, ' ');
        auto num = [&](int v, int a, int b) {
            if (v >= 0)
                l.replace(static_cast<std::size_t>(a - 1), static_cast<std::size_t>(b - a + 1), fmt_i(v, b - a + 1));
        };
        num(strike, 3, 5), num(dip, 10, 11), num(rake, 21, 22), num(az, 29, 31), num(id, 70, 72);
        l[16] = dq, l[25] = rq, l[34] = ft;
        return std::string(rtrim(l));
    }
};

class Records : public test::FaultlibTest {
  protected:
    float s[8]{}, d[8]{}, r[8]{}, bs[8]{}, bd[8]{};
    int id[8]{}, n = -1;
    RecordsRead res;
    void take(const RecordsRead& got) {
        res = got;
        n = got.n;
    }
    void file(const std::string& text) { units_script(kUnit, text); }
};

const std::string kThree = Faille{30, 60, 'E', 40, 'N', -1, 'S', 1}.line() + "\n" +
                           Faille{120, 60, 'N', 60, 'N', -1, 'I', 2}.line() + "\n" +
                           "\n" +  // a line of blanks is not a datum
                           Faille{0, 45, 'E', -1, ' ', 45, 'N', 3}.line() + "\n";

TEST_F(Records, FailleFaultSlipRecords) {
    file(kThree + "  450   anything\n");
    take(retfs2ak(s, d, r, id, 8, kUnit, 1));
    EXPECT_EQ(out(), "");
    ASSERT_EQ(n, 3);
    EXPECT_FALSE(res.altered);
    EXPECT_NE(res.end, ReadEnd::error);
    struct {
        float s, d, r;
        int id;
    } want[] = {{30, 60, -40, 1}, {300, 60, 120, 2}, {0, 45, -54.7356f, 3}};  // the third by slip azimuth
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(s[i], want[i].s);
        EXPECT_FLOAT_EQ(d[i], want[i].d);
        EXPECT_NEAR(r[i], want[i].r, 1e-3);
        EXPECT_EQ(id[i], want[i].id);
    }
}

TEST_F(Records, FailleEndsAndLimits) {
    file(kThree);  // no end record
    take(retfs2ak(s, d, r, id, 8, kUnit, 1));
    std::string o = out();
    EXPECT_EQ(n, 3);
    EXPECT_TRUE(res.altered);
    EXPECT_NE(res.end, ReadEnd::error);
    EXPECT_TRUE(has(o, " Reached end of file without 450\n")) << o;
    EXPECT_EQ(count(o, "WARNING"), 1);

    // Exactly nmax data, then the end record: all read, and the box says
    // that no data line was left.
    file(kThree + "  450\n");
    take(retfs2ak(s, d, r, id, 3, kUnit, 1));
    o = out();
    EXPECT_EQ(n, 3);
    EXPECT_FALSE(res.altered);
    EXPECT_EQ(res.end, ReadEnd::limit);
    EXPECT_TRUE(has(o, " Stopped at max nb of data =      3\n ==> data lines left unread:       0\n")) << o;

    file(kThree + "  450\n");  // more data than nmax: one data line is left
    take(retfs2ak(s, d, r, id, 2, kUnit, 1));
    o = out();
    EXPECT_EQ(n, 2);
    EXPECT_EQ(res.end, ReadEnd::limit);
    EXPECT_EQ(res.left, 1);
    EXPECT_TRUE(has(o,
                    " data have not have been fully read\n Stopped at max nb of data =      2\n"
                    " ==> data lines left unread:       1\n"))
        << o;
}

// After nmax data, a line that cannot be read (longer than a unit reads)
// counts as more data, as in the other readers.
TEST_F(Records, UnreadableLineAfterAFullReadIsMoreData) {
    const std::string path = testing::TempDir() + "etcrecords_long_line.txt";
    {
        std::ofstream f(path, std::ios::binary);
        f << kThree << std::string((1 << 20) + 10, 'x') << "\n  450\n";
    }
    ASSERT_TRUE(unit_open(kUnit, path, OpenMode::read));
    take(retfs2ak(s, d, r, id, 3, kUnit, 1));
    unit_close(kUnit);
    std::remove(path.c_str());
    const std::string o = out();
    EXPECT_EQ(n, 3);
    EXPECT_FALSE(res.altered);
    EXPECT_EQ(res.end, ReadEnd::limit);
    EXPECT_TRUE(has(o,
                    " data have not have been fully read\n Stopped at max nb of data =      3\n"
                    " ==> data lines left unread:       1\n"))
        << o;
}

TEST_F(Records, FailleUnreadableRecordsAbort) {
    const std::string good = Faille{30, 60, 'E', 40, 'N', -1, 'S', 1}.line() + "\n";
    const std::string rec = Faille{305, 60, 'E', 40, 'N', -1, 'S', 2}.line();
    struct {
        int col;
        char c;
    } spoil[] = {{4, 'O'}, {4, ' '}, {71, 'x'}};  // a letter, a blank inside, a letter in the id
    for (const auto& sp : spoil) {
        std::string bad = rec;
        bad[static_cast<std::size_t>(sp.col - 1)] = sp.c;
        SCOPED_TRACE(bad);
        file(good + bad + "\n" + good + "  450\n");
        take(retfs2ak(s, d, r, id, 8, kUnit, 1));
        std::string o = out();
        EXPECT_EQ(res.end, ReadEnd::error);
        EXPECT_EQ(n, 1);
        EXPECT_TRUE(has(o, " when trying to read      2 th data\n Unrecoverable error\n ==> ABORT FILE READING\n"))
            << o;
    }
}

TEST_F(Records, FailleRakeWithoutItsLetterIsRepaired) {
    file(Faille{30, 60, 'E', 40, ' ', -1, 'S', 1}.line() + "\n  450\n");
    take(retfs2ak(s, d, r, id, 8, kUnit, 1));
    std::string o = out();
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(res.altered);
    EXPECT_NE(res.end, ReadEnd::error);
    EXPECT_FLOAT_EQ(r[0], -90.0f);  // rake 90 from the strike end, type S keeps it
    EXPECT_TRUE(has(o,
                    " in data number      1\n ==> ERROR in rake conversion\n ==> ERROR has been recovered\n"
                    " ==> by modifying the data\n ==> INPUT FILE NEEDS CORRECTIONS\n"))
        << o;
}

TEST_F(Records, FaillePlanesReadShortLines) {
    // Plane records need nothing past column 17; the slip columns are not read.
    std::string second = Faille{100, 40, 'N', -1, ' ', -1, ' ', 7}.line();
    second.replace(20, 15, "xx   ?  zzz   ?");  // columns 21-35
    file(Faille{30, 60, 'E'}.line() + "\n" + second + "\n  450\n");
    take(retfp2ak(s, d, id, 8, kUnit, 1));
    std::string o = out();
    ASSERT_EQ(n, 2);
    EXPECT_FALSE(res.altered);
    EXPECT_NE(res.end, ReadEnd::error);
    EXPECT_EQ(id[0], 0);
    EXPECT_FLOAT_EQ(s[1], 280.0f);
    EXPECT_EQ(id[1], 7);
    EXPECT_EQ(o, "");

    file(Faille{90, 45, 'E', -1, ' ', -1, ' ', 1}.line() + "\n  450\n");  // a letter along the strike
    take(retfp2ak(s, d, id, 8, kUnit, 1));
    o = out();
    EXPECT_TRUE(res.altered);
    EXPECT_NE(res.end, ReadEnd::error);
    EXPECT_TRUE(has(o, " in data number      1\n ==> ERROR in azimuth conversion\n")) << o;
}

TEST_F(Records, UnknownFormatReadsNothing) {
    file("first line\n");
    take(retfs2ak(s, d, r, id, 8, kUnit, 3));
    EXPECT_EQ(res.end, ReadEnd::error);
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(has(out(), " incorrect format type\n iformat      3\n ==> NO ACTION\n"));
    take(retfp2ak(s, d, id, 8, kUnit, 0));
    EXPECT_EQ(res.end, ReadEnd::error);
    std::string line;
    EXPECT_EQ(unit_read(kUnit, line), Rd::ok);
    EXPECT_EQ(line, "first line");
}

TEST_F(Records, TabulatedFaultSlipLines) {
    file(
        "  30.0\t  60.0\t'E'\t  40.0\t'N'\t'S'\t  1\n"  // as written
        "0 45 E 45 A N 2\n"                             // slip azimuth after A
        "0 45 'E' 45 'a' 'I' 3\n"
        "30, 60, E, 40, N, S, 4 'a label'\n"  // commas, bare letters, text after the id
        "30 60 'E'\n"                         // a list over two lines
        "\n"
        "  40 'N' 'S' 5\n"
        "450 45 S 0 W S 6\n");  // no end record: 450 is a strike
    take(retfs2ak(s, d, r, id, 8, kUnit, 2));
    std::string o = out();
    ASSERT_EQ(n, 6);
    EXPECT_FALSE(res.altered);
    EXPECT_NE(res.end, ReadEnd::error);
    float want[][3] = {{30, 60, -40}, {0, 45, -54.7356f}, {0, 45, 125.2644f},
                       {30, 60, -40}, {30, 60, -40},      {90, 45, 0}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(s[i], want[i][0]);
        EXPECT_FLOAT_EQ(d[i], want[i][1]);
        EXPECT_NEAR(r[i], want[i][2], 1e-3);
        EXPECT_EQ(id[i], i + 1);
    }
    EXPECT_EQ(count(o, "WARNING"), 2);  // strike 450, the label after datum 4
    EXPECT_NE(o.find(" values after the record ignored\n first on file line       4\n"), std::string::npos) << o;
    EXPECT_EQ(count(o, "ERROR  "), 0);
}

// Two records on a line: the first is read, the second dropped with one
// warning for the file.
TEST_F(Records, ValuesAfterATabulatedRecordAreReported) {
    file("30 60 E 40 N S 1 40 50 W 10 S I 2\n30 60 E 40 N S 3\n30 60 E 40 N S 4 5\n");
    take(retfs2ak(s, d, r, id, 8, kUnit, 2));
    const std::string o = out();
    ASSERT_EQ(n, 3);
    EXPECT_FALSE(res.altered);
    EXPECT_NE(res.end, ReadEnd::error);
    EXPECT_EQ(id[0], 1);
    EXPECT_EQ(id[1], 3);
    EXPECT_EQ(count(o, "WARNING"), 1) << o;
    EXPECT_NE(o.find(" values after the record ignored\n first on file line       1\n"
                     " lines concerned          2\n"),
              std::string::npos)
        << o;
}

TEST_F(Records, TabulatedHeaderOrCutRecordAborts) {
    file(" 'strike'\t'dip'\t'dd'\t'slip'\t'sd'\t'typ'\t'nb'\n30 60 E 40 N S 1\n");
    take(retfs2ak(s, d, r, id, 8, kUnit, 2));
    EXPECT_EQ(res.end, ReadEnd::error);
    EXPECT_EQ(n, 0);
    out();
    // A last record cut short is reported, not dropped in silence.
    file("30 60 E 40 N S 1\n30 60 E 40\n");
    take(retfs2ak(s, d, r, id, 8, kUnit, 2));
    EXPECT_EQ(res.end, ReadEnd::error);
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(has(out(), " when trying to read      2 th data\n"));
    file("30 60 E 7\n100 40 N 8\n");
    take(retfp2ak(s, d, id, 8, kUnit, 2));
    EXPECT_FALSE(res.altered);
    EXPECT_NE(res.end, ReadEnd::error);
    EXPECT_EQ(n, 2);
    EXPECT_FLOAT_EQ(s[1], 280.0f);
}

TEST_F(Records, BeddingRepairsAreNamed) {
    file("30 60 E 40 N S 1 90 20 E\n");  // bedding letter along its strike
    take(remfss02ak(s, d, r, bs, bd, id, 8, kUnit));
    std::string o = out();
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(res.altered);
    EXPECT_NE(res.end, ReadEnd::error);
    EXPECT_TRUE(has(o, " ==> ERROR in strat azimuth conversion\n")) << o;
    EXPECT_FLOAT_EQ(bs[0], 90.0f);
    EXPECT_FLOAT_EQ(bd[0], 20.0f);

    file("90 60 E 40 N S 1 90 20 E\n10 30 W 20 N S 2 200 15 N\n");  // fault and bedding repaired; then none
    take(remfss02ak(s, d, r, bs, bd, id, 8, kUnit));
    o = out();
    EXPECT_EQ(n, 2);
    EXPECT_EQ(count(o, "==> ERROR in fault azimuth conversion"), 1);
    EXPECT_EQ(count(o, "==> ERROR in strat azimuth conversion"), 0);
    EXPECT_FLOAT_EQ(s[1], 190.0f);
    EXPECT_FLOAT_EQ(bs[1], 200.0f);
}

TEST_F(Records, OnePausePerFile) {
    iocom.lpause = true;
    keyboard("\n\n\n\n\n\n");
    file("90 45 E 1\n90 45 E 2\n90 45 E 3\n");
    take(retfp2ak(s, d, id, 8, kUnit, 2));
    std::string o = out();
    EXPECT_EQ(n, 3);
    EXPECT_EQ(count(o, "==> ERROR in azimuth conversion"), 3);
    EXPECT_EQ(count(o, "HIT RETURN"), 1);
}

}  // namespace
}  // namespace vok
