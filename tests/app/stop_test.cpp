#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "console/stop.hpp"
#include "faults/fsrangene.hpp"
#include "faults/fswrite.hpp"
#include "support/program_fixture.hpp"

namespace vok {
namespace {

using test::ProgramTest;

class StopTest : public ProgramTest {};

// An error stop while the fault output file is open: status 1, and the
// orderly exit leaves the file closed with every written line in it.
TEST_F(StopTest, ErrorStopWithTheOutputFileOpenKeepsItsData) {
    const std::string path = std::string(std::getenv("TEST_TMPDIR")) + "stop_open.txt";
    std::remove(path.c_str());
    iocom.lpause = false;
    // 120: five faults; 101: layout 2 to the file, keep it open; the stop
    // then comes at the next question, as an error stop would.
    keyboard("10\n5\n100\n99\n");
    fsrangene(0);
    keyboard("2\n0\n" + path + "\nn\n");
    int status = -1;
    try {
        fswrite0(0);
    } catch (const RunStop& s) {  // the keyboard ended: the command was left at its menu
        status = s.status;
    }
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(fswrite_output_open());
    try {
        stop_run(1, false);
    } catch (const RunStop& s) {
        status = s.status;
    }
    EXPECT_EQ(status, 1);
    run_orderly_exit();
    EXPECT_FALSE(fswrite_output_open());
    EXPECT_FALSE(unit_is_open(kUnitFsOut));
    std::ifstream f(path);
    std::stringstream text;
    text << f.rdbuf();
    int lines = 0;
    for (char c : text.str()) lines += c == '\n';
    EXPECT_EQ(lines, 2 + 5);  // title, column names, five data
}

}  // namespace
}  // namespace vok
