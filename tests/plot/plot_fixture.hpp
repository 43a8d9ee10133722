// Plot test fixture: a fresh plot core drawing on a recording device, at
// 10 pixels per page centimetre, with subplot 1 current.
#pragma once

#include <string>
#include <vector>

#include "plot/blocks.hpp"
#include "plot/recording.hpp"
#include "plot/transform.hpp"
#include "support/console_fixture.hpp"

namespace vok::test {

class PlotTest : public ConsoleTest {
  protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        plot_reset();
        windevsize.pagesetup = 0;
        windevsize.wintop = 0;
        windevsize.winbottom = 297;  // 297 pixels for 29.7 cm
        scm2de();
        plot_set_device(&dev);
    }
    void TearDown() override {
        plot_reset();
        ConsoleTest::TearDown();
    }
    // The trace recorded since the last call.
    std::string trace() {
        std::string t = dev.trace();
        dev.clear();
        return t;
    }
    RecordingDevice dev;
};

}  // namespace vok::test
