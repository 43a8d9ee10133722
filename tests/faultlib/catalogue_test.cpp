#include "faultlib/catalogue.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/units.hpp"
#include "fixture.hpp"

namespace vok {
namespace {

// Lines 1 and 5 of a real ndk event (2006-04-09, northern Chile), and the
// same event in the dek layout.
const std::string kNdk1 = "PDEW 2006/04/09 20:50:46.0 -20.45  -70.24  34.6 5.5 5.8 NEAR COAST OF NORTHERN C";
const std::string kNdk5 = "V10   4.975 73 100   0.120  8 216  -5.095 15 308   5.035  49 30  106 211 61   81";
const std::string kDek1 = "C040906A 4/ 9/06 20:50:46.0  -20.45  -70.24  34.65.45.4NEAR COAST OF N CHILE";
const std::string kDek4 = "   4.98 73 100   0.12  8 216  -5.10 15 308 24 3.4  49 30  106 211 61   81";

TEST(cmt_records, ReadTheCatalogueFieldsOfBothLayouts) {
    struct Case {
        CmtLayout f;
        std::string line1, mech;
        float tval, nval, pval;
    };
    const Case cases[] = {
        {CmtLayout::ndk, kNdk1, kNdk5, 4.975f, 0.120f, -5.095f},
        {CmtLayout::dek, kDek1, kDek4, 4.98f, 0.12f, -5.10f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line1);
        CmtHypocentre h;
        ASSERT_TRUE(cmt_hypocentre(c.f, c.line1, h));
        EXPECT_FLOAT_EQ(h.lat, -20.45f);
        EXPECT_FLOAT_EQ(h.lon, -70.24f);
        EXPECT_FLOAT_EQ(h.depth, 34.6f);
        CmtAxes a;
        ASSERT_TRUE(cmt_axes(c.f, c.mech, a));
        EXPECT_FLOAT_EQ(a.t.value, c.tval);
        EXPECT_FLOAT_EQ(a.n.value, c.nval);
        EXPECT_FLOAT_EQ(a.p.value, c.pval);
        const std::vector<float> axes = {a.t.plunge, a.t.azimuth, a.n.plunge, a.n.azimuth, a.p.plunge, a.p.azimuth};
        EXPECT_EQ(axes, (std::vector<float>{73, 100, 8, 216, 15, 308}));
        CmtPlane p1, p2;
        ASSERT_TRUE(cmt_planes(c.f, c.mech, p1, p2));
        const std::vector<float> planes = {p1.strike, p1.dip, p1.rake, p2.strike, p2.dip, p2.rake};
        EXPECT_EQ(planes, (std::vector<float>{49, 30, 106, 211, 61, 81}));
    }
    EXPECT_EQ(cmt_event_lines(CmtLayout::ndk), 5);
    EXPECT_EQ(cmt_event_lines(CmtLayout::dek), 4);
}

// Implied decimals, short lines, and the fields that must be numbers.
TEST(cmt_records, FieldRules) {
    CmtHypocentre h;
    // dek latitude -2045 without a point: its last two digits are decimals.
    ASSERT_TRUE(cmt_hypocentre(CmtLayout::dek, "C040906A 4/ 9/06 20:50:46.0   -2045   -7024   346", h));
    EXPECT_FLOAT_EQ(h.lat, -20.45f);
    EXPECT_FLOAT_EQ(h.lon, -70.24f);
    EXPECT_FLOAT_EQ(h.depth, 34.6f);
    ASSERT_TRUE(cmt_hypocentre(CmtLayout::ndk, "PDEW 2006/04/09", h));  // short: zeros
    EXPECT_EQ(h.lat, 0.0f);
    EXPECT_EQ(h.depth, 0.0f);

    CmtAxes a;
    CmtPlane p1, p2;
    ASSERT_TRUE(cmt_axes(CmtLayout::dek, "   4.98 73 100", a));
    EXPECT_EQ(a.t.azimuth, 100);
    EXPECT_EQ(a.p.azimuth, 0);
    ASSERT_TRUE(cmt_planes(CmtLayout::dek, kDek4.substr(0, 57), p1, p2));
    EXPECT_EQ(p1.dip, 30);
    EXPECT_EQ(p1.rake, 0);
    EXPECT_EQ(p2.strike, 0);

    // A letter in the N eigenvalue fails the axes, not the planes; a letter
    // in the columns the planes do not read fails nothing.
    std::string bad = kNdk5;
    bad[21] = 'x';
    EXPECT_FALSE(cmt_axes(CmtLayout::ndk, bad, a));
    EXPECT_TRUE(cmt_planes(CmtLayout::ndk, bad, p1, p2));
    std::string lat = kNdk1;
    lat[28] = 'N';
    EXPECT_FALSE(cmt_hypocentre(CmtLayout::ndk, lat, h));
}

// Events of two lines: what each call of the reader receives, blank lines
// between events, and the three ends of the loop.
using ReadEvents = test::FaultlibTest;
TEST_F(ReadEvents, EndsAtTheEndOfFileAnErrorOrTheLimit) {
    constexpr int kUnit = 12;
    struct Case {
        std::string file;
        int maxev;
        ReadEnd end;
        int nread, event, line, left;
    };
    const Case cases[] = {
        {"a1\na2\nb1\nb2\n", 5, ReadEnd::eof, 2, 0, 0, 0},
        {"a1\na2\n \n\t\nb1\nb2\n\n", 5, ReadEnd::eof, 2, 0, 0, 0},  // blank lines are no events
        {"a1\na2\nb1\n", 5, ReadEnd::eof, 1, 0, 0, 0},               // a partial event is dropped
        {"a1\na2\nb1\nbad\nc1\n", 5, ReadEnd::error, 1, 2, 4, 0},
        {"a1\na2\nb1\nb2\n\n  \n", 2, ReadEnd::limit, 2, 0, 0, 0},  // full, nothing more follows
        {"a1\na2\nb1\nb2\n\nc1\n\nc2\n", 2, ReadEnd::limit, 2, 0, 0, 2},
        {"", 5, ReadEnd::eof, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        units_script(kUnit, c.file);
        std::vector<std::string> seen;
        const EventsRead r = read_events(kUnit, 2, c.maxev, [&](int i, int k, std::string_view t) {
            seen.push_back(std::to_string(i) + "." + std::to_string(k) + ":" + std::string(t));
            return t != "bad";
        });
        EXPECT_EQ(r.end, c.end);
        EXPECT_EQ(r.nread, c.nread);
        EXPECT_EQ(r.event, c.event);
        EXPECT_EQ(r.line, c.line);
        EXPECT_EQ(r.left, c.left);
        if (c.file.size() > 3) {
            EXPECT_EQ(seen.at(1), "1.2:a2");
        }
        const std::string o = out();
        EXPECT_EQ(test::has(o, " Blank line nb     3 skipped\n"), c.file.find("\n \n") != std::string::npos) << o;
    }
}

}  // namespace
}  // namespace vok
