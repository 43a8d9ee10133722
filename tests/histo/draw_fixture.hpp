// Fixture of the histogram drawing tests: the histogram fixture drawing on a
// recording device, one user unit per page centimetre, 10 pixels per cm.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "histo/histo_fixture.hpp"
#include "plot/blocks.hpp"
#include "plot/recording.hpp"
#include "plot/transform.hpp"

namespace vok::test {

class HistoDrawTest : public HistoTest {
  protected:
    void SetUp() override {
        HistoTest::SetUp();
        windevsize.pagesetup = 0;
        windevsize.wintop = 0;
        windevsize.winbottom = 297;  // 10 pixels per cm
        scm2de();
        plot_set_device(&dev);
        float x0 = 0, y0 = 0, xx = 1, xy = 0, yx = 0, yy = 1;
        sus2cm1(x0, y0, xx, xy, yx, yy, 1);
        plt2blk.ifillstyle = 1;
        out();
        dev.clear();
    }
    void TearDown() override {
        plot_reset();
        HistoTest::TearDown();
    }
    // The geometry recorded since the last call: path and paint lines only.
    std::string shapes() {
        std::string r;
        std::istringstream in(dev.trace());
        for (std::string l; std::getline(in, l);)
            if (l.rfind("move", 0) == 0 || l.rfind("line ", 0) == 0 || l == "close_path" || l == "fill" ||
                l == "stroke")
                r += l + "\n";
        dev.clear();
        return r;
    }
    // The recording of a path through points given in user units.
    static std::string path(const std::vector<std::pair<float, float>>& p, bool closed = false) {
        std::string r;
        char buf[64];
        for (std::size_t i = 0; i < p.size(); ++i) {
            std::snprintf(buf, sizeof buf, "%s %.2f %.2f\n", i == 0 ? "move" : "line",
                          static_cast<double>(p[i].first * 10), static_cast<double>(p[i].second * 10));
            r += buf;
        }
        if (closed) r += "close_path\n";
        return r;
    }
    static std::string polyline(const std::vector<std::pair<float, float>>& p) { return path(p) + "stroke\n"; }
    static std::string polygon(const std::vector<std::pair<float, float>>& p) {
        return path(p, true) + "fill\n" + path(p, true) + "stroke\n";
    }
    RecordingDevice dev;
};

}  // namespace vok::test
