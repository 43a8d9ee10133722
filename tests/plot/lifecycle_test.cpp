/*
 * Tests how the plot is opened, paged and closed through plinit, newpage, plend and
 * plot_close_at_exit, along with plot_stem, the settings-file reader and re-initialisation through
 * splotparam2. The fixture resets the global plot state (iocom, plt1blk, plt2blk, view, pltpage,
 * windevsize) around each test. It also installs a device maker that builds RecordingDevice
 * objects, so opened plots write .trace files. Tests that pass nullptr to the maker get the Cairo
 * device instead, which writes PNG pages and a PDF. Each test gets a PlotDir named after it, and
 * the files are then read back by relative path.
 */
#include "plot/lifecycle.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "plot/attributes.hpp"
#include "plot/blocks.hpp"
#include "plot/cairo_device.hpp"
#include "plot/draw.hpp"
#include "plot/page.hpp"
#include "plot/plot_dir.hpp"
#include "plot/plotparam.hpp"
#include "plot/recording.hpp"
#include "plot/test_page.hpp"
#include "plot/transform.hpp"
#include "support/console_fixture.hpp"

namespace vok {
namespace {

namespace fs = std::filesystem;
using test::count;

// Reads a whole file into a string; a file that cannot be opened yields an empty string.
std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A recording device whose pages fail, saying why or not, and that keeps
// the title it is given.
class FailingDevice : public RecordingDevice {
  public:
    // The title pointer must outlive the device; the test keeps that string alive for the whole
    // loop iteration that uses it.
    FailingDevice(bool says_why, std::string* title) : says_why_(says_why), title_(title) {}
    // The base class records the page first, so the trace stays complete; every page then reports
    // failure, and it adds a reason only when says_why_ is set.
    bool end_page() override {
        RecordingDevice::end_page();
        if (says_why_) report(true, "Drawing failed on page 1: out of memory");
        return false;
    }
    // Hands the device's title back to the test through the caller's string.
    void set_title(std::string_view t) override { *title_ = t; }

