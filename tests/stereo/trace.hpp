// Reading a recorded device trace back as polylines and texts.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "plot/attributes.hpp"
#include "plot/plot_fixture.hpp"
#include "plot/transform.hpp"
#include "stereo/blocks.hpp"

namespace vok::test {

struct Pt {
    double x, y;
};
struct Trace {
    std::vector<std::vector<Pt>> lines;  // one per move
    std::vector<std::string> texts;      // the quoted strings of the text calls
    std::vector<Pt> text_at;             // their anchors as the device got them
    int colours = 0;                     // stroke colour changes
};

inline Trace parse_trace(const std::string& t) {
    Trace r;
    std::istringstream in(t);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream l(line);
        std::string op;
        l >> op;
        Pt p{};
        if (op == "move") {
            l >> p.x >> p.y;
            r.lines.push_back({p});
        } else if (op == "line" && !r.lines.empty()) {
            l >> p.x >> p.y;
            r.lines.back().push_back(p);
        } else if (op == "text") {
            double angle = 0;
            l >> p.x >> p.y >> angle;
            const auto a = line.find('\''), b = line.rfind('\'');
            r.texts.push_back(line.substr(a + 1, b - a - 1));
            r.text_at.push_back(p);
        } else if (op == "stroke_rgb") {
            ++r.colours;
        }
    }
    return r;
}

// A net drawn on the recording device: its centre at (50, 50) device units,
// 20 units per net unit (10 pixels per cm, 2 cm per user unit), y upwards.
class NetTraceTest : public PlotTest {
  protected:
    void SetUp() override {
        PlotTest::SetUp();
        iocom.lpause = false;
        stereo_reset();
        float x0 = 5, y0 = 5, xx = 2, xy = 0, yx = 0, yy = 2;
        sus2cm1(x0, y0, xx, xy, yx, yy, 1);
        float h = 0.5f;
        stextsize(h, 1);
        out();
        trace();
    }
    // Device point of a user point.
    static Pt dev(double x, double y) { return {50 + 20 * x, 50 + 20 * y}; }
};

}  // namespace vok::test
