// Main command 100 on the fixed-format files: Etchecopar-family line files,
// Geoframe records and the CMT, FPFIT and HASH catalogues (real catalogue
// excerpts where we have them), their failures and the size of the set.
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/fmt.hpp"
#include "console/runinfo.hpp"
#include "faultlib/frames.hpp"
#include "faults/blocks.hpp"
#include "faults/fsread.hpp"
#include "faults_fixture.hpp"
#include "math/angles.hpp"

namespace vok {
namespace {

using test::count;
using test::has;

// Builds the full path of a fixture under the faults subdirectory of VOK_FIXTURES. Unlike
// test::fixture it returns the path, not the content, because read() needs a file name and the
// tests compare titles and input names with that path.
std::string fx(const std::string& name) {
    return std::string(VOK_FIXTURES) + "/faults/" + name;
}

// Splits on newlines with getline. A trailing newline adds no empty last element, and a last line
// without a newline is still kept: "a\nb\n" gives {"a", "b"}.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> v;
    std::istringstream s(text);
    for (std::string l; std::getline(s, l);) v.push_back(l);
    return v;
}

// Inverse of lines_of: each line is followed by "\n", so joined(lines_of(t)) gives back t when t
// ends in a newline. An empty vector gives "".
std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& l : v) s += l + "\n";
    return s;
}

// Line with columns a..b (1-based) replaced by text.
std::string with_cols(std::string line, int a, const std::string& text) {
    // Pads the line with blanks when it ends before the last replaced column, so fields past the
    // end of a short line can still be set. For example, a = 84 with " 45" on an 80-column line
    // pads it to 86 characters and then overwrites columns 84 to 86.
    if (line.size() < a - 1 + text.size()) line.resize(a - 1 + text.size(), ' ');
    line.replace(static_cast<std::size_t>(a - 1), text.size(), text);
    return line;
}

// Value of real column j of datum i, converted to degrees with deg() so it can be compared with
// the degree figures in the cases.
float deg_of(int i, int j) {
    return deg(fsblk1.rfs(i, j));
}

