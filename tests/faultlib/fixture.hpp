// Fault library tests: captured console, boxes that do not wait, angle
// constants at their start-up values; helpers in degrees.
#pragma once

#include <cmath>
#include <string>

#include "math/angles.hpp"
#include "support/console_fixture.hpp"

namespace vok::test {

class FaultlibTest : public ConsoleTest {
  protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        iocom.lpause = false;
        anglerad = Anglerad{};
    }
    bool has(const std::string& o, const std::string& line) { return o.find(line) != std::string::npos; }
};

// Difference of two angles in degrees, reduced into [-180, 180].
inline double ang_diff(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    return d;
}

}  // namespace vok::test
