// The tensor reading command end to end on fixture files: menus, each
// reading path, the completion, failures and what they leave.
#include "tensors/sttread.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "console/fmt.hpp"
#include "math/euler.hpp"
#include "stt_fixture.hpp"
#include "tensors/sttframes.hpp"

namespace vok {
namespace {

using test::count;
using test::fixture;
using test::has;
using test::kRad2Deg;
using test::line_angle;
using test::temp_file;
using test::TensorTest;

class Sttread : public TensorTest {
  protected:
    // Runs the command on these answers, then 99 to leave it.
    std::string run(const std::string& keys) {
        keyboard(keys + "99\n");
        sttread0(0);
        return out();
    }
    // Answers that choose a type in the type selection, then a format.
    static std::string choose(int id, int ifmt = 1) {
        return "100\n" + std::to_string(id) + "\n99\n" + (ifmt > 1 ? std::to_string(ifmt) + "\n" : "");
    }
    // Answers of a read: a column file passes the header set-up, the
    // correspondence and the confirmation on their defaults.
    static std::string read(const std::string& path, bool columns) {
        return "1000\n" + path + "\n" + (columns ? "\n\n\n" : "");
    }
    static int current_id() { return sttblk1.idtypstt(sttblk1.itypstt); }
    static float deg(int i, int iv) { return sttblk1.rstt(i, sttblk1.jsttacol(iv)) * kRad2Deg; }
    static float az(int i, int k) { return deg(i, sttblk1.ivazstt(k)); }
    static float pl(int i, int k) { return deg(i, sttblk1.ivplstt(k)); }