// Reads files through the interactive main command: each test queues keyboard answers and then
// runs fsread0(0).
class FixedRead : public test::FaultsTest {
  protected:
    void SetUp() override {
        FaultsTest::SetUp();
        // Both blocks are reset to default-constructed values so no state from an earlier test
        // carries into this one. The call that follows output is then thrown away by out(), so
        // each test's captured console starts empty.
        anglerad = Anglerad{};
        fiocom = Fiocom{};
        fsread0(5);
        out();
    }
    // Chooses type id and format fmt, reads file (answering the header
    // dialog of the line files with "leave"), then leaves the command.
    std::string read(int id, int fmt, const std::string& file) {
        // Only types 100, 150 and 400 get the extra "99" that leaves the header dialog. The queued
        // answers must follow the prompts in order: main command, type id, 99, format, 1000, file
        // name, then leaving.
        const bool lines = id == 100 || id == 150 || id == 400;
        keyboard("100\n" + std::to_string(id) + "\n99\n" + std::to_string(fmt) + "\n1000\n" + file + "\n" +
                 (lines ? "99\n" : "") + "99\n");
        // Runs the command that consumes the queued answers; out() then returns everything it
        // printed.
        fsread0(0);
        return out();
    }
    // Written in binary mode so the text reaches the file byte for byte, with no newline
    // translation.
    std::string write(const std::string& name, const std::string& text) {
        const std::string p = path(name);
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    // A failed read must reset the whole set: the message, type id 0 and no data.
    static void expect_empty_set(const std::string& o) {
        EXPECT_TRUE(has(o, " INPUT FILE HAS NOT BEEN READ\n ====> DATA RESET TO NONE\n")) << o;
        EXPECT_EQ(fsblk1.idtypfs(fsblk1.itypfs), 0);
        EXPECT_EQ(fsblk1.nfs, 0);
    }
};

// Expected datum of a catalogue: x, y, z, both planes after the completion
// (degrees), label.
struct Fps {
    // Coordinates of the datum, checked only for type 313.
    float x, y, z;
    // Strike, dip and rake in degrees. One-plane formats leave p2 empty, and the loop below does
    // not check it.
    float p1[3], p2[3];
    const char* label;
};

struct CatalogueCase {
    int id, fmt;
    const char* file;
    // Expected number of data read from the file.
    int n;
    int at;  // datum checked
    Fps want;
};

TEST_F(FixedRead, ReadsCatalogues) {
    const CatalogueCase cases[] = {
        {313, 3, "cmt.dek", 2, 1, {-70.73f, -20.46f, 39.f, {49, 30, 106}, {211, 61, 81}, "C200604092050A 9APR  "}},
        // Implied decimals: depth "10" is 1.0; a line 4 cut after plane 1 gives a plane 2 of zeros.
        {313, 3, "cmt.dek", 2, 2, {10.25f, 45.5f, 1.f, {120, 45, -90}, {0, 0, 0}, "C200001010000A 1JAN  "}},
        {300, 3, "cmt.dek", 2, 1, {0, 0, 0, {49, 30, 106}, {211, 61, 81}, "C200604092050A 9APR  "}},
        // Three events and two lines of a fourth.
        {313,
         4,
         "gcmt_2018_head.ndk",
         3,
         1,
         {-140.85f, -56.94f, 10.f, {22, 82, -177}, {292, 87, -8}, "2018/02/01 04:18:31.0"}},
        {313,
         4,
         "one_event_2006.ndk",
         1,
         1,
         {-70.24f, -20.45f, 34.6f, {49, 30, 106}, {211, 61, 81}, "2006/04/09 20:50:46.0"}},
        // 124 W 11.70', 40 N 31.04'; dip direction 330 -> strike 240.
        {313,
         5,
         "ncedc_mtj_2008_head.fps",
         6,
         1,
         {-(124 + 11.70f / 60), 40 + 31.04f / 60, 18.36f, {240, 85, -10}, {}, "2008-02-18 00:23:43.2"}},
        {313,
         6,
         "northridge_1994_hash.txt",
         24,
         1,
         {-118.61767f, 34.24250f, 18.13f, {137, 49, 141}, {}, "1994-01-21 11:04:15.5"}},
    };
    for (const CatalogueCase& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " as " + std::to_string(c.id) + "/" + std::to_string(c.fmt));
        const std::string o = read(c.id, c.fmt, fx(c.file));
        const Fsblk1& b = fsblk1;
        const Fsblk2& t = fsblk2;
        // ASSERT rather than EXPECT, so that a wrong type or size stops this case before datum at
        // is indexed.
        ASSERT_EQ(b.idtypfs(b.itypfs), c.id) << o;
        ASSERT_EQ(b.nfs, c.n) << o;
        const int i = c.at;
        // Formats 5 and 6 carry a single plane and the reader computes the second. Only plane 1 is
        // compared for them, and only they must print "Computing 2nd nodal plane".
        const bool one_plane = c.fmt >= 5;
        for (int p = 1; p <= 2; ++p) {
            const float* w = p == 1 ? c.want.p1 : c.want.p2;
            if (p == 2 && one_plane) continue;
            // Columns are found through jfsacol of the variable index (ivazi, ivdip, ivrak) rather
            // than by fixed numbers, so the check follows whatever column layout the type uses.
            EXPECT_NEAR(deg_of(i, b.jfsacol(b.ivazi(p))), w[0], 1e-3f) << "plane " << p;
            EXPECT_NEAR(deg_of(i, b.jfsacol(b.ivdip(p))), w[1], 1e-3f) << "plane " << p;
            EXPECT_NEAR(deg_of(i, b.jfsacol(b.ivrak(p))), w[2], 1e-3f) << "plane " << p;
        }
        // Only type 313 stores coordinates. The type-300 case still gives zeros for x, y, z, but
        // they are never compared.
        if (c.id == 313) {
            EXPECT_NEAR(b.rfs(i, b.jfsacol(b.ivccfs(1))), c.want.x, 1e-4f);
            EXPECT_NEAR(b.rfs(i, b.jfsacol(b.ivccfs(2))), c.want.y, 1e-4f);
            EXPECT_NEAR(b.rfs(i, b.jfsacol(b.ivccfs(3))), c.want.z, 1e-4f);
            EXPECT_EQ(t.rfscolnam(b.jfsacol(b.ivccfs(1))), "longitude");
            EXPECT_EQ(t.rfscolnam(b.jfsacol(b.ivccfs(3))), "depth");
        }
        EXPECT_EQ(t.cfs(i, b.jfsacol(b.ivlabfs)).view(), c.want.label);
        EXPECT_EQ(t.cfscolnam(b.jfsacol(b.ivlabfs)), "added labe");
        EXPECT_EQ(t.rfscolnam(b.jfsacol(b.ivazi(1))), "strike.1");
        EXPECT_EQ(t.rfscolnam(b.jfsacol(b.ivrak(2))), "rak.2");
        EXPECT_EQ(t.titlefs, fx(c.file));
        EXPECT_EQ(fiocom.infilenam(1), fx(c.file));
        // Ids are numbered 1..nfs in read order; none come from the file.
        for (int k = 1; k <= b.nfs; ++k) EXPECT_EQ(b.ifs(k, b.jfsacol(b.ividfs)), k);
        // The closing summary, with the count right-aligned by fmt_i to width 6.
        EXPECT_TRUE(has(o, " Input file " + fx(c.file) + " is closed\n Title = " + fx(c.file) + "\n" +
                               " Could read up to:    800 DATA\n Actually read   : " + fmt_i(c.n, 6) + " DATA\n"))
            << o;
        EXPECT_EQ(has(o, " Computing 2nd nodal plane\n"), one_plane);
        EXPECT_EQ(count(o, "WARNING"), 0) << o;
        EXPECT_EQ(count(o, "ERROR"), 0) << o;
    }
}

