// Test fixture that starts each test from a fresh program: every block of
// every library at its start-up value, as the main menu first finds them,
// with a scripted keyboard and a captured console (ConsoleTest).  For tests
// that link the main program's library (vok_app).
#pragma once

#include "app/shell.hpp"
#include "support/console_fixture.hpp"

namespace vok::test {

class ProgramTest : public ConsoleTest {
  protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        vok_reset();
        out();
    }
};

}  // namespace vok::test
