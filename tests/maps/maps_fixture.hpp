// Test fixture for the maps library: a scripted console and the map blocks
// after the start-up call of the projection set-up.
#pragma once

#include <cmath>
#include <numbers>

#include "maps/ellipsoid.hpp"
#include "maps/projection.hpp"
#include "maps/setup.hpp"
#include "math/angles.hpp"
#include "support/console_fixture.hpp"

namespace vok::test {

class MapsTest : public ConsoleTest {
  protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        iocom.lpause = false;
        maps_reset();
        out();
    }
};

inline double degr(double a) {
    return a * std::numbers::pi / 180;
}

// One point through the current projection.
inline void project(double lon_deg, double lat_deg, float& x, float& y) {
    const float lon = static_cast<float>(degr(lon_deg)), lat = static_cast<float>(degr(lat_deg));
    projlln(&x, &y, &lon, &lat, 1);
}

}  // namespace vok::test