// Trend and plunge (degrees) of the axis along v (North, East, Down, any
// length), taken downward.
void axis_of(const float v[3], float& trend, float& plunge) {
    // s both normalises v and flips it when its Down component is negative, so the axis points
    // downward and its plunge is never negative. Example: v = (0, 0, -2) gives s = -0.5, the unit
    // vector (0, 0, 1), trend atan2(0, 0) = 0 and plunge 90.
    const float s = (v[2] < 0 ? -1.f : 1.f) / std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    trend = std::atan2(s * v[1], s * v[0]) * 180.f / 3.14159265f;
    if (trend < 0) trend += 360.f;
    // fmin keeps a rounding excess above 1 from turning asin into NaN.
    plunge = std::asin(std::fmin(s * v[2], 1.f)) * 180.f / 3.14159265f;
}

// Angle in degrees between two axes given by trend and plunge.
float axis_angle(float t1, float p1, float t2, float p2) {
    // Unit vector in North, East, Down from a trend and plunge in degrees.
    auto v = [](float t, float p, float* out) {
        out[0] = std::cos(rad(p)) * std::cos(rad(t));
        out[1] = std::cos(rad(p)) * std::sin(rad(t));
        out[2] = std::sin(rad(p));
    };
    float a[3], c[3];
    v(t1, p1, a);
    v(t2, p2, c);
    // The absolute value of the dot product treats the axes as undirected, so the result lies in
    // 0..90. A vector and its opposite give 0.
    const float d = std::fabs(a[0] * c[0] + a[1] * c[1] + a[2] * c[2]);
    return std::acos(std::fmin(d, 1.f)) * 180.f / 3.14159265f;
}

