// Test fixture for console dialogs: scripted keyboard, captured console.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "console/boxes.hpp"
#include "console/units.hpp"

namespace vok::test {

class ConsoleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        units_reset();
        iocom = Iocom{};
        units_capture(true);
    }
    void TearDown() override { units_reset(); }
    // What the keyboard will answer, one line per answer.
    void keyboard(std::string text) { units_script(kUnitKeyboard, std::move(text)); }
    // Console output since the last call.
    std::string out() { return units_take_output(); }
    // Answers read from a command file (unit 15), with output level 2 off as
    // a running command file leaves it.
    static void command_file(std::string answers) {
        units_script(kUnitCommandFile, std::move(answers));
        iocom.lunin = kUnitCommandFile;
        iocom.lcomfop = true;
        iocom.lwito(2) = false;
    }
};

// Number of times needle occurs in hay.
inline int count(const std::string& hay, const std::string& needle) {
    int n = 0;
    for (std::size_t p = hay.find(needle); p != std::string::npos; p = hay.find(needle, p + needle.size())) ++n;
    return n;
}

}  // namespace vok::test
