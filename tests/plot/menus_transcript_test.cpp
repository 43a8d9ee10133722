// The transcript of every settings routine and menu of the plot core at
// output level 2: each entered in a menu-showing mode, each item chosen once
// taking the defaults, then left; compared byte for byte with the golden
// file.  What a menu prints, asks and answers must not change when its code
// is reshaped.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "console/menu.hpp"
#include "console/stop.hpp"
#include "plot/attributes.hpp"
#include "plot/blocks.hpp"
#include "plot/colours.hpp"
#include "plot/layout.hpp"
#include "plot/lifecycle.hpp"
#include "plot/page.hpp"
#include "plot/plot_dir.hpp"
#include "plot/plotmenu.hpp"
#include "plot/plotparam.hpp"
#include "plot/recording.hpp"
#include "plot/symbols.hpp"
#include "plot/transform.hpp"
#include "support/console_fixture.hpp"
#include "support/golden.hpp"

namespace vok {
namespace {

// n empty answers: each takes the default.
std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), '\n');
}

class PlotMenus : public test::ConsoleTest {
  protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        fresh_plot();
    }
    // A fresh plot core whose openings record their pages.
    static void fresh_plot() {
        page_reset();
        plot_reset();
        plot_device_maker([] { return std::make_unique<RecordingDevice>(true); });
    }
    void TearDown() override {
        page_reset();
        plot_reset();
        plot_device_maker(nullptr);
        ConsoleTest::TearDown();
    }
    // Runs one routine on these answers and adds its output to the
    // transcript under a title; every answer must be read, none missing.
    void step(const std::string& title, const std::string& answers, const std::function<void()>& run) {
        keyboard(answers);
        try {
            run();
        } catch (const RunStop&) {
            ADD_FAILURE() << title << ": the answers ran out";
        }
        transcript_ += "=== " + title + "\n" + out();
        bool ended = false;
        try {
            (void)ask_int("spare answer", 0);
        } catch (const RunStop&) {
            ended = true;
        }
        EXPECT_TRUE(ended) << title << ": answers left over";
        out();
    }
    void run_all();
    test::PlotDir dir_{"menus-transcript"};
    std::string transcript_;
};

// The items of the plot attribute menu, each once with its defaults; 50,
// 51 and 52 run the colour menus (left at once), 51 asks a colour index.
// Every item of the plot parameter menu.  When item 50 lowers the number of
// colours below the fill colour, its warning waits for one more Return.
std::string plot_param_items(bool fewer_colours) {
    return "1\n\n10\n\n11\n12\n\n20\n\n21\n\n30\n\n31\n\n32\n\n33\n\n34\n\n40\n\n41\n\n50\n\n" +
           std::string(fewer_colours ? "\n" : "") + "51\n1\n\n52\n\n7\n99\n";
}