TEST_F(FixedRead, NdkPlanesAgreeWithTheFilesOwnAxes) {
    for (const char* file : {"one_event_2006.ndk", "gcmt_2018_head.ndk"}) {
        SCOPED_TRACE(file);
        read(313, 4, fx(file));
        const std::vector<std::string> lines = lines_of(test::read_file(fx(file)));
        const Fsblk1& b = fsblk1;
        ASSERT_GE(b.nfs, 1);
        for (int i = 1; i <= b.nfs; ++i) {
            SCOPED_TRACE(i);
            // Line 5: version, then eigenvalue, plunge, azimuth of T, N and P.
            std::istringstream l5(lines[static_cast<std::size_t>(5 * i - 1)]);
            std::string version;
            float te, tp, ta, ne, np, na, pe, pp, pa;
            // Only the plunge and azimuth of T and P are used. The eigenvalues and the N axis are
            // read only to step over their fields.
            l5 >> version >> te >> tp >> ta >> ne >> np >> na >> pe >> pp >> pa;
            // The hanging-wall slip e1 and the downward normal e3 of plane 1:
            // T along e3 - e1, P along e3 + e1.
            float t[3], p[3];
            for (int k = 1; k <= 3; ++k) {
                // Component k of e3 minus, then plus, component k of e1 for plane 1 of datum i.
                // These give the T and P directions named in the comment above.
                t[k - 1] = b.egfs(k, 3, i, 1) - b.egfs(k, 1, i, 1);
                p[k - 1] = b.egfs(k, 3, i, 1) + b.egfs(k, 1, i, 1);
            }
            float tr, pl;
            axis_of(t, tr, pl);
            // The frame's T axis must lie within 3 degrees of the T axis printed in the file.
            EXPECT_LT(axis_angle(tr, pl, ta, tp), 3.f) << "T " << tr << "/" << pl;
            axis_of(p, tr, pl);
            EXPECT_LT(axis_angle(tr, pl, pa, pp), 3.f) << "P " << tr << "/" << pl;
            // The second plane read is the auxiliary plane of the first.
            float aux[9];
            // Builds the auxiliary frame from plane 1. Its elements 6 to 8, the third vector, are
            // the normal that is compared with the normal of the stored plane 2.
            p1eg2p2(aux, &b.egfs(1, 1, i, 1), 1, 1);
            float n[3] = {aux[6], aux[7], aux[8]};
            float n2[3] = {b.egfs(1, 3, i, 2), b.egfs(2, 3, i, 2), b.egfs(3, 3, i, 2)};
            float t1, p1, t2, p2;
            axis_of(n, t1, p1);
            axis_of(n2, t2, p2);
            // Compared as axes, so a plane 2 normal of opposite sense still matches.
            EXPECT_LT(axis_angle(t1, p1, t2, p2), 3.f);
        }
    }
}

