// Set-up of the tests that read or derive fault-slip data: the shared fault
// set-up (faults_fixture.hpp) with the angle constants of start-up.
#pragma once

#include "faults/blocks.hpp"
#include "faults_fixture.hpp"
#include "math/angles.hpp"

namespace vok::test {

class FaultSetTest : public FaultsTest {
  protected:
    void SetUp() override {
        FaultsTest::SetUp();
        anglerad = Anglerad{};
    }
    static int current_id() { return fsblk1.idtypfs(fsblk1.itypfs); }
};

}  // namespace vok::test
