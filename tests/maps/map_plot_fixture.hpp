// Map drawing tests: the map blocks after start-up on a recording device,
// the map subplot with 5 cm per map unit around the page centre, black and
// white (no colour lines in the trace), polygons filled as after a plot
// opening.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "axes/axes_fixture.hpp"
#include "maps/projection.hpp"
#include "maps/setup.hpp"
#include "plot/attributes.hpp"
#include "plot/transform.hpp"

namespace vok::test {

class MapPlotTest : public PlotTest {
  protected:
    void SetUp() override {
        PlotTest::SetUp();
        iocom.lpause = false;
        maps_reset();
        plt2blk.icolorplot = 0;
        int fill = 1;
        sfillstyle(fill, 1);
        float h = 0.3f;
        int j = -1;
        stextsize(h, 1);
        stextalign(j, 1);
        float x0 = 10.5f, y0 = 14.85f, xx = 5, xy = 0, yx = 0, yy = 5;
        sus2cm1(x0, y0, xx, xy, yx, yy, 1);
        trace();
        out();
    }
    // Device position of a map point (user units).
    static Pt dev_of(float x, float y) {
        float xd = 0, yd = 0;
        us2de(&xd, &yd, &x, &y, 1);
        return {xd, yd};
    }
    // Device position of a longitude and latitude in degrees.
    static Pt dev_ll(double lon, double lat) {
        const float lo = static_cast<float>(lon * M_PI / 180), la = static_cast<float>(lat * M_PI / 180);
        float x = 0, y = 0;
        projlln(&x, &y, &lo, &la, 1);
        return dev_of(x, y);
    }
    static bool near(const Pt& a, const Pt& b, float tol = 0.02f) {
        return std::fabs(a.first - b.first) <= tol && std::fabs(a.second - b.second) <= tol;
    }
};

inline std::string fixture(const std::string& name) {
    return std::string(VOK_FIXTURES) + "/maps/" + name;
}

// Polylines of at least two distinct points.
inline std::vector<Poly> drawn(const std::string& trace) {
    std::vector<Poly> out;
    for (auto& p : polylines(trace))
        if (p.size() >= 2) out.push_back(p);
    return out;
}

}  // namespace vok::test