// Column 23 of an FPFIT line holds the latitude hemisphere and column 33 the longitude direction.
// Blank is read as N and W, and lower case is accepted.
TEST_F(FixedRead, FpfitHemisphereLetters) {
    const std::string real = lines_of(test::read_file(fx("ncedc_mtj_2008_head.fps")))[0];
    struct Case {
        char lat, lon;
        // Expected signs of y and x. An unknown letter warns once and is taken as North or East,
        // so the "?" case warns twice and both signs are positive.
        float sy, sx;  // signs of y and x
        int warnings;
        const char* seen;
    } cases[] = {
        {' ', ' ', 1, -1, 0, ""},
        {'N', 'W', 1, -1, 0, ""},
        {'n', 'w', 1, -1, 0, ""},
        {'S', 'E', -1, 1, 0, ""},
        {'s', 'e', -1, 1, 0, ""},
        {'X', ' ', 1, -1, 1,
         " latitude hemisphere = X\n should be N, S or blank\n"
         " => LATITUDE NEEDS TO BE CORRECTED\n => Assuming = North\n"},
        {' ', '7', 1, 1, 1,
         " longitude direction = 7\n should be E, W or blank\n"
         " => LONGITUDE NEEDS TO BE CORRECTED\n => Assuming = East\n"},
        {'?', '?', 1, 1, 2, " latitude  degrees   =  40.0    \n latitude  minutes   =  31.0    \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("[") + c.lat + c.lon + "]");
        std::string line = with_cols(real, 23, std::string(1, c.lat));
        line = with_cols(line, 33, std::string(1, c.lon));
        const std::string o = read(313, 5, write("hemi.fps", line + "\n"));
        ASSERT_EQ(fsblk1.nfs, 1) << o;
        // Real column 2 holds y (latitude) and column 1 holds x (longitude). 40 + 31.04 / 60 =
        // 40.5173, and its sign comes from the hemisphere letter.
        EXPECT_NEAR(fsblk1.rfs(1, 2), c.sy * (40 + 31.04f / 60), 1e-4f);
        EXPECT_NEAR(fsblk1.rfs(1, 1), c.sx * (124 + 11.70f / 60), 1e-4f);
        EXPECT_EQ(count(o, "WARNING"), c.warnings) << o;
        EXPECT_TRUE(has(o, c.seen)) << o;
    }
}

// Two bad records each print their box, but with pausing on only one "HIT RETURN" appears. The
// empty answer after the file name is the return for that single pause.
TEST_F(FixedRead, RecordBoxesPauseOncePerRead) {
    const std::string real = lines_of(test::read_file(fx("ncedc_mtj_2008_head.fps")))[0];
    const std::string bad = with_cols(real, 23, "X");
    iocom.lpause = true;
    keyboard("100\n313\n99\n5\n1000\n" + write("two.fps", bad + "\n" + bad + "\n") + "\n\n99\n");
    fsread0(0);
    const std::string o = out();
    EXPECT_EQ(fsblk1.nfs, 2) << o;
    EXPECT_EQ(count(o, "LATITUDE NEEDS TO BE CORRECTED"), 2);
    EXPECT_EQ(count(o, "HIT RETURN"), 1) << o;
}

// Lines taken from the real files with single fields changed.
TEST_F(FixedRead, FpfitAndHashEdgeLines) {
    const std::string fps = lines_of(test::read_file(fx("ncedc_mtj_2008_head.fps")))[0];
    const std::string hash = lines_of(test::read_file(fx("northridge_1994_hash.txt")))[0];
    struct Case {
        int fmt;
        std::string line;
        float plane[3];  // after the completion
        const char* label;
    } cases[] = {
        // Dip direction 45 -> strike -45 -> 315; seconds 5.26 -> " 5.3".
        {5, with_cols(with_cols(fps, 84, " 45"), 1, "20050307 1204  5.26"), {315, 85, -10}, "2005-03-07 12:04: 5.3"},
        // One plane field is enough: the others read as zero.
        {5, with_cols(fps, 84, "      "), {270, 0, -10}, "2008-02-18 00:23:43.2"},
        {6, with_cols(hash, 70, " 120  45  -90"), {120, 45, -90}, "1994-01-21 11:04:15.5"},
        {5, with_cols(fps, 5, "-1"), {240, 85, -10}, "2008-**-18 00:23:43.2"},  // no room for the month
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string o = read(313, c.fmt, write("edge.txt", c.line + "\n"));
        ASSERT_EQ(fsblk1.nfs, 1) << o;
        // For type 313, columns 1..3 hold x, y, z, so plane 1 sits in real columns 4 to 6.
        for (int v = 0; v < 3; ++v) EXPECT_NEAR(deg_of(1, 4 + v), c.plane[v], 1e-3f) << v;
        // Character column 1 holds the label that is built from the date and time fields.
        EXPECT_EQ(fsblk2.cfs(1, 1).view(), c.label);
    }
}

TEST_F(FixedRead, GeoframeRecords) {
    const std::string o = read(411, 3, fx("geoframe.txt"));
    const Fsblk1& b = fsblk1;
    ASSERT_EQ(b.nfs, 4) << o;
    // depth, dip, strike after the completion: with and without decimal
    // points, dip direction 45, an all-blank record with text after column 18.
    const float want[4][3] = {{12.5f, 60, 45}, {12.5f, 60, 45}, {45.5f, 45.5f, 315}, {0, 0, 270}};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        // Depth is stored as read, in column 3, without conversion. Dip is in column 2 and strike
        // in column 1, both in radians.
        EXPECT_NEAR(b.rfs(i, 3), want[i - 1][0], 1e-5f);
        EXPECT_NEAR(deg_of(i, 2), want[i - 1][1], 1e-4f);
        EXPECT_NEAR(deg_of(i, 1), want[i - 1][2], 1e-3f);
        EXPECT_EQ(b.ifs(i, 1), i);
    }
    // The file holds a blank line that is skipped without becoming a datum, so 4 data are read.
    EXPECT_TRUE(has(o, " Blank line nb     3 skipped\n")) << o;
    EXPECT_EQ(fsblk2.titlefs, fx("geoframe.txt"));
    EXPECT_TRUE(has(o, " Actually read   :      4 DATA\n"));
}

