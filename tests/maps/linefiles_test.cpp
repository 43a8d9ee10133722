// Map line files: the record layouts of the six kinds, and their drawing
// with and without clipping, as recorded traces.
#include <gtest/gtest.h>

#include <fstream>

#include "console/units.hpp"
#include "map_plot_fixture.hpp"
#include "maps/linerecords.hpp"
#include "maps/overlays.hpp"

namespace vok {
namespace {

using test::drawn;
using test::fixture;
using test::MapPlotTest;
using test::Pt;

class LineFileTest : public MapPlotTest {
  protected:
    // Reads and draws one file of a kind through the menu.
    std::string draw(int kind, const std::string& file, float lonmin, float lonmax, float latmin, float latmax) {
        keyboard(std::to_string(kind) + "\n" + file + "\n99\n");
        contours1(lonmin, lonmax, latmin, latmax, 1);
        console = out();
        return trace();
    }
    std::string console;
};

TEST_F(LineFileTest, UtigCurvesDecodeFromTheirCodes) {
    ASSERT_TRUE(unit_open(2, fixture("utig.txt"), OpenMode::read));
    float lat[1000], lon[1000];
    int n = 0;
    ASSERT_EQ(read_utig_curve(2, lat, lon, 1000, n), LineRead::ok);
    ASSERT_EQ(n, 3);
    EXPECT_FLOAT_EQ(lat[1], 46.0f);
    EXPECT_FLOAT_EQ(lon[1], -11.0f);
    EXPECT_FLOAT_EQ(lat[2], 46.0f);
    EXPECT_FLOAT_EQ(lon[2], -11.0f);
    // 18 points: the head's 17 and one on a continuation record.
    ASSERT_EQ(read_utig_curve(2, lat, lon, 1000, n), LineRead::ok);
    ASSERT_EQ(n, 18);
    EXPECT_FLOAT_EQ(lat[17], 27.0f);
    EXPECT_FLOAT_EQ(lon[17], 20.0f);
    EXPECT_EQ(read_utig_curve(2, lat, lon, 1000, n), LineRead::eof);
    unit_close(2);
}

TEST_F(LineFileTest, UtigUnclippedDrawsEveryCurve) {
    contset.lclip = false;
    const auto lines = drawn(draw(1, fixture("utig.txt"), -180, 180, -80, 80));
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].size(), 3u);
    EXPECT_TRUE(near(lines[0][0], dev_ll(-10, 45)));
    EXPECT_TRUE(near(lines[0][1], dev_ll(-11, 46)));
    ASSERT_EQ(lines[1].size(), 18u);
    EXPECT_TRUE(near(lines[1][17], dev_ll(20, 27)));
    EXPECT_NE(console.find("total nb of plotted curves =       2"), std::string::npos);
    EXPECT_NE(console.find("UTIG coastline without clipping"), std::string::npos);
}

TEST_F(LineFileTest, ClippingKeepsSegmentsWithOneEndInside) {
    // Curve 2 (latitudes 10 to 27) crosses latitude 20: drawn up to the
    // edge; curve 1 lies outside the bounds.
    const auto lines = drawn(draw(1, fixture("utig.txt"), 0, 30, 0, 20));
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 11u);  // latitudes 10 .. 20, the last on the edge
    EXPECT_TRUE(near(lines[0].back(), dev_ll(20, 20)));
    EXPECT_NE(console.find("UTIG coastline with clipping"), std::string::npos);
}

TEST_F(LineFileTest, WindowAcrossTheDateLineDrawsReducedLongitudes) {
    const auto lines = drawn(draw(1, fixture("utig180.txt"), 170, -170, 0, 20));
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 3u);
    EXPECT_NE(console.find("Longitude origin =   167.000"), std::string::npos);
}

TEST_F(LineFileTest, ClippedLinesStopOnEveryEdgeOfTheWindow) {
    // A coastline from the centre of the window 0..10 x 0..10 out across
    // each side and back; the last segment joins two outside points.
    const std::string path =
        std::string(std::getenv("TEST_TMPDIR") ? std::getenv("TEST_TMPDIR") : "/tmp") + "/gshhs_star.txt";
    {
        std::ofstream f(path);
        f << "       1      10 1          0.000  -5.00000  15.00000  -5.00000  15.00000\n"
          << "5 5\n15 6\n5 5\n-5 4\n5 5\n6 15\n5 5\n4 -5\n-5 -4\n-4 15\n";
    }
    const auto lines = drawn(draw(5, path, 0, 10, 0, 10));
    const std::vector<std::vector<Pt>> want = {
        {dev_ll(5, 5), dev_ll(10, 5.5)},
        {dev_ll(10, 5.5), dev_ll(5, 5), dev_ll(0, 4.5)},
        {dev_ll(0, 4.5), dev_ll(5, 5), dev_ll(5.5, 10)},
        {dev_ll(5.5, 10), dev_ll(5, 5), dev_ll(4.5, 0)},
    };
    ASSERT_EQ(lines.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
        ASSERT_EQ(lines[k].size(), want[k].size()) << "line " << k;
        for (std::size_t i = 0; i < want[k].size(); ++i)
            EXPECT_TRUE(near(lines[k][i], want[k][i])) << "line " << k << " point " << i;
    }
}

