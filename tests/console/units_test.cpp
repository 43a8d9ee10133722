#include "console/units.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "console/answer.hpp"
#include "console/boxes.hpp"
#include "console/stop.hpp"
#include "support/console_fixture.hpp"

namespace vok {
namespace {

using test::ConsoleTest;
using UnitsTest = ConsoleTest;

TEST_F(UnitsTest, ReadsLinesWithoutTheirEnds) {
    std::string path = ::testing::TempDir() + "units_crlf.txt";
    {
        std::ofstream f(path, std::ios::binary);
        f << "one\r\ntwo\nthree";
    }
    ASSERT_TRUE(unit_open(20, path, OpenMode::read));
    std::string l;
    EXPECT_EQ(unit_read(20, l), Rd::ok);
    EXPECT_EQ(l, "one");
    EXPECT_EQ(unit_read(20, l), Rd::ok);
    EXPECT_EQ(unit_read(20, l), Rd::ok);
    EXPECT_EQ(l, "three");
    EXPECT_EQ(unit_read(20, l), Rd::eof);
    EXPECT_EQ(unit_lines_read(20), 3);
    EXPECT_TRUE(unit_rewind(20));
    EXPECT_EQ(unit_read(20, l), Rd::ok);
    EXPECT_EQ(l, "one");
    EXPECT_TRUE(unit_close(20));
}

TEST_F(UnitsTest, EndlessLineIsUnreadable) {
    // Regression: a device that never ends its line (chosen as a data file)
    // held the reader forever.
    ASSERT_TRUE(unit_open(22, "/dev/zero", OpenMode::read));
    std::string l;
    EXPECT_EQ(unit_read(22, l), Rd::bad);
    EXPECT_TRUE(unit_close(22));
}

TEST_F(UnitsTest, UnreadableLineCountsAsALineOfTheFile) {
    // Regression: a line too long to read was not counted, so error boxes
    // named the line before it.
    std::string path = ::testing::TempDir() + "units_long_line.txt";
    {
        std::ofstream f(path, std::ios::binary);
        f << "first\n" << std::string((1 << 20) + 10, 'x') << "\nlast\n";
    }
    ASSERT_TRUE(unit_open(23, path, OpenMode::read));
    std::string l;
    EXPECT_EQ(unit_read(23, l), Rd::ok);
    EXPECT_EQ(unit_read(23, l), Rd::bad);
    EXPECT_EQ(unit_lines_read(23), 2);
    EXPECT_EQ(unit_read(23, l), Rd::ok);  // the rest of the long line is not a line of its own
    EXPECT_EQ(l, "last");
    EXPECT_EQ(unit_read(23, l), Rd::eof);
    EXPECT_TRUE(unit_close(23));
}

TEST_F(UnitsTest, WriteErrorsAreReported) {
    EXPECT_FALSE(unit_open(21, "/nonexistent-dir/x.txt", OpenMode::write));
    ASSERT_TRUE(unit_open(21, "/dev/full", OpenMode::write));
    std::string big(70000, 'x');
    unit_write(21, big);
    EXPECT_FALSE(unit_flush(21));
    EXPECT_FALSE(unit_ok(21));
    EXPECT_FALSE(unit_close(21));
}

TEST_F(UnitsTest, EndOfCommandFileGivesTheKeyboardBack) {
    units_script(15, "7\n");
    iocom.lunin = 15;
    iocom.lcomfop = true;
    iocom.lwito(2) = false;
    keyboard("\n");  // the Return of the warning box
    std::string l;
    EXPECT_EQ(read_answer(l), Ans::ok);
    EXPECT_EQ(l, "7");
    EXPECT_EQ(read_answer(l), Ans::again);
    EXPECT_EQ(iocom.lunin, 5);
    EXPECT_FALSE(iocom.lcomfop);
    EXPECT_TRUE(iocom.lwito(2));
    EXPECT_NE(out().find("END OF COMMAND FILE"), std::string::npos);
}

TEST_F(UnitsTest, EndOfKeyboardEndsTheRunInOrder) {
    keyboard("");
    std::string l;
    try {
        read_answer(l);
        FAIL() << "no RunStop";
    } catch (const RunStop& s) {
        EXPECT_EQ(s.status, 0);
        EXPECT_TRUE(s.end_block);
    }
    EXPECT_EQ(read_answer_on(iocom.luneri, l), Ans::eof);
}

// After Ctrl-C no answer is read, from the keyboard or the command file: the
// run ends in order with status 130, once; a data file reads on.
TEST_F(UnitsTest, CtrlCEndsTheRunAtTheNextAnswer) {
    for (int unit : {kUnitKeyboard, kUnitCommandFile}) {
        units_script(unit, "1\n");
        note_interrupt();
        std::string l;
        try {
            (void)unit_read(unit, l);
            FAIL() << "no RunStop on unit " << unit;
        } catch (const RunStop& s) {
            EXPECT_EQ(s.status, kStatusInterrupted);
            EXPECT_TRUE(s.end_block);
        }
        EXPECT_EQ(unit_read(unit, l), Rd::ok);  // noted once
        EXPECT_EQ(l, "1");
    }
    units_script(30, "x\n");
    note_interrupt();
    std::string l;
    EXPECT_EQ(unit_read(30, l), Rd::ok);
    try {
        end_run_if_interrupted();
        FAIL() << "the interrupt was lost";
    } catch (const RunStop&) {
    }
}

}  // namespace
}  // namespace vok