TEST_F(FixedRead, UnreadableRecordNamesItsDatumAndEmptiesTheSet) {
    const std::vector<std::string> ndk = lines_of(test::read_file(fx("gcmt_2018_head.ndk")));
    const std::vector<std::string> hash = lines_of(test::read_file(fx("northridge_1994_hash.txt")));
    const std::vector<std::string> fps = lines_of(test::read_file(fx("ncedc_mtj_2008_head.fps")));
    std::vector<std::string> dek = lines_of(test::read_file(fx("cmt.dek")));
    dek[7] = with_cols(dek[7], 55, "x");  // dip of plane 1, event 2
    std::vector<std::string> ndk_bad(ndk.begin(), ndk.begin() + 15);
    ndk_bad[10] = with_cols(ndk_bad[10], 30, "O");  // latitude, event 3
    struct Case {
        int id, fmt;
        std::string text;
        int datum;
    } cases[] = {
        {411, 3, test::read_file(fx("geoframe_bad.txt")), 2},  // a point in the dip direction
        {313, 3, joined(dek), 2},
        {300, 3, joined(dek), 2},
        {313, 4, joined(ndk_bad), 3},
        {313, 5, "\n" + fps[0] + "\n" + fps[1] + "\n" + with_cols(fps[2], 26, "a") + "\n", 3},  // blank line first
        {313, 6, hash[0] + "\n" + with_cols(hash[1], 72, ".") + "\n", 2},                       // a point in the strike
        {313, 6, with_cols(hash[0], 27, "ab") + "\n", 1},  // letters in the unkept integer
        {313, 6, with_cols(hash[0], 65, "?") + "\n", 1},   // the unkept real
        // Records cut before their plane, or with none: no event at 0, 0, 0.
        {313, 5, fps[0] + "\n" + fps[1].substr(0, 45) + "\n", 2},  // ends after the depth
        {313, 5, "2008\n", 1},
        {313, 6, hash[0] + "\n" + hash[1].substr(0, 61) + "\n", 2},
        {313, 6, "1\n", 1},
        {313, 4, joined(std::vector<std::string>(5, "Some words on a line.")), 1},
        {313, 4, joined(std::vector<std::string>(5, "ab")), 1},
        {313, 3, joined(std::vector<std::string>(4, "ab")), 1},
        {313, 3, joined(std::vector<std::string>(4, "anything")), 1},
        {300, 3, joined(std::vector<std::string>(4, "anything")), 1},
        {313, 4, joined(std::vector<std::string>(ndk.begin(), ndk.begin() + 9)) + ndk[9].substr(0, 56) + "\n", 2},
        {411, 3, "    12.5060.0  135\n   12.50\n", 2},  // depth only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + "/" + std::to_string(c.fmt) + " datum " + std::to_string(c.datum));
        // A valid 24-datum set is read first, so expect_empty_set proves the failed read emptied a
        // set that had data.
        read(313, 6, fx("northridge_1994_hash.txt"));
        ASSERT_EQ(fsblk1.nfs, 24);
        const std::string file = write("bad.txt", c.text);
        const std::string o = read(c.id, c.fmt, file);
        // The message names the failing datum, and the file "has been closed" rather than the
        // normal "is closed".
        EXPECT_TRUE(has(o, " WHILE READING DATA NUMBER " + std::to_string(c.datum) + "\n Input file " + file +
                               " has been closed\n"))
            << o;
        expect_empty_set(o);
        EXPECT_EQ(count(o, "is closed"), 0);
    }
}

