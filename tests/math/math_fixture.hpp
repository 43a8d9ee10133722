// Fixture for the math tests: captured console, boxes that do not pause,
// the math blocks at their start-up values.
#pragma once

#include "math/angles.hpp"
#include "math/coord.hpp"
#include "support/console_fixture.hpp"

namespace vok::test {

class MathTest : public ConsoleTest {
  protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        iocom.lpause = false;
        anglerad = Anglerad{};
        angleradi = Angleradi{};
        anglerads = Anglerads{};
        a2b = A2b{};
    }
};

inline bool has(const std::string& hay, const std::string& needle) {
    return hay.find(needle) != std::string::npos;
}

}  // namespace vok::test
