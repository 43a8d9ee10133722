#include "plot/colours.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "plot/attributes.hpp"
#include "plot_fixture.hpp"

namespace vok::test {
namespace {

using Colours = PlotTest;

std::string tmpfile(const std::string& name, const std::string& text) {
    const char* dir = std::getenv("TEST_TMPDIR");
    const std::string path = std::string(dir ? dir : "/tmp/") + name;
    std::ofstream(path) << text;
    return path;
}

TEST_F(Colours, StartUpTable) {
    scolortable(5);
    const std::string o = out();
    EXPECT_NE(o.find(" INITIALIZING COLOR TABLE:\n"), std::string::npos);
    EXPECT_NE(o.find(" 8   -> GREY 50%\n"), std::string::npos);
    EXPECT_EQ(plt2blk.ncolor, 12);
    EXPECT_EQ(plt2blk.icolorplot, 1);
    EXPECT_EQ(pltcharblk.colornam(0).str(), "White-bk");
    EXPECT_EQ(plt2blk.red(2), 50);
    EXPECT_EQ(plt2blk.green(8), 80);
    EXPECT_EQ(plt2blk.blue(12), 30);
}

TEST_F(Colours, NumberOfColours) {
    int n = 13;
    scolornb(n, 1);
    EXPECT_EQ(plt2blk.ncolor, 12);
    EXPECT_NE(out().find("===> RESET nb of color =  12"), std::string::npos);
    n = 0;
    scolornb(n, 1);
    EXPECT_EQ(plt2blk.ncolor, 1);
    EXPECT_EQ(plt2blk.icolorplot, 0);
    n = 2;
    scolornb(n, 1);
    EXPECT_EQ(plt2blk.icolorplot, 1);
    out();
    keyboard("10\n1\n99\n");
    scolornb(n, 0);
    EXPECT_NE(out().find(" NB of colors =   1 ==> Black & White plot\n"), std::string::npos);
    EXPECT_EQ(plt2blk.icolorplot, 0);
    keyboard("10\n7\n98\n");  // cancelled: nothing stored
    scolornb(n, 2);
    EXPECT_EQ(plt2blk.ncolor, 1);
    scolornb(n, 5);
    EXPECT_EQ(n, 4);
    const std::string o = out();
    EXPECT_NE(o.find(" INITIALIZING NUMBER OF COLORS TO:   4\n"), std::string::npos);
    EXPECT_NE(o.find(" NB of colors =   4 ==> Color plot\n"), std::string::npos);
    EXPECT_EQ(o.find("checking"), std::string::npos);
}

TEST_F(Colours, FewerColoursRecheckTheStoredColours) {
    int ic = 8;
    slinecolor(ic, 1);
    ic = 3;
    sfillcolor(ic, 1);
    int n = 4;
    scolornb(n, 1);
    const std::string o = out();
    EXPECT_NE(o.find("==> checking current set up versus new max"), std::string::npos);
    EXPECT_EQ(count(o, "trying to set color nb ="), 1);
    EXPECT_EQ(plt2blk.ilinecolor, 1);  // the default, never a wrapped index
    EXPECT_EQ(plt2blk.ifillcolor, 3);
}

// However the number is lowered (by a caller, by the dialog, by the dialog of
// the reset mode, which proposes 4), a fill colour above it is re-checked.
TEST_F(Colours, EveryWayOfFewerColoursRechecksTheFillColour) {
    struct Case {
        int mode;
        const char* keys;
        int n;
    } cases[] = {{1, "", 4}, {2, "10\n4\n99\n", 4}, {4, "99\n", 4}, {4, "10\n6\n99\n", 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SCOPED_TRACE(c.keys);
        plot_reset();
        int ic = 8;
        sfillcolor(ic, 1);
        out();
        keyboard(c.keys);
        int n = 4;
        scolornb(n, c.mode);
        const std::string o = out();
        EXPECT_EQ(plt2blk.ncolor, c.n);
        EXPECT_EQ(count(o, "trying to set color nb =      8"), 1) << o;
        EXPECT_LE(plt2blk.ifillcolor, c.n);
    }
}

// A cancelled dialog leaves the number of colours and the table as it found
// them, also after the reset mode has proposed its own values.
TEST_F(Colours, CancelledDialogsStoreNothing) {
    struct Case {
        const char* keys;
        bool number;  // the number-of-colours dialog, else one colour's
        int mode;
    } cases[] = {{"10\n7\n98\n", true, 2},        {"98\n", true, 4},  {"10\n7\n98\n", true, 4},
                 {"30\n1\n2\n3\n98\n", false, 2}, {"98\n", false, 4}, {"10\n3\n30\n1\n2\n3\n98\n", false, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        SCOPED_TRACE(c.mode);
        plot_reset();
        const Plt2blk before = plt2blk;
        const Pltcharblk names = pltcharblk;
        keyboard(c.keys);
        int n = 0, ic = 2;
        std::string name;
        float r = 0, g = 0, b = 0;
        if (c.number)
            scolornb(n, c.mode);
        else
            scolorrgb(ic, name, r, g, b, c.mode);
        EXPECT_EQ(plt2blk.ncolor, before.ncolor);
        EXPECT_EQ(plt2blk.icolorplot, before.icolorplot);
        EXPECT_EQ(plt2blk.red.v, before.red.v);
        EXPECT_EQ(plt2blk.green.v, before.green.v);
        EXPECT_EQ(plt2blk.blue.v, before.blue.v);
        for (int i = 0; i <= kMaxColor; ++i) EXPECT_EQ(pltcharblk.colornam(i).str(), names.colornam(i).str());
    }
}

TEST_F(Colours, OneColour) {
    struct Case {
        int ic;
        float r, g, b;
        int stored_at;
        int boxes;
    } cases[] = {{13, 10, 10, 10, -1, 1}, {-3, 10, 10, 10, -1, 1}, {5, 150, 20, -5, 5, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ic);
        const Plt2blk before = plt2blk;
        int ic = c.ic;
        std::string name = "Orange and more";
        float r = c.r, g = c.g, b = c.b;
        scolorrgb(ic, name, r, g, b, 1);
        EXPECT_EQ(count(out(), "WARNING"), c.boxes);
        if (c.stored_at < 0) {
            EXPECT_EQ(plt2blk.red.v, before.red.v);
            EXPECT_EQ(pltcharblk.colornam(0).str(), "White-bk");
        } else {
            EXPECT_EQ(plt2blk.red(c.stored_at), 100);
            EXPECT_EQ(plt2blk.blue(c.stored_at), 0);
            EXPECT_EQ(pltcharblk.colornam(c.stored_at).str(), "Orange a");
        }
    }
    // Own defaults: with 3 colours only the background and black.
    int n = 3;
    scolornb(n, 1);
    int ic = 2;
    std::string name;
    float r = 0, g = 0, b = 0;
    keyboard("99\n");
    scolorrgb(ic, name, r, g, b, 4);
    EXPECT_EQ(plt2blk.red(2), 50);
    EXPECT_EQ(r, 50);
    n = 12;
    scolornb(n, 1);
    scolorrgb(ic, name, r, g, b, 5);
    EXPECT_EQ(plt2blk.red(2), 100);
    // The dialog: a new index fetches that colour; cancelling stores nothing.
    keyboard("10\n3\n30\n1\n2\n3\n98\n");
    scolorrgb(ic, name, r, g, b, 2);
    EXPECT_EQ(plt2blk.red(3), 0);
    EXPECT_EQ(plt2blk.green(3), 100);
    keyboard("10\n4\n30\n1\n2\n3\n99\n");
    scolorrgb(ic, name, r, g, b, 2);
    EXPECT_EQ(ic, 4);
    EXPECT_EQ(plt2blk.blue(4), 3);
    EXPECT_EQ(pltcharblk.colornam(4).str(), "Blue    ");
}

TEST_F(Colours, ColourTableFile) {
    struct Case {
        const char* name;
        const char* text;
        const char* expect;  // a line of the console output
        int ncolor;
    } cases[] = {
        {"bw.col", "0\n0 100 100 100 paper\n1 0 0 0 ink\n", " Actually read   :    2 DATA", 1},
        {"short.col", "12\n0 1 1 1 a\n1 2 2 2 b\n2 3 3 3 c\n3 4 4 4 d\n4 5 5 5 e\n", " WHILE READING LINE NUMBER    7",
         12},
        {"letter.col", "3\n0 1 1 1 a\n1 2 2 2 b\n2 x 3 3 c\n3 4 4 4 d\n", " WHILE READING LINE NUMBER    4", 3},
        {"split.col", "1, extra\n1 10\n 20 30 'dark grey' extra\n0 5 5 5 w\n", " Actually read   :    2 DATA", 1},
        // An index given twice or not at all, named with the file lines of its
        // records (a blank line and a record split over two lines counted).
        {"twice.col", "1\n1 1 1 1 a\n\n1 10\n 20 30 b\n", " color index   1 on line    4 again (first on line    2)",
         1},
        {"gap.col", "1\n1 1 1 1 a\n\n1 10\n 20 30 b\n", " color index   0 on no line", 1},
        {"bad.col", "1\n5 1 1 1 far\n0 9 9 9 w\n", "trying to set color nb =", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plot_reset();
        plot_set_device(&dev);
        const std::string path = tmpfile(c.name, c.text);
        keyboard("300\n" + path + "\n\n\n99\n");  // up to two boxes wait for Return
        scolortable(2);
        const std::string o = out();
        EXPECT_NE(o.find(c.expect), std::string::npos) << o;
        EXPECT_EQ(plt2blk.ncolor, c.ncolor);
        EXPECT_EQ(pltcharblk.colorfile, path);
    }
    EXPECT_EQ(plt2blk.red(0), 9);  // bad.col: the refused record changed nothing
    EXPECT_EQ(plt2blk.red(5), 0);
    // A record split over lines, and a quoted name: split.col
    plot_reset();
    keyboard("300\n" + tmpfile("split.col", "1, extra\n1 10\n 20 30 'dark grey' extra\n0 5 5 5 w\n") + "\n99\n");
    scolortable(2);
    EXPECT_EQ(plt2blk.blue(1), 30);
    EXPECT_EQ(pltcharblk.colornam(1).str(), "dark gre");
    EXPECT_EQ(plt2blk.red(0), 5);
    EXPECT_EQ(plt2blk.red(2), 50);  // entries above the number in use keep their colours
}

}  // namespace
}  // namespace vok::test