// A file of n events of type id and format fmt: the same events repeated.
std::string events(int id, int fmt, int n) {
    // Geoframe, FPFIT and HASH events take one line, so their first fixture line is repeated. dek
    // events take 4 lines and ndk events 5.
    std::vector<std::string> one;  // the lines of one event
    int nlines = 1;
    if (id == 411) {
        one = lines_of(test::read_file(fx("geoframe.txt")));
    } else if (fmt == 3) {
        one = lines_of(test::read_file(fx("cmt.dek")));
        nlines = 4;
    } else if (fmt == 4) {
        one = lines_of(test::read_file(fx("one_event_2006.ndk")));
        nlines = 5;
    } else {
        one = lines_of(test::read_file(fx(fmt == 5 ? "ncedc_mtj_2008_head.fps" : "northridge_1994_hash.txt")));
    }
    std::string s;
    for (int k = 0; k < n; ++k) s += joined(std::vector<std::string>(one.begin(), one.begin() + nlines));
    return s;
}

TEST_F(FixedRead, SetSizeLimit) {
    struct Case {
        int id, fmt;
        const char* second;
    } cases[] = {
        {411, 3, " reached array size\n =>data may not have been fully read\n"},
        {313, 3, " reached array size\n => data may not have been fully read\n"},
        {313, 4, " reached array size\n => data may not have been fully read\n"},
        {313, 5, " reached array size\n => data may not have been fully read\n"},
        {313, 6, " reached array size\n => data may not have been fully read\n"},
    };
    // The box comes whenever the set is full, and says how many data lines
    // were left (trailing blank lines are none).
    for (const Case& c : cases) {
        // Counted with blank_line so that the number matches the reader's own count of unread data
        // lines.
        long lines_per_event = 0;  // the lines of one event that are not blank
        for (const std::string& l : lines_of(events(c.id, c.fmt, 1))) lines_per_event += blank_line(l) ? 0 : 1;
        // 800 data exactly fill the set, and 801 leaves one event over.
        for (int n : {800, 801}) {
            SCOPED_TRACE(std::to_string(c.id) + "/" + std::to_string(c.fmt) + " of " + std::to_string(n));
            // The 800 case ends in blank lines, which must not count as unread: the expected count
            // there is 0.
            const std::string text = events(c.id, c.fmt, n) + (n == 800 ? "\n  \n" : "");
            const std::string o = read(c.id, c.fmt, write("many.txt", text));
            // The set stops at 800 in both cases.
            EXPECT_EQ(fsblk1.nfs, 800) << o.substr(0, 8000);
            const std::string left = " ==> data lines left unread: " + fmt_i(n == 801 ? lines_per_event : 0, 7) + "\n";
            EXPECT_TRUE(has(o, c.second + left)) << o.substr(0, 3000);
            // Exactly one warning in each case, including the exactly-full case.
            EXPECT_EQ(count(o, "WARNING"), 1);
        }
    }
}

TEST_F(FixedRead, EmptyCatalogueReadsNothing) {
    // An empty file is not a failure: the type stays 313 with zero data and no warning, unlike the
    // failures, which reset the type to 0.
    const std::string o = read(313, 6, write("empty.txt", ""));
    EXPECT_EQ(fsblk1.nfs, 0);
    EXPECT_EQ(fsblk1.idtypfs(fsblk1.itypfs), 313);
    EXPECT_TRUE(has(o, " Actually read   :      0 DATA\n")) << o;
    EXPECT_EQ(count(o, "WARNING"), 0);
}

struct LineCase {
    int id, fmt;
    const char* file;
    // One row per datum. Each row needs nrcolfs values: 3 for type 100, 5 for type 150 and 2 for
    // type 400.
    std::vector<std::vector<float>> data;  // real variables after the completion, degrees
    std::vector<int> ids;
    const char* title;
};