TEST_F(LineFileTest, IgnLinesSplitOnCodes) {
    const auto t = draw(2, fixture("ign.txt"), -180, 180, -80, 80);
    // (1 1)(1 1) | (1 2)(1 2) | (3 0) | (3 0) | (1 1)
    EXPECT_NE(console.find("total nb of plotted curves =       5"), std::string::npos);
    const auto lines = drawn(t);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(near(lines[1][0], dev_ll(12, 42)));
    EXPECT_TRUE(near(lines[1][1], dev_ll(13, 43)));
}

TEST_F(LineFileTest, GebcoHeadOfNoPointReadsNoPoint) {
    const auto lines = drawn(draw(3, fixture("gebco.txt"), -180, 180, -80, 80));
    EXPECT_NE(console.find("total nb of plotted curves =       3"), std::string::npos);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(near(lines[1][0], dev_ll(12, 42)));  // "42.0, 12.0": latitude first
}

TEST_F(LineFileTest, UsgsSeparatorsEndLines) {
    const auto lines = drawn(draw(4, fixture("usgs.txt"), -180, 180, -80, 80));
    // The -999 record counts a line start; each point run is one line.
    EXPECT_NE(console.find("total nb of plotted curves =       3"), std::string::npos);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 2u);
    EXPECT_TRUE(near(lines[0][0], dev_ll(10, 40)));
}

TEST_F(LineFileTest, GshhsPolygonsOutsideTheWindowAreSkipped) {
    const auto lines = drawn(draw(5, fixture("gshhs.txt"), 170, 190, 0, 30));
    // Polygon 1 spans the window's seam (reduced west 520, east 175), polygon 2
    // lies outside and is read past, polygon 3 crosses longitude 180.
    EXPECT_NE(console.find("total nb of plotted curves =       2"), std::string::npos);
    ASSERT_EQ(lines.size(), 2u);
    // The outside first point of polygon 1 is taken next to the window
    // (160, not 520): its first segment is cut on the western edge.
    ASSERT_EQ(lines[0].size(), 3u);
    EXPECT_TRUE(near(lines[0][0], dev_ll(170, 10 + 10.0 * 10 / 15)));
    EXPECT_EQ(lines[1].size(), 2u);
    EXPECT_TRUE(near(lines[1][1], dev_ll(188, 18)));
}

TEST_F(LineFileTest, LongGshhsPolygonIsDrawnInChunks) {
    const std::string path =
        std::string(std::getenv("TEST_TMPDIR") ? std::getenv("TEST_TMPDIR") : "/tmp") + "/gshhs_long.txt";
    {
        std::ofstream f(path);
        f << "       1    2500 1          0.000   0.00000  10.00000   0.00000  10.00000\n";
        for (int i = 0; i < 2500; ++i) f << 0.004 * i << " " << 5.0 << "\n";
    }
    contset.lclip = false;
    const auto lines = drawn(draw(5, path, -180, 180, -80, 80));
    // Chunks of 1000, 1000 and 502 points, each sharing its first point with
    // the end of the one before; the plot core strokes 501 points at a time.
    std::vector<std::size_t> sizes;
    for (const auto& l : lines) sizes.push_back(l.size());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{501, 500, 501, 500, 501, 2}));
    for (std::size_t k = 1; k < lines.size(); ++k) EXPECT_EQ(lines[k][0], lines[k - 1].back());
}

// Files that hold a blank line or end inside a curve or polygon: what is
// drawn (lines of longitude-latitude points, degrees) and what is said.
struct ShortCase {
    const char* name;
    int kind;
    const char* text;
    bool clip;
    std::vector<std::vector<std::pair<double, double>>> lines;
    std::vector<const char*> said;
};