    // Every tensor in the stored form: Euler angles in their ranges, S1 and
    // S3 pointing down, azimuths in [0, 360), S2 plunging with the sign of
    // psi, and frames that are orthonormal and match the stored axes.
    static void expect_stored_form() {
        const Sttblk1& b = sttblk1;
        const float pi = 3.14159265f;
        for (int i = 1; i <= b.nstt; ++i) {
            SCOPED_TRACE("tensor " + std::to_string(i));
            const float th = b.rstt(i, b.jsttacol(b.ivtheta));
            const float ph = b.rstt(i, b.jsttacol(b.ivphi));
            const float ps = b.rstt(i, b.jsttacol(b.ivpsi));
            EXPECT_TRUE(th >= 0 && th < 2 * pi) << th;
            EXPECT_TRUE(ph >= 0 && ph <= pi / 2 + 1e-6f) << ph;
            EXPECT_TRUE(ps >= -pi / 2 - 1e-6f && ps <= pi / 2 + 1e-6f) << ps;
            for (int k = 1; k <= 3; ++k) {
                EXPECT_TRUE(az(i, k) >= 0 && az(i, k) < 360) << k << " " << az(i, k);
                EXPECT_TRUE(std::fabs(pl(i, k)) <= 90.0f) << k;
                const test::V3 u = test::unit_deg(az(i, k), pl(i, k));
                const test::V3 f{b.sgstt(1, k, i), b.sgstt(2, k, i), b.sgstt(3, k, i)};
                EXPECT_NEAR(test::dot(u, f), 1.0f, 1e-5f) << k;
                for (int m = k + 1; m <= 3; ++m) {
                    const test::V3 g{b.sgstt(1, m, i), b.sgstt(2, m, i), b.sgstt(3, m, i)};
                    EXPECT_NEAR(test::dot(f, g), 0.0f, 1e-5f) << k << "," << m;
                }
            }
            EXPECT_GE(pl(i, 1), -1e-4f);
            EXPECT_GE(pl(i, 3), -1e-4f);
            if (ph > 1e-4f && std::fabs(ps) > 1e-4f) {
                EXPECT_EQ(pl(i, 2) < 0, ps < 0);
            }
        }
    }
};

TEST_F(Sttread, FirstCallOffersTheEulerTypeAndItsColumnFormat) {
    const std::string o = run("");
    EXPECT_TRUE(has(o, " READY TO READ STRESS TENSOR DATA TYPE")) << o;
    EXPECT_TRUE(has(o, " Type name    : Si(Euler)+r0"));
    EXPECT_TRUE(has(o, " Format name  : theta,phi,psi,r0              "));
    EXPECT_TRUE(has(o, " theta,phi,psi,r0              ... 1"));
    EXPECT_TRUE(has(o, " Currently stored      0 data"));
    EXPECT_EQ(count(o, "Arbitrary value for r0"), 0);
    EXPECT_EQ(current_id(), 0);  // choosing changes nothing
    EXPECT_EQ(sttblk1.nfmtstt, 1);
}

TEST_F(Sttread, EulerColumnFileIsNormalised) {
    const std::string o = run(read(fixture("euler_200.txt"), true));
    ASSERT_EQ(current_id(), 200) << o;
    ASSERT_EQ(sttblk1.nstt, 3);
    EXPECT_EQ(sttblk2.titlestt.trimmed(), "Euler angles, written with ids, axes and labels");
    EXPECT_EQ(sttblk2.filestt, fixture("euler_200.txt"));
    // 370, 100, 10 is the frame of 190, 80, -10 as lines.
    EXPECT_NEAR(deg(1, sttblk1.ivtheta), 190.0f, 1e-3f);
    EXPECT_NEAR(deg(1, sttblk1.ivphi), 80.0f, 1e-3f);
    EXPECT_NEAR(deg(1, sttblk1.ivpsi), -10.0f, 1e-3f);
    EXPECT_NEAR(pl(2, 1), 90.0f, 1e-3f);  // phi = 0: S1 vertical
    // The axes are those of the file's angles, taken as lines.
    Arr3<float, 3, 3, 1> se{};
    const float t = 370 / kRad2Deg, p = 100 / kRad2Deg, s = 10 / kRad2Deg;
    eu2se231(se.ptr(), &t, &p, &s, 1, 1);
    for (int k = 1; k <= 3; ++k) {
        const float c = se(1, k, 1) * sttblk1.sgstt(1, k, 1) + se(2, k, 1) * sttblk1.sgstt(2, k, 1) +
                        se(3, k, 1) * sttblk1.sgstt(3, k, 1);
        EXPECT_NEAR(std::fabs(c), 1.0f, 1e-5f) << k;
    }
    expect_stored_form();
    EXPECT_FLOAT_EQ(sttblk1.rstt(2, sttblk1.jsttacol(sttblk1.ivr0)), 0.75f);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(sttblk1.istt(i, 1), i);  // the file's ids are not read
        EXPECT_EQ(sttblk2.cstt(i, 1), "label unread => generated");
    }
    EXPECT_EQ(sttblk2.isttcolnam(1), "ID_generat");
    EXPECT_EQ(sttblk2.csttcolnam(1), "label_gene");
    EXPECT_EQ(sttblk2.rsttcolnam(1), "theta");
    EXPECT_TRUE(has(o, " Generating labels"));
    EXPECT_TRUE(has(o, " Converting Euler angles to radians"));
    EXPECT_EQ(count(o, "WARNING"), 0) << o;
}

TEST_F(Sttread, AxisColumnFileTurnsS1DownAndMakesOffAxesPerpendicular) {
    const std::string o = run(choose(250) + read(fixture("axes_250.txt"), true));
    ASSERT_EQ(current_id(), 250) << o;
    ASSERT_EQ(sttblk1.nstt, 3);
    // S1 plunging up 30 degrees is stored as its lower end.
    EXPECT_NEAR(az(1, 1), 190.0f, 1e-3f);
    EXPECT_NEAR(pl(1, 1), 30.0f, 1e-3f);
    EXPECT_LT(line_angle(az(1, 2), pl(1, 2), 100, 0), 1e-2f);
    EXPECT_LT(line_angle(az(1, 3), pl(1, 3), 10, 60), 1e-2f);
    EXPECT_NEAR(pl(2, 1), 90.0f, 1e-3f);
    // 3 degrees off perpendicular: reported, S1 kept, S2 projected, no NaN.
    EXPECT_LT(line_angle(az(3, 1), pl(3, 1), 0, 0), 1e-2f);
    EXPECT_LT(line_angle(az(3, 2), pl(3, 2), 90, 0), 1e-2f);
    EXPECT_LT(line_angle(az(3, 3), pl(3, 3), 0, 90), 1e-2f);
    expect_stored_form();
    EXPECT_TRUE(has(o, " angle (V1,V2) =   93.000")) << o;
    EXPECT_EQ(count(o, "  Found non orthogonal Si axis\n"), 1);
    EXPECT_NE(o.find("subroutine sttread           ///\n ///               WARNING               ///\n"
                     " ///////////////////////////////////////////\n  Found non orthogonal Si axis\n"),
              std::string::npos)
        << o;
    EXPECT_TRUE(has(o, " ==> S2 projected on the plane normal to S1"));
}

// Axes 1.2 degrees off: listed between dashes, no box; the stored axes are
// perpendicular all the same.
TEST_F(Sttread, SlightlyOffAxesGiveTheNoticeWithoutABox) {
    const std::string path =
        temp_file("axes_slight.txt", "'slight'\n'a1' 'p1' 'a2' 'p2' 'a3' 'p3' 'r0'\n0 0 91.2 0 0 90 0.5\n");
    const std::string o = run(choose(250) + read(path, true));
    ASSERT_EQ(sttblk1.nstt, 1) << o;
    EXPECT_EQ(count(o, "WARNING"), 0) << o;
    EXPECT_NE(o.find(" ---------------------------------\n  Found non orthogonal Si axis\n"), std::string::npos);
    EXPECT_NE(o.find("    with the input file values\n ---------------------------------\n"), std::string::npos);
    expect_stored_form();
}

TEST_F(Sttread, PtOnlyFileGetsS2R0LabelsAndIds) {
    const std::string o = run(choose(250, 2) + "200\n0.25\n" + read(fixture("pt_250.txt"), false));
    ASSERT_EQ(current_id(), 250) << o;
    ASSERT_EQ(sttblk1.nstt, 2);
    EXPECT_EQ(sttblk2.titlestt.trimmed(), "Field A");
    // Tensor 1: S1 horizontal East, S3 vertical, S2 = S3 x S1 North-South.
    EXPECT_LT(line_angle(az(1, 1), pl(1, 1), 90, 0), 1e-2f);
    EXPECT_LT(line_angle(az(1, 3), pl(1, 3), 0, 90), 1e-2f);
    EXPECT_LT(line_angle(az(1, 2), pl(1, 2), 0, 0), 1e-2f);
    EXPECT_NEAR(az(2, 1), 0.0f, 1e-3f);
    EXPECT_NEAR(pl(2, 1), 60.0f, 1e-3f);
    EXPECT_NEAR(az(2, 3), 180.0f, 1e-3f);
    EXPECT_NEAR(pl(2, 3), 30.0f, 1e-3f);
    EXPECT_LT(line_angle(az(2, 2), pl(2, 2), 90, 0), 1e-2f);
    expect_stored_form();
    for (int i = 1; i <= 2; ++i) {
        EXPECT_FLOAT_EQ(sttblk1.rstt(i, 7), 0.25f);
        EXPECT_EQ(sttblk1.istt(i, 1), i);
        EXPECT_EQ(sttblk2.cstt(i, 1), "Generated label");
    }
    EXPECT_EQ(sttblk2.rsttcolnam(1), "s1_azm");
    EXPECT_EQ(sttblk2.rsttcolnam(6), "s3_plg");
    EXPECT_EQ(sttblk2.rsttcolnam(7), "r0_set");
    EXPECT_EQ(sttblk2.csttcolnam(1), "label_gene");
    EXPECT_TRUE(has(o, " Input file " + fixture("pt_250.txt") + " is closed"));
    EXPECT_TRUE(has(o, " Title = Field A"));
    EXPECT_TRUE(has(o, " Could read up to:    800 DATA"));
    EXPECT_TRUE(has(o, " Actually read   :      2 DATA"));
    EXPECT_TRUE(has(o, "     S2 = S3 x S1"));
    // Line 4 holds words after its record: read, and said once.
    EXPECT_EQ(count(o, "ERROR"), 0) << o;
    EXPECT_EQ(count(o, "WARNING"), 1) << o;
    EXPECT_TRUE(has(o, " values after the record ignored\n first on file line       4\n lines concerned          1"));
}

// Two records on a line: the first is read, the second dropped with one
// warning for the file; a stray quote after a record is no error.
TEST_F(Sttread, PtOnlyValuesAfterARecordAreReported) {
    const std::string f = temp_file("pt_two.txt", "'Two'\n'h'\n90 0 0 90 0 60 180 30\n0 60 180 30\n90 0 0 90 'x\n");
    const std::string o = run(choose(250, 2) + "200\n0.25\n" + read(f, false));
    ASSERT_EQ(sttblk1.nstt, 3) << o;
    EXPECT_NEAR(pl(2, 1), 60.0f, 1e-3f);
    EXPECT_EQ(count(o, "WARNING"), 1) << o;
    EXPECT_TRUE(has(o, " values after the record ignored\n first on file line       3\n lines concerned          2"))
        << o;
}

TEST_F(Sttread, PtOnlyFileWithPlacesStoresThemAsRead) {
    const std::string o = run(choose(253, 4) + read(fixture("pt_253.txt"), false));
    ASSERT_EQ(current_id(), 253) << o;
    ASSERT_EQ(sttblk1.nstt, 2);
    const float want[2][3] = {{-71.6f, -20.3f, 22.0f}, {5.25f, 45.5f, 10.0f}};
    for (int i = 1; i <= 2; ++i)
        for (int k = 1; k <= 3; ++k) EXPECT_FLOAT_EQ(sttblk1.rstt(i, 7 + k), want[i - 1][k - 1]);
    EXPECT_EQ(sttblk2.rsttcolnam(8), "Longitude");
    EXPECT_EQ(sttblk2.rsttcolnam(10), "Depth (km)");
    EXPECT_EQ(sttblk2.csttcolnam(1), "CMT_ID");
    EXPECT_FLOAT_EQ(sttblk1.rstt(1, 7), 0.5f);  // the r0 of the start-up
    // P and T of the first record (15 and 73 degrees plunge) are 88 degrees
    // apart: S1 is kept, S3 becomes the normal of S1 and S2.
    EXPECT_LT(line_angle(az(1, 1), pl(1, 1), 308, 15), 1e-2f);
    expect_stored_form();
}

TEST_F(Sttread, PtOnlyAxesFarFromPerpendicularAreCorrected) {
    const std::string path = temp_file("pt_far.txt", "'far'\nP T\n0 0 60 0\n0 0 0 0\n");
    const std::string o = run(choose(250, 2) + read(path, false));
    ASSERT_EQ(sttblk1.nstt, 2) << o;
    EXPECT_TRUE(has(o, " => CORRECTING S2 = S2/||S2||"));
    EXPECT_TRUE(has(o, " => RESETTING SG = I"));
    EXPECT_EQ(count(o, "  Found non orthogonal Si axis\n"), 1);
    expect_stored_form();
}

TEST_F(Sttread, UnreadableRecordsResetTheSet) {
    struct Case {
        std::string file;
        std::string lines[2];
    };
    const Case cases[] = {
        {fixture("pt_bad.txt"), {" WHILE READING DATA NUMBER 3", " ==> value nb 3 is not a number: north"}},
        {fixture("pt_short.txt"), {" WHILE READING DATA NUMBER 2", " line nb in file =      4"}},
        {temp_file("pt_quote.txt", "'unclosed\n"), {" WHILE READING DATA NUMBER 0", " ==> a quote is not closed"}},
        // Lines too long to be read: a record, the title.
        {temp_file("pt_long.txt", "'long'\nP T\n0 0 90 0\n" + std::string((1 << 20) + 1, '1') + "\n0 0 90 0\n"),
         {" WHILE READING DATA NUMBER 2", " ==> the line could not be read"}},
        {temp_file("pt_long_title.txt", std::string((1 << 20) + 1, 't') + "\n"),
         {" WHILE READING DATA NUMBER 0", " ==> the line could not be read"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A set loaded before is lost as well.
        run(read(fixture("euler_200.txt"), true));
        ASSERT_EQ(sttblk1.nstt, 3);
        const std::string o = run(choose(250, 2) + read(c.file, false));
        // The first line is a text of 35 characters.
        EXPECT_TRUE(has(o, pad(c.lines[0], 36))) << o;
        EXPECT_TRUE(has(o, c.lines[1])) << o;
        EXPECT_TRUE(has(o, " Input file " + c.file + " has been closed"));
        EXPECT_TRUE(has(o, " INPUT FILE HAS NOT BEEN READ"));
        EXPECT_TRUE(has(o, " ====> DATA RESET TO NONE"));
        EXPECT_EQ(current_id(), 0);
        EXPECT_EQ(sttblk1.nstt, 0);
        EXPECT_EQ(sttblk2.titlestt.trimmed(), "none");
    }
}

TEST_F(Sttread, FileThatCannotBeOpenedResetsTheSet) {
    const std::string o = run(choose(250, 2) + read(testing::TempDir() + "no_such_file.txt", false));
    EXPECT_TRUE(has(o, " INPUT FILE HAS NOT BEEN READ")) << o;
    EXPECT_EQ(current_id(), 0);
    // The column path likewise when the user leaves the column reader.
    const std::string o2 = run("1000\n" + fixture("euler_200.txt") + "\n\n\n99\n");
    EXPECT_TRUE(has(o2, " INPUT FILE HAS NOT BEEN READ")) << o2;
    EXPECT_EQ(current_id(), 0);
}

TEST_F(Sttread, HeaderOnlyFileGivesAnEmptySetOfTheChosenType) {
    const std::string o = run(choose(250, 2) + read(fixture("pt_header_only.txt"), false));
    EXPECT_EQ(current_id(), 250);
    EXPECT_EQ(sttblk1.nstt, 0);
    EXPECT_EQ(sttblk2.titlestt.trimmed(), "Nothing yet");
    EXPECT_TRUE(has(o, " Actually read   :      0 DATA")) << o;
    EXPECT_TRUE(has(o, " Done"));
}

TEST_F(Sttread, AtMost800TensorsAreRead) {
    for (int lines : {800, 801}) {
        SCOPED_TRACE(lines);
        std::string text = "'many'\nP T\n";
        for (int i = 0; i < lines; ++i)
            text += std::to_string(i % 360) + " 0 " + std::to_string((i + 90) % 360) + " 0\n";
        const std::string o = run(choose(250, 2) + read(temp_file("pt_many.txt", text), false));
        EXPECT_EQ(sttblk1.nstt, 800);
        // The box comes whenever the set is full and says what was left.
        EXPECT_TRUE(has(o, " reached array size")) << o.substr(0, 3000);
        EXPECT_TRUE(has(o, " => data may not have been fully read"));
        EXPECT_TRUE(has(o, " ==> data lines left unread: " + fmt_i(lines - 800, 7)));
        EXPECT_EQ(sttblk1.istt(800, 1), 800);
    }
}

TEST_F(Sttread, BoxesOfOneReadPauseOnce) {
    iocom.lpause = true;
    const std::string path = temp_file("pt_pause.txt", "'pause'\nP T\n0 0 60 0\n0 0 50 0\n0 0 0 0\n");
    const std::string o = run(choose(250, 2) + read(path, false) + "\n");
    ASSERT_EQ(sttblk1.nstt, 3) << o;
    EXPECT_GE(count(o, "ERROR"), 3);
    EXPECT_EQ(count(o, "HIT RETURN"), 1) << o;
}

TEST_F(Sttread, UnreadableTypesAreRefusedUntilAReadableOneIsChosen) {
    set_type(200);
    int id = 210;
    stttype(id, 11);  // the Sh/Sv extension
    std::string o = run("200\n99\n");
    EXPECT_TRUE(has(o, " CANNOT READ STRESS TENSOR DATA TYPE")) << o;
    EXPECT_TRUE(has(o, " Type name    : Si(Euler)+r0+aSh,iv"));
    EXPECT_TRUE(has(o, " CANNOT DEAL WITH Sv, Sh INPUT"));
    EXPECT_TRUE(has(o, " => BUT DO NOT READ Sv, Sh"));
    EXPECT_TRUE(has(o, " READY TO READ STRESS TENSOR DATA TYPE"));

    set_type(200);
    o = run("100\n210\n99\n200\n99\n");
    EXPECT_TRUE(has(o, " ===> VERIFY DATA TYPE")) << o;
    EXPECT_EQ(count(o, "CANNOT DEAL WITH"), 0);
    EXPECT_EQ(current_id(), 200);
}

TEST_F(Sttread, MenuAnswersFormatsR0AndUnknownOnes) {
    std::string o = run(choose(253, 2));
    EXPECT_TRUE(has(o, " Arbitrary value for r0 .........200 0.500")) << o;
    EXPECT_TRUE(has(o, " CMT-ndk                       ... 2"));
    EXPECT_EQ(sttblk1.ifmtstt, 2);
    // Another type resets a format index it does not have.
    o = run(choose(253, 4) + choose(250) + "555\n200\n1.5\n0.3\n");
    EXPECT_EQ(sttblk1.ifmtstt, 1);
    EXPECT_EQ(sttblk1.nfmtstt, 2);
    EXPECT_TRUE(has(o, " UNKNOWN ANSWER !")) << o;
    EXPECT_TRUE(has(o, " ==> BACK TO MENU WITHOUT ACTION"));
    EXPECT_FLOAT_EQ(sttreadset.r0arb, 0.3f);
    EXPECT_EQ(count(o, "Arbitrary value for r0"), 0);
    // Start-up sets the defaults again.
    sttread0(5);
    EXPECT_TRUE(has(out(), " INITIALIZING STRESS TENSOR DATA INPUT"));
    EXPECT_FLOAT_EQ(sttreadset.r0arb, 0.5f);
    EXPECT_EQ(sttblk1.ifmtstt, 1);
}

// The completion on a grid of frames: Euler angles of every range, and the
// same frames given as three axes or as P and T only, come back as the same
// axes (lines) in the stored form.
using Sttcomplete = Sttread;

TEST_F(Sttcomplete, EveryFormGivesBackTheSameAxes) {
    const float thetas[] = {0, 37, 123, 250, 359, 400};
    const float phis[] = {0, 20, 60, 89, 90, 120, 170, -30};
    const float psis[] = {-170, -60, 0, 45, 90, 135};
    constexpr int kN = 6 * 8 * 6;
    static float th[kN], ph[kN], ps[kN], se[9 * kN];
    int n = 0;
    for (float t : thetas)
        for (float p : phis)
            for (float q : psis) {
                th[n] = t / kRad2Deg;
                ph[n] = p / kRad2Deg;
                ps[n] = q / kRad2Deg;
                ++n;
            }
    eu2se231(se, th, ph, ps, kN, kN);
    // Axis k of tensor i of the grid, degrees.
    float a[kN][3], p[kN][3];
    for (int i = 0; i < kN; ++i)
        for (int k = 0; k < 3; ++k) {
            const float* v = se + 9 * i + 3 * k;
            a[i][k] = std::atan2(v[1], v[0]) * kRad2Deg;
            p[i][k] = std::asin(v[2]) * kRad2Deg;
        }

    struct Form {
        int id, ifmt;
    };
    for (Form f : {Form{200, 1}, Form{250, 1}, Form{250, 2}}) {
        SCOPED_TRACE(std::to_string(f.id) + " format " + std::to_string(f.ifmt));
        set_type(f.id);
        Sttblk1& b = sttblk1;
        b.nstt = kN;
        for (int i = 1; i <= kN; ++i) {
            b.rstt(i, b.ivtheta) = th[i - 1] * kRad2Deg;
            b.rstt(i, b.ivphi) = ph[i - 1] * kRad2Deg;
            b.rstt(i, b.ivpsi) = ps[i - 1] * kRad2Deg;
            for (int k = 1; k <= 3; ++k) {
                b.rstt(i, b.ivazstt(k)) = a[i - 1][k - 1];
                b.rstt(i, b.ivplstt(k)) = p[i - 1][k - 1];
            }
            if (f.ifmt == 2) b.rstt(i, b.ivazstt(2)) = b.rstt(i, b.ivplstt(2)) = 0;  // not in the file
        }
        sttcomplete(f.ifmt);
        const std::string o = out();
        EXPECT_EQ(count(o, "WARNING") + count(o, "ERROR"), 0) << o;
        for (int i = 1; i <= kN; ++i)
            for (int k = 1; k <= 3; ++k)
                ASSERT_LT(line_angle(az(i, k), pl(i, k), a[i - 1][k - 1], p[i - 1][k - 1]), 0.01f)
                    << "tensor " << i << " axis " << k;
        expect_stored_form();
    }
}

}  // namespace
}  // namespace vok
