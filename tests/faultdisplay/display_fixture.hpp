// Fixture of the fault display tests: captured console, boxes that do not
// pause, every library the display reads at its start-up state, a fault set
// built from angles in degrees, and a recording plot device.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "axes/blocks.hpp"
#include "console/units.hpp"
#include "faultdisplay/blocks.hpp"
#include "faults/blocks.hpp"
#include "faults/fscomplete.hpp"
#include "faults/fstype.hpp"
#include "histo/blocks.hpp"
#include "plot/blocks.hpp"
#include "plot/layout.hpp"
#include "plot/page.hpp"
#include "plot/recording.hpp"
#include "stereo/blocks.hpp"
#include "support/console_fixture.hpp"

namespace vok::test {

// One datum: strike, dip, rake of plane 1 in degrees (plane 2 is computed
// for the two-plane types).
struct Fault {
    float strike, dip, rake;
};

// Page height of a recorded trace in device units: its opening line, or the
// default page set-up's height for a trace cleared after the opening.
inline float trace_height(const std::string& trace) {
    const auto at = trace.find("open ");
    if (at != 0) return 1112.0f;
    std::istringstream w(trace.substr(5, trace.find('\n') - 5));
    std::string stem;
    float width = 0, height = 0;
    w >> stem >> width >> height;
    return height;
}

class DisplayTest : public ConsoleTest {
  protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        iocom.lpause = false;
        {
            QuietConsole quiet;
            faults_reset();
            axes_reset();
            stereo_reset();
            histo_reset();
            plot_reset();
            page_reset();
            svokplot(5);
            faultdisplay_reset();
        }
        plot_device_maker([this] {
            auto d = std::make_unique<RecordingDevice>();
            device = d.get();
            return d;
        });
        out();
    }
    void TearDown() override {
        plot_device_maker(nullptr);
        page_reset();
        plot_reset();
        ConsoleTest::TearDown();
    }
    // Replaces the fault set by type id with the data given.
    static void set_data(int id, const std::vector<Fault>& data) {
        QuietConsole quiet;
        fstype(id, 1);
        if (id == 0) return;
        Fsblk1& b = fsblk1;
        b.nfs = static_cast<int>(data.size());
        for (int i = 1; i <= b.nfs; ++i) {
            const Fault& f = data[static_cast<std::size_t>(i - 1)];
            b.rfs(i, b.jfsacol(b.ivazi(1))) = f.strike;
            b.rfs(i, b.jfsacol(b.ivdip(1))) = f.dip;
            if (b.lfsflag(1)) b.rfs(i, b.jfsacol(b.ivrak(1))) = f.rake;
        }
        FsReadSwitches sw;
        sw.lonenp = b.nmultfs == 2;
        fs_complete(sw);
        fsblk2.titlefs = "Test set";
        fsblk2.filefs = "test.txt";
    }
    // The answers that open the plot: default page set-up, default window name.
    static std::string open_answers() { return "y\n\n"; }
    RecordingDevice* device = nullptr;
};

}  // namespace vok::test
