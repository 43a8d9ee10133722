// Fault library tests: the math fixture (captured console, boxes that do not
// wait, angle constants at their start-up values) and angle differences.
#pragma once

#include <cmath>

#include "math/math_fixture.hpp"

namespace vok::test {

using FaultlibTest = MathTest;

// Difference of two angles in degrees, reduced into [-180, 180].
inline double ang_diff(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    return d;
}

}  // namespace vok::test
