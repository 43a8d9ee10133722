// Axis library tests: a fresh catalogue and plot core on a recording device
// at 10 pixels per cm, subplot 1 with user units equal to page centimetres,
// black and white (no colour lines in the trace).
#pragma once

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "axes/blocks.hpp"
#include "plot/attributes.hpp"
#include "plot/draw.hpp"
#include "plot_fixture.hpp"

namespace vok::test {

using Pt = std::pair<float, float>;
using Poly = std::vector<Pt>;

struct Text {
    float x, y;
    std::string s;
};

// The polylines of a trace (device units), one per stroke.
inline std::vector<Poly> polylines(const std::string& trace) {
    std::vector<Poly> out;
    std::istringstream in(trace);
    std::string op;
    Poly cur;
    for (std::string line; std::getline(in, line);) {
        std::istringstream l(line);
        l >> op;
        float x = 0, y = 0;
        if (op == "move") {
            l >> x >> y;
            cur = {{x, y}};
        } else if (op == "line") {
            l >> x >> y;
            cur.emplace_back(x, y);
        } else if (op == "stroke") {
            out.push_back(cur);
            cur.clear();
        }
    }
    return out;
}

inline std::vector<Text> texts(const std::string& trace) {
    std::vector<Text> out;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("text ", 0) != 0) continue;
        std::istringstream l(line.substr(5));
        Text t{};
        float a = 0;
        l >> t.x >> t.y >> a;
        auto q = line.find('\'');
        t.s = line.substr(q + 1, line.size() - q - 2);
        out.push_back(t);
    }
    return out;
}

class AxesTest : public PlotTest {
  protected:
    void SetUp() override {
        PlotTest::SetUp();
        axes_reset();
        plt2blk.icolorplot = 0;
        float h = 0.3f, a = 0.0f;
        int j = -1;
        stextsize(h, 1);
        stextangle(a, 1);
        stextalign(j, 1);
        float x0 = 0, y0 = 0, xx = 1, xy = 0, yx = 0, yy = 1;
        sus2cm1(x0, y0, xx, xy, yx, yy, 1);
        trace();
        out();
    }
    void TearDown() override {
        axes_reset();
        PlotTest::TearDown();
    }
};

}  // namespace vok::test
