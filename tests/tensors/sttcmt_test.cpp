// Tensors read from Global CMT catalogues through the reading command: real
// ndk records checked against the axes the catalogue prints, a dek file of
// our own, and the ends of a read.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/fmt.hpp"
#include "stt_fixture.hpp"
#include "tensors/sttread.hpp"

namespace vok {
namespace {

using test::count;
using test::fixture;
using test::has;
using test::kRad2Deg;
using test::line_angle;
using test::temp_file;
using test::TensorTest;

// One event as the catalogue prints it, read word by word (not by columns).
struct Event {
    std::string name;
    float lon, lat, depth;
    float az[3], pl[3];  // P, N, T
};

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

std::vector<Event> ndk_events(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    std::vector<Event> ev;
    for (std::size_t i = 0; i + 4 < lines.size(); i += 5) {
        const std::vector<std::string> h = words(lines[i]), m = words(lines[i + 4]);
        Event e;
        e.name = lines[i + 1].substr(0, 16);
        e.lat = std::stof(h.at(3)), e.lon = std::stof(h.at(4)), e.depth = std::stof(h.at(5));
        // Line 5: exponent, then T, N, P as eigenvalue, plunge, azimuth.
        for (int k = 0; k < 3; ++k) {
            const int w = 1 + 3 * (2 - k);  // P first
            e.pl[k] = std::stof(m.at(static_cast<std::size_t>(w + 1)));
            e.az[k] = std::stof(m.at(static_cast<std::size_t>(w + 2)));
        }
        ev.push_back(e);
    }
    return ev;
}

class Sttcmt : public TensorTest {
  protected:
    // Reads path as type 253 in format ifmt (2 ndk, 3 dek); keys go before
    // the read.
    std::string read(const std::string& path, int ifmt, const std::string& keys = "") {
        keyboard("100\n253\n99\n" + std::to_string(ifmt) + "\n" + keys + "1000\n" + path + "\n99\n");
        sttread0(0);
        return out();
    }
    static float deg(int i, int iv) { return sttblk1.rstt(i, sttblk1.jsttacol(iv)) * kRad2Deg; }
    static float raw(int i, int iv) { return sttblk1.rstt(i, sttblk1.jsttacol(iv)); }
    static std::string head(const std::string& path, int nlines) {
        std::ifstream in(path);
        std::string r;
        for (std::string l; nlines-- > 0 && std::getline(in, l);) r += l + "\n";
        return r;
    }
    // Tensor i against event e: P as S1 (as read, in the stored form), T as
    // S3 and N as S2 within the catalogue's rounding to whole degrees.
    static void expect_event(int i, const Event& e) {
        const Sttblk1& b = sttblk1;
        SCOPED_TRACE("tensor " + std::to_string(i) + " " + e.name);
        EXPECT_EQ(sttblk2.cstt(i, b.jsttacol(b.ivlabstt)), e.name);
        EXPECT_FLOAT_EQ(raw(i, b.ivccstt(1)), e.lon);
        EXPECT_FLOAT_EQ(raw(i, b.ivccstt(2)), e.lat);
        EXPECT_FLOAT_EQ(raw(i, b.ivccstt(3)), e.depth);
        EXPECT_EQ(b.istt(i, 1), i);
        const double tol[3] = {1e-2, 1.0, 1.0};
        for (int k = 1; k <= 3; ++k)
            EXPECT_LT(line_angle(deg(i, b.ivazstt(k)), deg(i, b.ivplstt(k)), e.az[k - 1], e.pl[k - 1]), tol[k - 1])
                << "S" << k;
    }
};

TEST_F(Sttcmt, RealNdkRecordsGiveThePrintedAxes) {
    const std::string path = fixture("gcmt_2018_40.ndk");
    const std::vector<Event> ev = ndk_events(path);
    ASSERT_EQ(ev.size(), 40u);
    const std::string o = read(path, 2, "200\n0.3\n");
    ASSERT_EQ(sttblk1.idtypstt(sttblk1.itypstt), 253) << o;
    ASSERT_EQ(sttblk1.nstt, 40);
    for (int i = 1; i <= 40; ++i) expect_event(i, ev[static_cast<std::size_t>(i - 1)]);
    for (int i = 1; i <= 40; ++i) EXPECT_FLOAT_EQ(raw(i, sttblk1.ivr0), 0.3f);
    EXPECT_EQ(sttblk2.titlestt.trimmed(), path);
    EXPECT_EQ(sttblk2.csttcolnam(1), "CMT_ID");
    EXPECT_TRUE(has(o, " Actually read   :     40 DATA"));
    EXPECT_EQ(count(o, "Generating labels"), 0);
    EXPECT_EQ(count(o, "ERROR"), 0) << o;

    // The 2006 event of the catalogue README: T 73/100, P 15/308.
    read(fixture("one_event_2006.ndk"), 2);
    ASSERT_EQ(sttblk1.nstt, 1);
    expect_event(1, {"C200604092050A  ", -70.24f, -20.45f, 34.6f, {308, 216, 100}, {15, 8, 73}});
}

TEST_F(Sttcmt, DekRecords) {
    const std::string o = read(fixture("cmt_3.dek"), 3);
    ASSERT_EQ(sttblk1.nstt, 3) << o;
    // The second event writes its place without decimal points.
    const Event ev[3] = {{"C020118A", -140.85f, -56.94f, 10.0f, {247, 90, 337}, {8, 82, 3}},
                         {"C020118B", -177.34f, -16.38f, 10.0f, {193, 93, 283}, {1, 82, 7}},
                         {"C040906A", -70.24f, -20.45f, 34.6f, {308, 216, 100}, {15, 8, 73}}};
    for (int i = 1; i <= 3; ++i) expect_event(i, ev[i - 1]);
    EXPECT_EQ(sttblk2.cstt(1, 1).view(), "C020118A                 ");
    EXPECT_FLOAT_EQ(raw(3, sttblk1.ivr0), 0.5f);
    EXPECT_TRUE(has(o, " Input file " + fixture("cmt_3.dek") + " is closed"));
}

// A partly read last event is dropped; an unreadable field, even one that
// is not kept, resets the set; exactly 800 events fit without the warning.
TEST_F(Sttcmt, EndsOfARead) {
    const std::string ndk = fixture("gcmt_2018_40.ndk");
    std::string o = read(temp_file("cut.ndk", head(ndk, 18)), 2);
    EXPECT_EQ(sttblk1.nstt, 3) << o;
    EXPECT_TRUE(has(o, " Actually read   :      3 DATA"));

    std::string text = head(ndk, 10);
    text[9 * 81 + 21] = 'x';  // line 10, column 22: the N eigenvalue of event 2
    o = read(temp_file("bad.ndk", text), 2);
    EXPECT_TRUE(has(o, pad(" WHILE READING DATA NUMBER 2", 36))) << o;
    EXPECT_TRUE(has(o, " line nb in file =     10"));
    EXPECT_TRUE(has(o, " INPUT FILE HAS NOT BEEN READ"));
    EXPECT_EQ(sttblk1.idtypstt(sttblk1.itypstt), 0);
    EXPECT_EQ(sttblk1.nstt, 0);

    const std::string one = head(fixture("one_event_2006.ndk"), 5);
    for (int n : {800, 801}) {
        SCOPED_TRACE(n);
        std::string many;
        for (int i = 0; i < n; ++i) many += one;
        o = read(temp_file("many.ndk", many + "\n"), 2);
        EXPECT_EQ(sttblk1.nstt, 800);
        EXPECT_TRUE(has(o, " reached array size")) << o.substr(0, 2000);
        EXPECT_TRUE(has(o, " ==> data lines left unread: " + fmt_i(n > 800 ? 5 : 0, 7)));
    }
}

// Events cut before their mechanism, or made of prose, are unreadable, as
// main menu 100 judges the same files.
TEST_F(Sttcmt, EventsWithoutAMechanismAreRefused) {
    const std::string ndk = head(fixture("gcmt_2018_40.ndk"), 10);
    const struct {
        int ifmt;
        std::string text;
        int datum;
    } cases[] = {
        {2, "ab\nab\nab\nab\nab\n", 1},
        {2,
         "Some words on a line.\nSome words on a line.\nSome words on a line.\nSome words on a line.\n"
         "Some words on a line.\n",
         1},
        {2, ndk.substr(0, ndk.size() - 81) + "abc\n", 2},  // line 10 holds nothing from column 4
        {3, "ab\nab\nab\nab\n", 1},
        {3, "anything\nanything\nanything\nanything\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string o = read(temp_file("nomech.txt", c.text), c.ifmt);
        EXPECT_TRUE(has(o, pad(" WHILE READING DATA NUMBER " + std::to_string(c.datum), 36))) << o;
        EXPECT_EQ(sttblk1.nstt, 0);
    }
}

}  // namespace
}  // namespace vok