  private:
    bool says_why_;
    std::string* title_;
};

class PlotLifecycle : public test::ConsoleTest {
  protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        // The state is reset before the recording maker is installed, so the first opening in a
        // test already uses it.
        page_reset();
        plot_reset();
        plot_device_maker([] { return std::make_unique<RecordingDevice>(true); });
    }
    void TearDown() override {
        page_reset();
        plot_reset();
        // Passing nullptr restores the default Cairo device for whatever runs next.
        plot_device_maker(nullptr);
        ConsoleTest::TearDown();
    }
    // The directory is named after the running test, which keeps each test's plot files apart.
    test::PlotDir dir_{::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(PlotLifecycle, OpenAppendNewPageClose) {
    // open (defaults, window name), open again (append warning + Return),
    // new page 0 (erase), new page 2 (append), new page 1 (close + reopen),
    // close, close again (warning + Return).
    keyboard("\n\n\n0\n2\n1\n\n\n\n\n\n");
    plinit("vok.ps", 2);
    EXPECT_TRUE(iocom.lplotop);
    float h = 0.8f;
    // Setting text size 0.8 lets the test check that appending keeps it and that new page 1
    // restores the default 0.5.
    stextsize(h, 1);
    int k = 3;
    ssubplot(k, 1);
    float x0 = 1, y0 = 2, xx = 5, xy = 0, yx = 0, yy = 5;
    // Subplot 3 gets 5 cm per user unit, a value that must survive the close and reopen done by
    // new page 1.
    sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    plinit("vok.ps", 2);
    EXPECT_TRUE(iocom.lplotop);
    EXPECT_EQ(plt2blk.txtheight, 0.8f);  // appending changes no setting
    newpage();
    newpage();
    newpage();  // 1: Return to dispose, then settings and window name again
    EXPECT_TRUE(iocom.lplotop);
    EXPECT_EQ(plt2blk.txtheight, 0.5f);        // attributes back to their defaults
    EXPECT_EQ(plt1blk.ustocm(1, 1, 3), 5.0f);  // user units kept
    EXPECT_EQ(plt1blk.isubcur, 1);
    plend();
    EXPECT_FALSE(iocom.lplotop);
    plend();
    const std::string o = out();
    // One window comes from the first plinit and one from the reopen done by new page 1.
    EXPECT_EQ(count(o, "OPENING QUARTZ WINDOW"), 2);
    EXPECT_EQ(count(o, "Plot file or window is already opened"), 1);
    // Each of the three newpage calls on an open plot prints the suggestion; with the plot closed
    // it does not appear.
    EXPECT_EQ(count(o, "IT IS SUGGESTED TO CLEAR THE PLOT"), 3);
    EXPECT_EQ(count(o, "Quartz rectangle"), 1);
    // The window is closed once by new page 1 and once by the first plend; the second plend only
    // warns.
    EXPECT_EQ(count(o, "The plot window is closed"), 2);
    EXPECT_EQ(count(o, "The plot window or file is already closed"), 1);
    EXPECT_NE(o.find("File written: vok.trace"), std::string::npos);
    EXPECT_NE(o.find("File written: Next_plot.trace"), std::string::npos);
    const std::string t = slurp("vok.trace");
    // An end_page directly followed by begin_page is the erase done by answer 0.
    EXPECT_NE(t.find("end_page 1\nbegin_page\n"), std::string::npos) << t;  // the erase
    EXPECT_EQ(count(t, "begin_page"), 2);                                   // answer 2 adds no page
    EXPECT_TRUE(fs::exists("Next_plot.trace"));
}

TEST_F(PlotLifecycle, NewPageWithNoPlotOpensOne) {
    keyboard("\n\n");
    newpage();
    EXPECT_TRUE(iocom.lplotop);
    EXPECT_EQ(count(out(), "IT IS SUGGESTED TO CLEAR THE PLOT"), 0);
}

// The stem "data.vok" shows that only the last extension is dropped; the second opening picks "-2"
// rather than overwrite the first trace.
TEST_F(PlotLifecycle, OddModeAsksNoWindowNameAndReopeningNeverOverwrites) {
    keyboard("\n\n\n\n");
    plinit("data.vok.ps", 3);
    EXPECT_EQ(count(out(), "plot window name"), 0);
    plot_close_at_exit();  // the orderly exit: no question
    EXPECT_FALSE(iocom.lplotop);
    plinit("data.vok.ps", 3);
    plot_close_at_exit();
    EXPECT_TRUE(fs::exists("data.vok.trace"));
    EXPECT_TRUE(fs::exists("data.vok-2.trace"));
}

// After plot_reset, the next opening uses the Cairo device again, even though SetUp installed the
// recording maker.
TEST_F(PlotLifecycle, PlotResetClosesTheDeviceForgetsTheStemsAndRestoresTheDefaultDevice) {
    keyboard("\n\n\n\n");
    plinit("vok.ps", 3);
    ASSERT_NE(view.device, nullptr);
    plot_reset();
    EXPECT_EQ(view.device, nullptr);
    EXPECT_EQ(pltpage.device, nullptr);
    // The open flag is cleared by hand before reopening.
    iocom.lplotop = false;
    plinit("vok.ps", 3);  // the Cairo device again, and the stem is free
    plot_close_at_exit();
    EXPECT_TRUE(fs::exists("vok.pdf"));
    // The reset also forgets the stems already used, so the name vok.pdf is taken again rather
    // than vok-2.pdf.
    EXPECT_FALSE(fs::exists("vok-2.pdf"));
}

TEST_F(PlotLifecycle, PlotFilesThatCannotBeCreatedLeaveThePlotClosed) {
    plot_device_maker(nullptr);  // the Cairo device
    // A directory in the place of vok.pdf makes the file impossible to create.
    fs::create_directory("vok.pdf");
    keyboard("\n\n\n");
    plinit("vok.ps", 2);
    EXPECT_FALSE(iocom.lplotop);
    const std::string o = out();
    EXPECT_NE(o.find("Could not create vok.pdf"), std::string::npos) << o;
    EXPECT_NE(o.find("===> THE PLOT STAYS CLOSED"), std::string::npos);
}

TEST_F(PlotLifecycle, RealPagesComeOutOfTheCairoDevice) {
    // Main menu 30 with the default page set-up, the test page, an erase,
    // a second page, and main menu 20.
    plot_device_maker(nullptr);
    keyboard("\nMy window\n0\n\n");
    plinit("vok.ps", 2);
    ASSERT_TRUE(iocom.lplotop);
    ASSERT_NE(view.device, nullptr);
    test::draw_test_page(*view.device);
    newpage();  // 0: page 1 is written
    view.device->set_fill_rgb(0, 0, 0);
    view.device->text(100, 100, 0, "page 2");
    plend();
    const std::string o = out();
    // The first page's PNG is written before the new page's rectangle message is printed.
    EXPECT_LT(o.find("File written: vok_p01.png"), o.find("Quartz rectangle"));
    EXPECT_NE(o.find("File written: vok_p02.png"), std::string::npos);
    EXPECT_NE(o.find("File written: vok.pdf"), std::string::npos);
    ASSERT_TRUE(fs::exists("vok.pdf"));
    EXPECT_NE(slurp("vok.pdf").find("My window"), std::string::npos);  // the window name titles the PDF
    EXPECT_FALSE(fs::exists("My window.pdf"));
    test::Png png("vok_p01.png");
    ASSERT_TRUE(png.ok());
    // The PNG is twice the 786 by 1112 pixel page of the default set-up.
    EXPECT_EQ(png.width(), 2 * 786);
    EXPECT_EQ(png.height(), 2 * 1112);
    EXPECT_GT(png.non_white(), 20000);
    using C = std::array<int, 3>;                                // a 50 % channel is 128
    EXPECT_EQ(png.at_device(200, 400), (C{0, 0, 128}));          // inside the blue polygon
    EXPECT_EQ(png.at_device(392.5f, 922.5f), (C{128, 0, 128}));  // the magenta square
    EXPECT_EQ(png.at_device(50, 1050), (C{255, 255, 255}));      // background
    test::Png page2("vok_p02.png");
    ASSERT_TRUE(page2.ok());
    EXPECT_EQ(page2.at_device(200, 400), (C{255, 255, 255}));  // erased
    EXPECT_GT(page2.non_white(), 100);
}

TEST_F(PlotLifecycle, PlotCoreDrawsEveryColourAndAlignmentOnAPage) {
    // The drawing routines of the plot core, in page centimetres, on a real
    // page: a square of every colour of the table, and texts in the nine
    // alignments around crosses.
    plot_device_maker(nullptr);
    keyboard("\n\n\n");
    plinit("colours.ps", 2);
    ASSERT_TRUE(iocom.lplotop);
    for (int c = 0; c <= 12; ++c) {
        int ic = c;
        sfillcolor(ic, 1);
        // Square c spans 1 + 1.5c to 2.2 + 1.5c cm; for example, square 4 spans 7.0 to 8.2 cm, and
        // the check further down samples its centre, 7.6 cm.
        const float x0 = 1.0f + 1.5f * static_cast<float>(c);
        const float x[4] = {x0, x0 + 1.2f, x0 + 1.2f, x0};
        const float y[4] = {20.0f, 20.0f, 21.2f, 21.2f};
        cmpolygon(x, y, 4);
    }
    float h = 0.4f;
    stextsize(h, 1);
    const int codes[9] = {1, 2, 3, 5, 6, 7, 9, 10, 11};
    for (int i = 0; i < 9; ++i) {
        // The nine anchors form a three-by-three grid with x at 5, 10 and 15 cm and y at 8, 11 and
        // 14 cm.
        const float xa = 5.0f + 5.0f * static_cast<float>(i % 3), ya = 8.0f + 3.0f * static_cast<float>(i / 3);
        const float cx[2] = {xa - 0.3f, xa + 0.3f}, cy[2] = {ya, ya};
        const float vx[2] = {xa, xa}, vy[2] = {ya - 0.3f, ya + 0.3f};
        cmline(cx, cy, 2);
        cmline(vx, vy, 2);
        int j = codes[i];
        stextalign(j, 1);
        cmtext2(xa, ya, "Ag " + std::to_string(j) + " \xb0");
    }
    plend();
    test::Png png("colours_p01.png");
    ASSERT_TRUE(png.ok());
    // cmtodescale turns page centimetres into device pixels for the sampling below.
    const float s = plt1blk.cmtodescale;
    using C = std::array<int, 3>;
    const C expected[13] = {{255, 255, 255}, {0, 0, 0},       {128, 0, 0},   {0, 128, 0},     {0, 0, 128},
                            {0, 128, 128},   {128, 0, 128},   {128, 128, 0}, {204, 204, 204}, {179, 179, 179},
                            {153, 153, 153}, {128, 128, 128}, {76, 76, 76}};
    for (int c = 0; c <= 12; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(png.at_device((1.6f + 1.5f * static_cast<float>(c)) * s, 20.6f * s), expected[c]);
    }
    // The point at 10, 25 cm lies above the squares and the text grid, so it must be background.
    EXPECT_EQ(png.at_device(10.0f * s, 25.0f * s), (C{255, 255, 255}));
}

TEST_F(PlotLifecycle, TheWindowNameTitlesTheDeviceAndAFailedPageIsAlwaysTold) {
    // A device that says why its page failed gets its own box, as the Cairo
    // device does; one that says nothing gets the plot's box.
    for (bool says_why : {true, false}) {
        SCOPED_TRACE(says_why);
        std::string title;
        // The lambda captures title by reference; each loop iteration builds a fresh device that
        // writes into it.
        plot_device_maker([&] { return std::make_unique<FailingDevice>(says_why, &title); });
        keyboard("\nMy window\n0\n\n");  // defaults, window name, new page 0, Return after the box
        plinit("vok.ps", 2);
        ASSERT_TRUE(iocom.lplotop);
        EXPECT_EQ(title, "My window");
        newpage();
        const std::string o = out();
        EXPECT_EQ(count(o, "subroutine plotdevice"), says_why ? 1 : 0) << o;
        EXPECT_EQ(count(o, "Drawing failed on page 1: out of memory"), says_why ? 1 : 0) << o;
        EXPECT_EQ(count(o, "The page could not be written"), says_why ? 0 : 1) << o;
        EXPECT_NE(o.find("Quartz rectangle"), std::string::npos);  // the new page is begun all the same
        // The plot is closed and its output drained so the next iteration counts only its own
        // lines.
        plot_close_at_exit();
        out();
    }
}

// The cases show the rules: trailing spaces are trimmed, directories are dropped, spaces and "$"
// become underscores, a leading dot becomes an underscore, an empty result falls back to "vok",
// and only ".ps" is stripped.
TEST_F(PlotLifecycle, PlotStemIsASafeBaseName) {
    struct {
        const char* name;
        const char* stem;
    } cases[] = {
        {"vok.ps", "vok"},
        {"random.tensor.ps  ", "random.tensor"},
        {"../up/there.ps", "there"},
        {"a b$c.ps", "a_b_c"},
        {".hidden.ps", "_hidden"},
        {"", "vok"},
        {"/", "vok"},
        {"plot.pdf", "plot.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(plot_stem(c.name), c.stem);
    }
}

// The same fixture under a second name, for the settings-file tests.
class PlotSettingsFile : public PlotLifecycle {};

TEST_F(PlotSettingsFile, ReadsTwoDigitsAndRejectsTheRest) {
    struct {
        const char* text;  // nullptr: no file
        int page, alias;
        bool rewrite;
    } cases[] = {
        {" 3 0\n \n", 3, 0, false}, {" 4 1\n", 4, 1, false}, {" 0 7\n", 0, 0, false},  // a digit other than 1: off
        {" 2\n", 2, 0, false},                                                         // a blank field reads as 0
        {" 5 1\n", 1, 1, true},                                                        // no such page set-up
        {" x 1\n", 1, 1, true},     {" 1 y\n", 1, 1, true},  {"", 1, 1, true},         // no first line
        {nullptr, 1, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(no file)");
        // The old file is removed first so that the nullptr case really has no file.
        fs::remove(kPlotSettingsFile);
        if (c.text) std::ofstream(kPlotSettingsFile) << c.text;
        const PlotSettings s = read_plot_settings(kPlotSettingsFile);
        EXPECT_EQ(s.pagesetup, c.page);
        EXPECT_EQ(s.antialias, c.alias);
        EXPECT_EQ(s.rewrite, c.rewrite);
    }
}

// A page set-up of 9 is rejected, so the file is rewritten with set-up 1; a valid file is left as
// it is, and only the rewrite prints "updated or created".
TEST_F(PlotSettingsFile, BadFileIsRewrittenGoodOneLeftAlone) {
    std::ofstream(kPlotSettingsFile) << " 9 1\n";
    keyboard("\n\n");
    plinit("vok.ps", 3);
    EXPECT_EQ(slurp(kPlotSettingsFile), " 1 1\n \n");
    EXPECT_EQ(windevsize.pagesetup, 1);
    plot_close_at_exit();

    std::ofstream(kPlotSettingsFile) << " 3 0\n";
    keyboard("\n");
    plinit("vok.ps", 3);
    EXPECT_EQ(slurp(kPlotSettingsFile), " 3 0\n");
    EXPECT_EQ(count(out(), "updated or created"), 1);
    // 100 % portrait: 21 x 29.7 cm at 35.433071 pixels per cm
    EXPECT_EQ(windevsize.winright - windevsize.winleft, 744);
    EXPECT_EQ(windevsize.winbottom - windevsize.wintop, 1052);
    EXPECT_FLOAT_EQ(plt1blk.cmtodescale, 35.433071f);
    plot_close_at_exit();
    // The second opening with stem vok becomes vok-2, and its trace begins with the page size in
    // pixels.
    EXPECT_EQ(slurp("vok-2.trace").substr(0, 37), "open vok-2 744.00 1052.00\nbegin_page\n");
}

TEST_F(PlotSettingsFile, UnwritableFileWarnsAndGoesOn) {
    // A symbolic link is neither read nor written through.
    std::ofstream("target.txt") << " 2 1\n";
    fs::create_symlink("target.txt", kPlotSettingsFile);
    keyboard("\n\n\n");
    plinit("vok.ps", 3);
    EXPECT_TRUE(iocom.lplotop);
    // Because the link's target " 2 1" is not read, the page set-up falls back to 1.
    EXPECT_EQ(windevsize.pagesetup, 1);
    EXPECT_EQ(slurp("target.txt"), " 2 1\n");
    const std::string o = out();
    EXPECT_NE(o.find("Could not write the settings file"), std::string::npos) << o;
    EXPECT_EQ(count(o, "updated or created"), 0);
}

// For set-ups 0 and 1 the scale is 1112/29.7, about 37.44 pixels per cm, taken from the height;
// set-up 2 gives 1572/29.7, about 52.93.
TEST_F(PlotSettingsFile, UpdateDialogAndScales) {
    // Each page set-up: pixels per cm and page size in pixels.
    struct {
        int code;
        int w, h;
        float scale;
    } cases[] = {
        {0, 1920, 1112, 1112 / 29.7f}, {1, 786, 1112, 1112 / 29.7f}, {2, 1572, 1112, 1572 / 29.7f},
        {3, 744, 1052, 35.433071f},    {4, 1052, 744, 35.433071f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Each case answers "n", then the set-up code, then 1, then a blank; the file ends up
        // holding the code and 1.
        keyboard("n\n" + std::to_string(c.code) + "\n1\n\n");
        plinit("vok.ps", 3);
        EXPECT_EQ(windevsize.pagesetup, c.code);
        EXPECT_EQ(windevsize.winright - windevsize.winleft, c.w);
        EXPECT_EQ(windevsize.winbottom - windevsize.wintop, c.h);
        EXPECT_FLOAT_EQ(plt1blk.cmtodescale, c.scale);
        EXPECT_FLOAT_EQ(plt1blk.cmtode(1, 1), c.scale);
        EXPECT_EQ(slurp(kPlotSettingsFile), " " + std::to_string(c.code) + " 1\n \n");
        plot_close_at_exit();
    }
}

// Mode 7 keeps the user units and sets the current subplot back to 1; mode 5 restores the default
// of 1 cm per unit; mode 3 prints nothing.
TEST_F(PlotLifecycle, ReinitKeepsUserUnitsInModes6And7Only) {
    int k = 3;
    ssubplot(k, 1);
    float x0 = 1, y0 = 2, xx = 5, xy = 0, yx = 0, yy = 5;
    sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    splotparam2(7);
    EXPECT_EQ(plt1blk.isubcur, 1);
    EXPECT_EQ(plt1blk.ustocm(1, 1, 3), 5.0f);
    const std::string o = out();
    EXPECT_NE(o.find("US <-> CM unchanged"), std::string::npos);
    splotparam2(5);
    EXPECT_EQ(plt1blk.ustocm(1, 1, 3), 1.0f);  // the default set-up
    EXPECT_NE(out().find("   2:   US <-> CM\n"), std::string::npos);
    splotparam2(3);  // not a re-initialisation
    EXPECT_EQ(out(), "");
}

}  // namespace
}  // namespace vok
