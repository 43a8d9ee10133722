// Fixture of the stereonet tests: scripted console, blocks at their start-up values.
#pragma once

#include <cmath>

#include "stereo/blocks.hpp"
#include "support/console_fixture.hpp"

namespace vok::test {

class StereoTest : public ConsoleTest {
  protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        iocom.lpause = false;
        stereo_reset();
    }
};

inline float d2r(double d) {
    return static_cast<float>(d * 3.14159265358979323846 / 180.0);
}
inline double sind(double d) {
    return std::sin(d * 3.14159265358979323846 / 180.0);
}
inline double tand(double d) {
    return std::tan(d * 3.14159265358979323846 / 180.0);
}

}  // namespace vok::test