// Every routine once, in the order of the plot's life: settings with the
// plot closed, then the plot opened, paged and closed.
void PlotMenus::run_all() {
    // ---- the plot attribute menu ----
    step("splotparam2 mode 4: re-initialisation with every dialog, then every item",
         blanks(47) + plot_param_items(true), [] { splotparam2(4); });
    step("splotparam2 mode 0: the stored values, every item", plot_param_items(false), [] { splotparam2(0); });
    step("splotparam2 mode 2", "\n", [] { splotparam2(2); });
    step("splotparam2 mode 6: units kept, attribute dialogs", blanks(12), [] { splotparam2(6); });
    step("splotparam2 mode 10: the defaults as starting values", "\n", [] { splotparam2(10); });
    step("splotparam2 mode 3: nothing", "", [] { splotparam2(3); });

    // ---- the attribute settings, each in its dialog modes ----
    struct Real {
        const char* name;
        void (*set)(float&, int);
    } reals[] = {
        {"slinewidth", slinewidth}, {"stextsize", stextsize}, {"stextangle", stextangle}, {"ssymbolsize", ssymbolsize}};
    for (const Real& r : reals) {
        for (int mode : {0, 2, 4}) {
            step(std::string(r.name) + " mode " + std::to_string(mode), "\n", [&r, mode] {
                float v = 0.3f;
                r.set(v, mode);
            });
        }
        step(std::string(r.name) + " mode 5", "", [&r] {
            float v = 0.0f;
            r.set(v, 5);
        });
    }
    struct Int {
        const char* name;
        void (*set)(int&, int);
    } ints[] = {{"slinestyle", slinestyle}, {"slinecolor", slinecolor},  {"sfillstyle", sfillstyle},
                {"sfillcolor", sfillcolor}, {"stextfont", stextfont},    {"stextalign", stextalign},
                {"stextcolor", stextcolor}, {"ssymboltype", ssymboltype}};
    for (const Int& s : ints) {
        const bool asks = std::string(s.name) != "slinestyle";
        for (int mode : {0, 2, 4}) {
            step(std::string(s.name) + " mode " + std::to_string(mode), asks ? "\n" : "", [&s, mode] {
                int v = 1;
                s.set(v, mode);
            });
        }
        step(std::string(s.name) + " mode 5", "", [&s] {
            int v = 0;
            s.set(v, 5);
        });
    }
    step("ssymboltype mode 200: the dialog on a caller's code", "\n", [] {
        int v = 7;
        ssymboltype(v, 200);
    });
    step("ssymboltype mode 102: the table alone", "", [] {
        int v = 0;
        ssymboltype(v, 102);
    });
    // Refused values and modes: their boxes wait for Return.
    step("slinewidth out of range, mode 0", "\n\n", [] {
        float v = 5000.0f;
        slinewidth(v, 0);
    });
    step("sfillstyle out of range, mode 0", "\n\n", [] {
        int v = 3;
        sfillstyle(v, 0);
    });
    step("stextalign out of range then reset, mode 0", "\n\n", [] {
        int v = 20;
        stextalign(v, 0);
    });
    step("stextalign 4, mode 0", "\n\n", [] {
        int v = 4;
        stextalign(v, 0);
    });
    step("slinecolor above the colours in use, mode 0", "\n\n", [] {
        int v = 13;
        slinecolor(v, 0);
    });
    step("stextcolor mode 7", "\n", [] {
        int v = 1;
        stextcolor(v, 7);
    });

    // ---- the colour menus ----
    step("scolornb mode 0: value, unknown answer, cancel", "10\n\n7\n98\n", [] {
        int n = 3;
        scolornb(n, 0);
    });
    step("scolornb mode 2: value, update", "10\n\n99\n", [] {
        int n = 0;
        scolornb(n, 2);
    });
    step("scolornb mode 4: fewer colours than the fill colour", "\n\n", [] {
        int n = 0;
        scolornb(n, 4);
    });
    step("scolorrgb mode 2: every item, cancel", "10\n\n20\n\n30\n\n\n\n7\n98\n", [] {
        int ic = 2;
        std::string name(35, ' ');
        float r = 0, g = 0, b = 0;
        scolorrgb(ic, name, r, g, b, 2);
    });
    step("scolorrgb mode 0: a component out of range, update", "\n99\n", [] {
        int ic = 3;
        std::string name = "Mine";
        float r = 150, g = 20, b = 30;
        scolorrgb(ic, name, r, g, b, 0);
    });
    step("scolorrgb mode 4", "\n", [] {
        int ic = 1;
        std::string name(35, ' ');
        float r = 0, g = 0, b = 0;
        scolorrgb(ic, name, r, g, b, 4);
    });
    std::ofstream("colours.txt") << "3\n0 100 100 100 White\n1 0 0 0 Black\n2 50 0 0 Red\n3 0 50 0 Green\n";
    std::ofstream("short.txt") << "3\n0 100 100 100 White\n1 0 0\n";
    step("scolortable mode 2: every item, a file and a short file",
         "100\n\n200\n1\n\n300\ncolours.txt\n\n300\nshort.txt\n\n7\n99\n", [] { scolortable(2); });
    step("scolortable mode 4", "\n", [] { scolortable(4); });

    // ---- the page layout ----
    step("svokplot mode 0: every item", "10\n\n0\n31\n" + blanks(30) + "99\n15\n\n50\n7\n99\n", [] { svokplot(0); });
    step("svokplot mode 4: every subplot's dialog, then the menu", blanks(32), [] { svokplot(4); });
    step("svokplot mode 5", "", [] { svokplot(5); });

    // ---- subplots and their user units ----
    for (int mode : {0, 2, 4}) {
        step("ssubplot mode " + std::to_string(mode), "", [mode] {
            int k = 3;
            ssubplot(k, mode);
        });
    }
    step("ssubplot out of range, mode 0: going on", "n\n", [] {
        int k = 40;
        ssubplot(k, 0);
    });
    for (int mode : {0, 2, 4}) {
        step("sus2cm1 mode " + std::to_string(mode), "\n", [mode] {
            float a = 1, b = 2, c = 3, d = 0, e = 0, f = 3;
            sus2cm1(a, b, c, d, e, f, mode);
        });
        step("sus2cm3 mode " + std::to_string(mode), "\n", [mode] {
            float a = 1, b = 1, c = 10, d = 8, e = 0, f = 5, g = 0, h = 4;
            int iso = 0;
            sus2cm3(a, b, c, d, e, f, g, h, iso, mode);
        });
    }
    step("sus2cm1 altered, then refused", "y\n\n\n0\n\n\n0\n\n", [] {
        float a = 1, b = 2, c = 3, d = 0, e = 0, f = 3;
        sus2cm1(a, b, c, d, e, f, 0);
    });
    step("sus2cm3 altered, isoxy 2", "y\n" + blanks(8) + "1\n", [] {
        float a = 1, b = 1, c = 10, d = 8, e = 0, f = 5, g = 0, h = 4;
        int iso = 2;
        sus2cm3(a, b, c, d, e, f, g, h, iso, 0);
    });
    step("splotunits mode 0", "\n", [] {
        Arr1<float, 2> o;
        Arr2<float, 2, 2> m;
        splotunits(o, m, 1, 0);
    });

    // ---- the plot section of the command menus ----
    step("plot section items", "", [] {
        Menu m{RoutineId{"transcript ", " 1.0", "01-01-2000"}};
        plot_items(m, {10, 11, 12, 15, 20, 30}, 29);
        m.print();
    });
    step("plot section 10, 11, 12, 15", "99\n\n", [] {
        plot_settings_item(10);
        plot_settings_item(11, [] { say("the projection menu"); });
        plot_settings_item(12, [] { say("the histogram menu"); });
        plot_settings_item(11);
        plot_settings_item(15);
    });

    // ---- the plot's life: page set-up dialogs, new pages ----
    step("newpage with the plot closed: opens one", "\n\n", [] { newpage(); });
    step("plend", "\n", [] { plend(); });
    step("plinit mode 2: the page set-up dialogs", "n\n\n\n\n", [] { plinit("vok.ps", 2); });
    step("splotparam2 mode 0 with the plot open", "\n", [] { splotparam2(0); });
    step("plinit on an open plot", "\n", [] { plinit("vok.ps", 2); });
    step("newpage 0: a new page", "\n", [] { newpage(); });
    step("newpage: out of range, then 2: append", "5\n\n2\n", [] { newpage(); });
    step("newpage 1: close and open a new plot", "1\n\n\n\n", [] { newpage(); });
    step("plend, twice", "\n\n", [] {
        plend();
        plend();
    });
    step("plinit mode 3: no window name", "\n", [] { plinit("vok.ps", 3); });
    step("plot closed at exit", "", [] { plot_close_at_exit(); });
}

TEST_F(PlotMenus, EverySettingsMenuAtOutputLevel2) {
    run_all();
    // The same answers with output level 2 off: the bodies printed only at
    // that level go, the questions stay.
    fresh_plot();
    iocom.lwito(2) = false;
    transcript_ += "##### output level 2 off\n";
    run_all();
    test::expect_golden(transcript_, "tests/plot/golden/menus_transcript.txt");
}

}  // namespace
}  // namespace vok
