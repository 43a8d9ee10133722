// Fixture of the stereonet tests: scripted console, blocks at their start-up values.
#pragma once

#include <cmath>

#include "plot/attributes.hpp"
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

// The line, fill and text settings a plot opening gives (black lines and
// texts, grey fills, texts 0.5 cm high).
inline void plot_attributes() {
    float w = 0.02f, h = 0.5f;
    int line = 1, fill = 1, fillc = 8, align = -1, text = 1;
    slinewidth(w, 1);
    slinecolor(line, 1);
    sfillstyle(fill, 1);
    sfillcolor(fillc, 1);
    stextsize(h, 1);
    stextalign(align, 1);
    stextcolor(text, 1);
}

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