TEST_F(FixedRead, ReadsEtchecoparAndTrendPlungeFiles) {
    const LineCase cases[] = {
        {100,
         3,
         "etc_tab100.txt",
         {{30, 60, -40}, {0, 45, -54.7356f}, {300, 60, 120}},
         {11, 12, 13},
         "Tabulated striated faults"},
        // The end record (strike 450) ends the data.
        {100,
         4,
         "etc_faille100.txt",
         {{30, 60, -40}, {300, 60, 120}, {0, 45, -54.7356f}},
         {1, 2, 3},
         "Faille striated faults"},
        {100, 5, "etc_trendplunge.txt", {{0, 60, -116.565f}, {0, 60, 90}}, {7, 8}, "Dip direction, dip, trend, plunge"},
        {150, 3, "etc_tab150.txt", {{30, 60, -40, 10, 20}}, {21}, "Tabulated faults with bedding"},
        {400, 3, "etc_tab400.txt", {{30, 60}, {280, 40}}, {7, 8}, "Tabulated fault planes"},
        {400, 4, "etc_faille400.txt", {{30, 60}, {280, 40}}, {4, 5}, "Faille planes without end record"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " as " + std::to_string(c.id) + "/" + std::to_string(c.fmt));
        const std::string o = read(c.id, c.fmt, fx(c.file));
        const Fsblk1& b = fsblk1;
        const Fsblk2& t = fsblk2;
        ASSERT_EQ(b.idtypfs(b.itypfs), c.id) << o;
        ASSERT_EQ(b.nfs, static_cast<int>(c.data.size())) << o;
        for (int i = 1; i <= b.nfs; ++i) {
            SCOPED_TRACE(i);
            // Tolerance of 2e-3 degrees. Rakes such as -54.7356 are derived from the file's values
            // rather than read directly.
            for (int v = 1; v <= b.nrcolfs; ++v) EXPECT_NEAR(deg_of(i, v), c.data[i - 1][v - 1], 2e-3f) << v;
            EXPECT_EQ(b.ifs(i, 1), c.ids[i - 1]);
        }
        EXPECT_EQ(t.titlefs, c.title);
        EXPECT_EQ(t.ifscolnam(1), "ID_input");
        EXPECT_EQ(t.rfscolnam(1), "Strike");
        EXPECT_EQ(t.rfscolnam(2), "Dip");
        // Type 400 holds planes only, with no rake column.
        if (c.id != 400) {
            EXPECT_EQ(t.rfscolnam(3), "Rake");
        }
        if (c.id == 150) {
            EXPECT_EQ(t.rfscolnam(4), "Strike_Str");
            EXPECT_EQ(t.rfscolnam(5), "Dip_Strati");
        }
        // Format 5 decodes trend and plunge directly into radians, so only the other formats print
        // the "-> radians" step.
        EXPECT_EQ(has(o, "-> radians"), c.fmt != 5);  // the trend-plunge decoder gives radians
        EXPECT_FALSE(has(o, "Creating ID number"));
        // Only the faille file without its end record is altered.
        const bool altered = c.id == 400 && c.fmt == 4;
        EXPECT_EQ(has(o,
                      " THE INPUT FILE CONTAINS ERRORS\n DATA HAVE BEEN ALTERED TO RECOVER ERRORS\n"
                      " EXECUTION CONTINUES WITH ALTERED DATA\n ==> NEED TO CORRECT INPUT FILE\n"
                      " ==>       AND RUN AGAIN\n"),
                  altered)
            << o;
        EXPECT_EQ(has(o, "Reached end of file without 450"), altered);
        EXPECT_TRUE(has(o, " Actually read   : " + fmt_i(b.nfs, 6) + " DATA\n"));
    }
}

TEST_F(FixedRead, LineFileFailuresEmptyTheSet) {
    struct Case {
        int id, fmt;
        std::string file;
        const char* message;
    } cases[] = {
        {400, 3, fx("etc_bad_data.txt"), " WHILE READING DATA\n"},
        // Fewer lines than the dataless header lines.
        {100, 3, write("short.txt", "'only a title'\n"), " WHILE READING HEADER LINES\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A valid set is read first, so the reset of the set after the failure can be seen.
        read(100, 3, fx("etc_tab100.txt"));
        ASSERT_EQ(fsblk1.nfs, 3);
        // Both failing cases are line-file types, so read() also queues the answer that leaves the
        // header dialog.
        const std::string o = read(c.id, c.fmt, c.file);
        EXPECT_TRUE(has(o, c.message + std::string(" Input file ") + c.file + " has been closed\n")) << o;
        expect_empty_set(o);
    }
}

}  // namespace
}  // namespace vok
