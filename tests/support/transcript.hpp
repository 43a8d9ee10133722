// Menu transcripts: routines visited one after the other, the console
// output of each joined under a title line, and compared with a golden file
// (golden.hpp).  Plots that the menus open are drawn on recording devices in
// a working folder of their own.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "console/blocks.hpp"
#include "console/stop.hpp"
#include "plot/blocks.hpp"
#include "plot/page.hpp"
#include "plot/plot_dir.hpp"
#include "plot/recording.hpp"

namespace vok::test {

// One visit: run (after the caller gave the keyboard its answers), then what
// it printed (printed() takes the console output) under the title line.  A
// run that uses up the keyboard's answers fails the test.
inline void visit_into(std::string& transcript, const std::string& title, const std::function<void()>& run,
                       const std::function<std::string()>& printed) {
    transcript += "######## " + title + "\n";
    try {
        run();
    } catch (const RunStop&) {
        ADD_FAILURE() << title << ": the keyboard ran out";
    }
    transcript += printed();
}

// While it lives, a plot opened from a menu draws on a recording device, in
// a fresh working folder; its end resets the plot state and goes back.
class RecordingPlots {
  public:
    explicit RecordingPlots(const std::string& name) : dir_(name) {
        plot_device_maker([] { return std::make_unique<RecordingDevice>(); });
    }
    ~RecordingPlots() {
        page_reset();
        plot_device_maker(nullptr);
        plot_reset();
        iocom.lplotop = false;
    }
    RecordingPlots(const RecordingPlots&) = delete;
    RecordingPlots& operator=(const RecordingPlots&) = delete;

  private:
    PlotDir dir_;
};

}  // namespace vok::test
