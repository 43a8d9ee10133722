// Shared set-up of the column-file reader tests: a scripted keyboard and
// captured console, boxes that do not pause, the reader's block at its
// start-up state, and a file unit that reads a given text.
#pragma once

#include <string>

#include "colfile/colfile.hpp"
#include "support/console_fixture.hpp"

namespace vok::test {

inline constexpr int kUnit = 12;

class ColfileTest : public ConsoleTest {
  protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        iocom.lpause = false;
        readrealsetup = Readrealsetup{};
    }
    // Unit 12 reads text as an open file.
    void file(std::string text) { units_script(kUnit, std::move(text)); }
};

// Path of a fixture file of the reader.
inline std::string fixture(const std::string& name) {
    return std::string(VOK_FIXTURES) + "/colfile/" + name;
}

}  // namespace vok::test
