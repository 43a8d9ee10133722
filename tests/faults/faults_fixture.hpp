// Shared set-up of the fault-slip set tests: captured console, boxes that do
// not pause, the fault blocks with their type table filled, and a scratch
// directory for written files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "faults/blocks.hpp"
#include "faults/fstype.hpp"
#include "support/console_fixture.hpp"

namespace vok::test {

class FaultsTest : public ConsoleTest {
  protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        iocom.lpause = false;
        faults_reset();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::path(::testing::TempDir()) /
               (std::string("vok_") + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        out();
    }
    void TearDown() override {
        ConsoleTest::TearDown();
        std::filesystem::remove_all(dir_);
    }
    // Sets the type of the fault set (emptying it) and returns its id.
    static int set_type(int id) {
        fstype(id, 1);
        return id;
    }
    // A path in the scratch directory.
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

  private:
    std::filesystem::path dir_;
};

inline std::string read_file(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

inline std::string fixture(const std::string& name) {
    return read_file(std::string(VOK_FIXTURES) + "/faults/" + name);
}

inline bool has(const std::string& hay, const std::string& needle) {
    return hay.find(needle) != std::string::npos;
}

}  // namespace vok::test
