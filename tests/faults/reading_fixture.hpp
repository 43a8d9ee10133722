// Shared set-up of the fault-slip set tests: scripted keyboard, captured
// console, boxes that do not pause, the angle constants and the empty set of
// start-up (type 0).
#pragma once

#include "faults/blocks.hpp"
#include "faults/fstype.hpp"
#include "math/angles.hpp"
#include "support/console_fixture.hpp"

namespace vok::test {

class FaultSetTest : public ConsoleTest {
  protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        iocom.lpause = false;
        anglerad = Anglerad{};
        fsblk1 = Fsblk1{};
        fsblk2 = Fsblk2{};
        int id = 0;
        fstype(id, 5);
        out();
    }
    static int current_id() { return fsblk1.idtypfs(fsblk1.itypfs); }
};

}  // namespace vok::test
