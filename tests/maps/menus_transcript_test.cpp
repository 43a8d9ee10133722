// The transcript of every settings routine and menu of the maps library at
// output level 2: each entered in a menu-showing mode, each of its items
// chosen once with the default answers, then left with 99; the projection
// menu once per projection so that its parameter dialogs run; the location
// map (main menu 310) with an empty data set and with located faults and
// tensors.  The whole console output is compared with a golden file: what a
// menu prints must not change when its code does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "console/stop.hpp"
#include "faults/blocks.hpp"
#include "faults/fsread.hpp"
#include "faults/fstype.hpp"
#include "maps/ellipsoid.hpp"
#include "maps/locmap.hpp"
#include "maps/overlays.hpp"
#include "maps/projection.hpp"
#include "maps/setup.hpp"
#include "plot/blocks.hpp"
#include "plot/lifecycle.hpp"
#include "plot/page.hpp"
#include "plot/recording.hpp"
#include "plot_dir.hpp"
#include "support/console_fixture.hpp"
#include "support/golden.hpp"
#include "tensordisplay/shsv.hpp"
#include "tensors/blocks.hpp"
#include "tensors/sttread.hpp"
#include "tensors/stttype.hpp"

namespace vok {
namespace {

// A one-value dialog: its item with the default answer, then 99.
const std::string kOne = "1\n\n99\n";
// The origin and oblique-centre dialogs: both items, then 99.
const std::string kTwo = "1\n\n2\n\n99\n";

class MapsTranscriptTest : public test::ConsoleTest {
  protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        iocom.lpause = false;
        iocom.lwito(2) = true;
        page_reset();
        plot_reset();
        fsblk1 = Fsblk1{};
        fsblk2 = Fsblk2{};
        sttblk1 = Sttblk1{};
        sttblk2 = Sttblk2{};
        int id = 0;
        fstype(id, 5);
        stttype(id, 5);
        sttread0(5);
        plot_device_maker([] { return std::make_unique<RecordingDevice>(false); });
        out();
    }
    void TearDown() override {
        page_reset();
        plot_reset();
        plot_device_maker(nullptr);
        ConsoleTest::TearDown();
    }
    // One section of the transcript: a title line, then what the call printed.
    template <class F>
    void section(const std::string& title, const std::string& answers, F call) {
        keyboard(answers);
        text_ += "######## " + title + "\n";
        try {
            call();
        } catch (const RunStop&) {
            ADD_FAILURE() << title << ": the answers ran out\n" << out();
            throw;
        }
        text_ += out();
    }
    // The Northridge mechanisms and stress tensors, read under short names
    // from the working directory (the names show in the status blocks).
    void read_located_data() {
        namespace fs = std::filesystem;
        const fs::path src(VOK_FIXTURES);
        fs::copy_file(src / "faults" / "northridge_1994_hash.txt", "northridge_1994_hash.txt");
        fs::copy_file(src / "maps" / "northridge_stress.txt", "northridge_stress.txt");
        fs::copy_file(src / "maps" / "santa_monica_coast.txt", "santa_monica_coast.txt");
        keyboard("100\n313\n99\n6\n1000\nnorthridge_1994_hash.txt\n99\n");
        fsread0(0);
        keyboard("100\n202\n99\n1000\nnorthridge_stress.txt\n\n\n\n99\n");
        sttread0(0);
        keyboard("100\n99\n");
        stt2shv(0);
        out();
    }
    std::string text_;
    test::PlotDir dir_{"maps-transcript"};
};

TEST_F(MapsTranscriptTest, EverySettingsMenu) {
    section("maps_reset", "", [] { maps_reset(); });

    // The projection menu, once per projection (the default one last), each
    // with its dialogs: ellipsoid, parameters, oblique centre, origin.
    for (int k = 1; k <= kNumProjections; ++k) {
        const int number = k < kDefaultProjection ? k : (k == kNumProjections ? kDefaultProjection : k + 1);
        const ProjRow* r = proj_row(number);
        ASSERT_NE(r, nullptr);
        std::string a = (k == 1 ? "26\n" : "") + std::to_string(number) + "\n99\n";
        if (r->ellipsoidal) a += "99\n";
        for (unsigned bit : {kAskLong1, kAskLong2, kAskLat1, kAskLat2, kAskAngle})
            if (r->dialogs & bit) a += kOne;
        // The perspective refuses an angle of view of 180 degrees: asked
        // again, it gets 60.
        if (r->setup == spers2) a += "1\n60\n99\n";
        if (r->dialogs & kAskOblique) a += kTwo;
        a += kTwo;
        section("sprojll2 " + std::to_string(number), a, [] {
            int n = 0;
            sprojll2(n, 2);
        });
    }
    section("sprojll2 bad caller number", "99\n" + kTwo, [] {
        int n = 30;
        sprojll2(n, 0);
    });

    // The ellipsoids: each chosen, an unknown answer, the first again, 99;
    // a bad caller number; a kept number of 0.
    section("sellipsoid", "1\n2\n3\n4\n5\n6\n7\n8\n9\n0\n1\n99\n", [] {
        int i = 0;
        sellipsoid(i, 2);
    });
    section("sellipsoid bad caller number", "", [] {
        int i = 12;
        sellipsoid(i, 1);
    });
    section("sellipsoid none kept", "1\n", [] {
        iellips = 0;
        int i = 0;
        sellipsoid(i, 3);
    });

    section("slong1", kOne, [] {
        float v = 0;
        slong1(v, 2);
    });
    section("slong2", kOne, [] {
        float v = 0;
        slong2(v, 2);
    });
    section("slat1", kOne, [] {
        float v = 0;
        slat1(v, 2);
    });
    section("slat2", kOne, [] {
        float v = 0;
        slat2(v, 2);
    });
    section("sangle1", kOne, [] {
        float v = 0;
        sangle1(v, 2);
    });
    section("sangle1 refused zero", "1\n0\n\n99\n", [] {
        float v = 0;
        sangle1(v, 2);
    });
    section("sllorig", kTwo, [] {
        float lon = 0, lat = 0;
        sllorig(lon, lat, 2);
    });
    section("soblique", kTwo, [] {
        float lon = 0, lat = 0;
        soblique(lon, lat, 2);
    });

    // The line files: the settings, an answer without an item, each kind
    // of file with no name (nothing opens), 99; with and without a window.
    const std::string lines = "10\n\n11\n\n50\n1\n\n2\n\n3\n\n4\n\n5\n\n6\n\n99\n";
    section("contours1 window", lines, [] { contours1(-10.0f, 20.0f, 30.0f, 50.0f, 0); });
    section("contours1 clipping off", "10\nn\n99\n", [] { contours1(0.0f, 0.0f, 0.0f, 0.0f, 0); });
    section("contours1 clipping on again", "10\ny\n11\n0\n99\n", [] { contours1(170.0f, -170.0f, -5.0f, 5.0f, 0); });

    // The grids: every item, a refused increment, 99.
    section("sllgrid2",
            "10\n-80 80 10\n11\n\n12\n\n13\n\n20\n-80 80 10\n21\n\n22\n\n23\n\n6\n\n7\n\n8\n\n9\n\n13\n0\n\n99\n", [] {
                float a[7] = {};
                int b[3] = {};
                sllgrid2(a[0], a[1], a[2], a[3], a[4], a[5], b[0], a[6], b[1], b[2], 2);
            });
    section("sllgrid2 tick warning", "99\n", [] {
        float la1 = -10, la2 = 10, lo1 = -20, lo2 = 20, d1 = 5, d2 = 5, t = 1;
        int ng = 3, nt = 4, ty = 2;
        sllgrid2(la1, la2, lo1, lo2, d1, d2, ng, t, nt, ty, 0);
    });
    section("sllgrid2 defaults", "", [] {
        float a[7] = {};
        int b[3] = {};
        sllgrid2(a[0], a[1], a[2], a[3], a[4], a[5], b[0], a[6], b[1], b[2], 5);
    });
    section("sxygrid",
            "10\n-10 10 1\n11\n\n12\n\n13\n\n20\n-10 10 1\n21\n\n22\n\n23\n\n6\n\n7\n\n8\n\n9\n\n23\n-1\n\n99\n", [] {
                float a[7] = {};
                int b[3] = {};
                sxygrid(a[0], a[1], a[2], a[3], a[4], a[5], b[0], a[6], b[1], b[2], 2);
            });

    // The map points: every settings item, a file without a name, 99.
    section("mappoint", "13\n\n14\n\n51\n\n52\n\n53\n\n54\n\n10\n\n20\n\n200\n\n7\n99\n", [] {
        bool lproj = true;
        mappoint(lproj, 0);
    });

    // The map symbols.
    section("smapfs", "10\n\n20\n\n30\n\n40\n\n50\n\n99\n", [] {
        float s = 0;
        int a = 0, b = 0, c = 0, d = 0;
        smapfs(s, a, b, c, d, 2);
    });
    section("smapfs bad caller values", "99\n", [] {
        float s = -1;
        int a = 3, b = 5, c = -1, d = 2;
        smapfs(s, a, b, c, d, 0);
    });
    section("smapsh2", "10\n\n20\n\n30\n\n40\n\n99\n", [] {
        float s1 = 0, s2 = 0;
        int a = 0, b = 0;
        smapsh2(s1, s2, a, b, 2);
    });
    section("smapsh2 bad caller values", "99\n", [] {
        float s1 = 0, s2 = -2;
        int a = 1, b = 7;
        smapsh2(s1, s2, a, b, 0);
    });
    section("smapfs smapsh2 defaults", "", [] {
        float s1 = 0, s2 = 0;
        int a = 0, b = 0, c = 0, d = 0;
        smapfs(s1, a, b, c, d, 5);
        smapsh2(s1, s2, a, b, 5);
    });

    // The location map without data: the entry boxes, hidden items typed
    // anyway, an unknown answer, 99.
    section("fsxsttmap empty sets", "101\n201\n777\n99\n", [] { fsxsttmap(0); });

    // With located faults and tensors: every settings item, once with the
    // projection off (the x-y grid) and once with it on.
    read_located_data();
    mapset.inpmap = 2;
    const std::string tensors = "201\n\n202\n\n203\n99\n204\n99\n210\n\n251\n\n252\n\n";
    section("fsxsttmap",
            "10\n\n13\n\n53\n99\n14\n99\n" + kTwo + "15\n99\n51\n\n52\n\n54\n\n101\n\n102\n\n103\n99\n" +
                "104\n99\n105\n\n151\n\n152\n\n153\n\n" + tensors + "99\n",
            [] { fsxsttmap(0); });
    section("fsxsttmap projected", "13\ny\n53\n99\n13\nn\n99\n", [] { fsxsttmap(0); });

    // A map run on an opened plot: projected, with a coastline, a map point
    // and every symbol, then the plot closed.
    section("fsxsttmap run",
            "13\ny\n51\ny\n52\ny\n152\ny\n153\ny\n251\ny\n30\n\nmap\n1000\n\n5\nsanta_monica_coast."
            "txt\n99\n100\n99\n20\n\n99\n",
            [] { fsxsttmap(0); });

    test::expect_golden(text_, "tests/maps/golden/menus_transcript.txt");
}

}  // namespace
}  // namespace vok