const ShortCase kShortCases[] = {
    // A blank line within an IGN line is no point at (0, 0) and breaks
    // nothing: two lines of two points, with clipping and without.
    {"IGN blank line, unclipped",
     2,
     "11   10.0000   40.0000\n\n11   11.0000   41.0000\n12   12.0000   42.0000\n"
     "12   13.0000   43.0000\n",
     false,
     {{{10, 40}, {11, 41}}, {{12, 42}, {13, 43}}},
     {"Blank line nb     2 skipped", "total nb of plotted curves =       2"}},
    {"IGN blank line, clipped",
     2,
     "11   10.0000   40.0000\n   \n11   11.0000   41.0000\n12   12.0000   42.0000\n"
     "12   13.0000   43.0000\n",
     true,
     {{{10, 40}, {11, 41}}, {{12, 42}, {13, 43}}},
     {"Blank line nb     2 skipped", "total nb of plotted curves =       2"}},
    // A UTIG curve of 18 points whose continuation record is missing: said
    // with the line of its head, not drawn; the curve before it stands.
    {"UTIG curve without its continuation",
     1,
     "  6  45.0  -10.040605050\n 36  10.0   20.04050405040504050405040504050405040504050405040504050405040504050\n",
     false,
     {{{-10, 45}, {-11, 46}, {-11, 46}}},
     {"CURVE CUT SHORT BY THE END OF THE FILE", "Contour  #       =      2", "head on line nb  =      2",
      "# of points      =     18", "continuation lines expected =      1", "continuation lines found    =      0",
      "==> CURVE NOT DRAWN", "total nb of plotted curves =       1"}},
    // A GSHHS polygon of 5 points cut after 3 by the end of the file draws
    // its 3 points with clipping and without.
    {"GSHHS polygon cut short, unclipped",
     5,
     "       1       5 1          0.000   1.00000   4.00000   1.00000   3.00000\n"
     "1 1\n2 2\n3 1\n",
     false,
     {{{1, 1}, {2, 2}, {3, 1}}},
     {"total nb of plotted curves =       1"}},
    {"GSHHS polygon cut short, clipped",
     5,
     "       1       5 1          0.000   1.00000   4.00000   1.00000   3.00000\n"
     "1 1\n2 2\n3 1\n",
     true,
     {{{1, 1}, {2, 2}, {3, 1}}},
     {"total nb of plotted curves =       1"}},
};

TEST_F(LineFileTest, BlankLinesAndFilesCutShort) {
    const std::string path =
        std::string(std::getenv("TEST_TMPDIR") ? std::getenv("TEST_TMPDIR") : "/tmp") + "/short_line_file.txt";
    for (const ShortCase& k : kShortCases) {
        SCOPED_TRACE(k.name);
        {
            std::ofstream f(path);
            f << k.text;
        }
        contset.lclip = k.clip;
        const auto lines = drawn(draw(k.kind, path, 0, 30, 0, 50));
        ASSERT_EQ(lines.size(), k.lines.size());
        for (std::size_t j = 0; j < lines.size(); ++j) {
            ASSERT_EQ(lines[j].size(), k.lines[j].size()) << "line " << j;
            for (std::size_t i = 0; i < lines[j].size(); ++i)
                EXPECT_TRUE(near(lines[j][i], dev_ll(k.lines[j][i].first, k.lines[j][i].second)))
                    << "line " << j << " point " << i;
        }
        for (const char* t : k.said) EXPECT_NE(console.find(t), std::string::npos) << t << "\n" << console;
        EXPECT_FALSE(unit_is_open(2));
    }
}

TEST_F(LineFileTest, SelectionPolygonSides) {
    // Great circles, closed: three sides, and the file's 5 points per degree.
    auto lines = drawn(draw(6, fixture("selection.txt"), -180, 180, -80, 80));
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_FLOAT_EQ(contset.xnptdeg, 5.0f);
    EXPECT_NE(console.find("Boundaries = great circles"), std::string::npos);
    EXPECT_TRUE(near(lines[0][0], dev_ll(0, 40)));
    EXPECT_TRUE(near(lines[0].back(), dev_ll(10, 40)));
    // Straight sides, closed, the first record spread over two records.
    lines = drawn(draw(6, fixture("selection_xy.txt"), -180, 180, -80, 80));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].size(), 4u);
    EXPECT_TRUE(near(lines[0][3], dev_ll(0, 40)));
}

TEST_F(LineFileTest, DegenerateGreatCircleSideIsSkipped) {
    const auto lines = drawn(draw(6, fixture("selection_same.txt"), -180, 180, -80, 80));
    EXPECT_EQ(lines.size(), 1u);  // open: sides 1-2 (skipped) and 2-3
    EXPECT_NE(console.find("INCONSISTENT POLYGON CONTOUR:"), std::string::npos);
    EXPECT_NE(console.find("==> SKIPPING THIS SIDE"), std::string::npos);
}

TEST_F(LineFileTest, ReadErrorKeepsWhatWasDrawn) {
    const auto lines = drawn(draw(3, fixture("gebco_bad.txt"), -180, 180, -80, 80));
    EXPECT_NE(console.find("WHILE READING FILE"), std::string::npos);
    EXPECT_EQ(console.find("total nb of plotted curves"), std::string::npos);
    EXPECT_FALSE(unit_is_open(2));
    EXPECT_TRUE(lines.empty());  // a single point drawn, no segment
}

TEST_F(LineFileTest, EqualBoundsWarnAndPointsPerDegreeMustBePositive) {
    keyboard("11\n-3\n99\n");
    contours1(10, 10, 0, 20, 1);
    const std::string c = out();
    EXPECT_NE(c.find("INCONSISTENT BOUNDS"), std::string::npos);
    EXPECT_NE(c.find("Longitude origin =     7.000"), std::string::npos);
    EXPECT_FLOAT_EQ(contset.xnptdeg, 10.0f);
}

}  // namespace
}  // namespace vok
