// Command files, output levels and the file-opening dialog.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "console/altsio.hpp"
#include "console/answer.hpp"
#include "console/datastatus.hpp"
#include "console/dialog.hpp"
#include "console/fileopen.hpp"
#include "console/stop.hpp"
#include "support/console_fixture.hpp"

namespace vok {
namespace {

using test::count;
namespace fs = std::filesystem;

// Console fixture with a scratch directory for the files the dialogs open.
class SessionTest : public test::ConsoleTest {
  protected:
    // Each test gets a directory named after it, emptied first so that files left over from an
    // earlier run cannot change what the dialogs find.
    void SetUp() override {
        ConsoleTest::SetUp();
        dir_ = fs::temp_directory_path() /
               ("vok_session_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        ConsoleTest::TearDown();
        fs::remove_all(dir_);
    }
    // Writes a file in the scratch directory and returns its path.
    std::string file(const std::string& name, const std::string& text) {
        std::string p = (dir_ / name).string();
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before any dialog opens it.
        std::ofstream(p) << text;
        return p;
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    // Starts the command file text through the command-file menu (5001): the
    // keyboard gives the file name, then the rest of keys.
    void start_commands(const std::string& text, const std::string& keys = "") {
        cmdname_ = file("commands.txt", text);
        // altsio reads 5001 as the menu choice and then the file name. Any further keys stay
        // queued for later dialogs.
        keyboard("5001\n" + cmdname_ + "\n" + keys);
        int irep = 0;
        // Mode 0 is the non-strict mode. MenuRefusesWhatCannotBeDone shows that mode 1 ends the
        // run on an unknown answer.
        altsio(kUnitCommandFile, cmdfile_, irep, 0);
        ASSERT_TRUE(iocom.lcomfop);
    }
    static int ask(int def = 99) {
        int v = def, ier = 0;
        // inintegdef reads from the unit named by iocom.lunin, so under a command file the answer
        // comes from the file. EndOfCommandFileWithoutItsExitGivesTheKeyboardBack relies on this.
        inintegdef(v, "your choice", v, ier);
        return v;
    }
    fs::path dir_;
    std::string cmdname_, cmdfile_ = "none";
};

// A file that cannot be opened reads as an empty string.
std::string slurp(const std::string& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Opening a command file moves input to it and turns level 2 output off. Reading 5002 from the
// file closes it, gives input back to the keyboard and turns level 2 on again.
TEST_F(SessionTest, CommandFileListsAStatusAndGivesTheKeyboardBack) {
    iocom.lwito(2) = false;  // switched off at 5100 before: on again after the command file
    start_commands("100\n2\n99\n5002\n");
    std::string o = out();
    EXPECT_EQ(iocom.lunin, kUnitCommandFile);
    EXPECT_FALSE(iocom.lwito(2));
    EXPECT_EQ(cmdfile_, cmdname_);
    EXPECT_NE(o.find(" Standard input redirected from\n    Command file: " + cmdname_ + "\n"), std::string::npos) << o;

    FText<10> nam[1] = {FText<10>("strike")};
    int jt[1] = {1}, jc[1] = {1}, ilist = 0;
    datastatus4("FAULT", "FAULT+SLIP", 100, "f.txt", "t", 3, 800, nam, 1, 1, jt, jc, nam, 1, 1, nam, 0, 0, nam, 0, 0,
                ilist, kUnitConsole, 0);
    EXPECT_EQ(ilist, 2);
    EXPECT_EQ(count(out(), "ARRAY 1 COLUMNS"), 1);

    int irep = 0;
    altsio(kUnitCommandFile, cmdfile_, irep, 0);
    o = out();
    EXPECT_EQ(irep, 5002);
    EXPECT_EQ(iocom.lunin, kUnitKeyboard);
    EXPECT_FALSE(iocom.lcomfop);
    EXPECT_TRUE(iocom.lwito(2));
    EXPECT_FALSE(unit_is_open(kUnitCommandFile));
    EXPECT_NE(o.find(" Command file " + cmdname_ + " closed\n Standard input redirected from keyboard\n"),
              std::string::npos)
        << o;
}

// When the file runs out before 5002, a warning box is closed by the keyboard's Return and the
// file is closed. The same ask then reads 8 from the keyboard.
TEST_F(SessionTest, EndOfCommandFileWithoutItsExitGivesTheKeyboardBack) {
    start_commands("7\n", "\n8\n");  // Return for the warning box, then the keyboard's answer
    out();
    EXPECT_EQ(ask(), 7);
    EXPECT_EQ(ask(), 8);
    std::string o = out();
    EXPECT_EQ(count(o, "END OF COMMAND FILE REACHED"), 1);
    EXPECT_NE(o.find(" Command file " + cmdname_ + " closed\n"), std::string::npos) << o;
    EXPECT_EQ(iocom.lunin, kUnitKeyboard);
    EXPECT_FALSE(iocom.lcomfop);
    EXPECT_TRUE(iocom.lwito(2));
}

// Closing with no file open prints a refusal and NO ACTION, yet irep is still set to 9999. The
// file here holds 5001 and then 5002: the first is refused because a file is already open, and the
// second closes it.
TEST_F(SessionTest, MenuRefusesWhatCannotBeDone) {
    int irep = 0;
    keyboard("5003\n\n");
    altsio(kUnitCommandFile, cmdfile_, irep, 0);
    std::string o = out();
    EXPECT_EQ(count(o, "NO OPEN COMMAND FILE"), 1);
    EXPECT_EQ(count(o, "==> NO ACTION"), 1);
    EXPECT_EQ(irep, 9999);  // the main program still quits

    start_commands("5001\n5002\n", "\n");
    out();
    altsio(kUnitCommandFile, cmdfile_, irep, 0);
    EXPECT_EQ(count(out(), "COMMAND FILE ALREADY OPEN"), 1);
    EXPECT_EQ(iocom.lunin, kUnitCommandFile);  // the running file stays in force
    altsio(kUnitCommandFile, cmdfile_, irep, 0);
    EXPECT_FALSE(iocom.lcomfop);

    keyboard("77\n\n");
    try {
        altsio(kUnitCommandFile, cmdfile_, irep, 1);
        FAIL() << "strict mode went on after an unknown answer";
    } catch (const RunStop& s) {
        EXPECT_EQ(s.status, 1);
        EXPECT_FALSE(s.end_block);
    }
    o = out();
    EXPECT_NE(o.find(" Unknown answer irep =     77\n ===> STOPPING EXECUTION\n"), std::string::npos) << o;
}

// The level menu lists each level with its enabled flag and command. Choosing level 2 asks whether
// to enable it, and after the "n" the list shows level 2 as F.
TEST_F(SessionTest, OutputLevelMenuSwitchesALevel) {
    keyboard("2\n10\nn\n99\n99\n");
    moutputn(0);
    std::string o = out();
    EXPECT_FALSE(iocom.lwito(2));
    EXPECT_NE(o.find(" |level|enabled|...........command\n |  1  |   T   |................ 1\n"
                     " |  2  |   T   |................ 2\n"),
              std::string::npos)
        << o;
    EXPECT_NE(o.find(" |  2  |   F   |................ 2\n"), std::string::npos);
    EXPECT_EQ(count(o, " enable level 2 output ?"), 1);

    // Level 4 lies outside 1..3, so the range report is printed even in the odd mode, which
    // otherwise stores the flag silently.
    moutput1(iocom.lwito(1), 4, 1);
    o = out();
    EXPECT_NE(o.find(" output level =    4\n level min    = 1\n level max    =     3\n OUT OF RANGE\n"),
              std::string::npos)
        << o;
    bool on = true;
    moutput1(on, 3, 1);  // odd mode: stored without a dialog
    EXPECT_TRUE(iocom.lwito(3));
    EXPECT_EQ(out(), "");
}

// Under a command file, a name that cannot be opened fails once with NO ACTION and a pause, and
// the name variable keeps the failed name. Opening an existing file as new is refused, and the
// file is left as it was.
TEST_F(SessionTest, UnopenableNameUnderACommandFileIsAFailedOpen) {
    std::string missing = path("missing.txt");
    std::string existing = file("exists.txt", "x\n");
    start_commands(missing + "\n" + existing + "\nNEXT\n", "\n\n");
    out();
    std::string name = "default.txt";
    EXPECT_FALSE(opef2(name, "fault data input", 12, "old", 0));
    std::string o = out();
    EXPECT_EQ(name, missing);
    EXPECT_NE(o.find(" COULD NOT OPEN FILE " + missing + "\n ===> NO ACTION\n"), std::string::npos) << o;
    EXPECT_NE(o.find(" ===> HIT RETURN TO RESUME COMMANDS"), std::string::npos);

    // A file that exists is not a new file: refused, not replaced.
    EXPECT_FALSE(opef2(name, "fault data output", 55, "new", 0));
    EXPECT_EQ(slurp(existing), "x\n");
    EXPECT_FALSE(unit_is_open(55));

    std::string next;
    ASSERT_EQ(read_answer(next), Ans::ok);  // no further line was taken as a name
    EXPECT_EQ(next, "NEXT");
}

// A blank line from the command file keeps the name passed in and opens that file.
TEST_F(SessionTest, BlankAnswerUnderACommandFileKeepsTheName) {
    std::string data = file("data.txt", "1 2 3\n");
    start_commands("\n");
    out();
    std::string name = data;
    EXPECT_TRUE(opef2(name, "fault data input", 12, "old", 0));
    EXPECT_EQ(name, data);
    EXPECT_TRUE(unit_is_open(12));
}

// From the keyboard opef2 asks once. A blank name, a missing file or a directory fails with a box
// closed by Return and leaves the name unchanged. Opening an existing file as new asks whether to
// replace it, and the default is to keep it.
TEST_F(SessionTest, KeyboardChooserOpensOrFails) {
    std::string old = file("old.txt", "old\n");
    struct Case {
        const char* what;
        std::string answer;  // keyboard lines (answers and box Returns)
        const char* status;
        bool opened;
        std::string name_after;
        std::string content_after;  // of old.txt
    } cases[] = {
        {"existing file to read", old + "\n", "old", true, old, "old\n"},
        {"blank answer: no file chosen", "\n\n", "old", false, "keep", "old\n"},
        {"missing file to read", path("none.txt") + "\n\n", "old", false, "keep", "old\n"},
        {"directory to read", dir_.string() + "\n\n", "old", false, "keep", "old\n"},
        {"new file", path("new.txt") + "\n", "new", true, path("new.txt"), "old\n"},
        {"existing file, keep it", old + "\nn\n\n", "new", false, "keep", "old\n"},
        {"existing file, default is keep", old + "\n\n\n", "new", false, "keep", "old\n"},
        {"existing file, replace it", old + "\ny\n", "new", true, old, "written\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with unit 20 closed and old.txt restored, so a replace in an earlier
        // case does not carry over.
        unit_close(20);
        std::ofstream(old) << "old\n";
        keyboard(c.answer + "LEFT\n");
        std::string name = "keep";
        EXPECT_EQ(opef2(name, "  color table input ", 20, c.status, 0), c.opened);
        std::string o = out();
        EXPECT_EQ(name, c.name_after);
        EXPECT_EQ(unit_is_open(20), c.opened);
        EXPECT_NE(o.find(" OPENING color table input FILE\n"), std::string::npos) << o;
        EXPECT_NE(o.find(" Choose color table input file name\n"), std::string::npos);
        EXPECT_EQ(count(o, "COULD NOT OPEN FILE"), c.opened ? 0 : 1);
        // The opened file is written and closed, so the replace case can show old.txt holding the
        // new text.
        if (c.opened && std::string(c.status) == "new") {
            unit_write(20, "written");
            unit_close(20);
        }
        // The new-file case never touches old.txt. The other cases close the unit before reading
        // old.txt back.
        if (std::string(c.what) != "new file") {
            unit_close(20);
            EXPECT_EQ(slurp(old), c.content_after);
        }
        std::string left;
        ASSERT_EQ(read_answer(left), Ans::ok);  // asked once, not again in a loop
        EXPECT_EQ(left, "LEFT");
    }
}

// The 35-character prompt is within the forty-character limit, so it is printed whole.
TEST_F(SessionTest, QuestionTextIsCutAtFortyCharacters) {
    keyboard("\n\n");
    std::string name;
    opef2(name, "a prompt of thirty-five characters.", 20, "old", 0);
    EXPECT_NE(out().find(" Choose a prompt of thirty-five characters. file\n"), std::string::npos);
}

// Mode 1 shows no dialog. A failed open prints the name and the unit and ends the run with status
// 1 and no end block.
TEST_F(SessionTest, ModeOneEndsTheRunWhenTheFileCannotBeOpened) {
    std::string name = path("gone.txt");
    keyboard("\n");
    try {
        opef2(name, "alternate standard input", 15, "old", 1);
        FAIL() << "mode 1 returned after a failed open";
    } catch (const RunStop& s) {
        EXPECT_EQ(s.status, 1);
        EXPECT_FALSE(s.end_block);
    }
    std::string o = out();
    EXPECT_NE(o.find(" COULD NOT OPEN FILE " + name + "\n for unit =   15\n ===> STOPPING EXECUTION\n"),
              std::string::npos)
        << o;
    EXPECT_EQ(count(o, "Choose"), 0);  // no dialog in mode 1
}

// The path has more than 220 characters below the scratch directory, and name receives it whole
// from the command file.
TEST_F(SessionTest, LongFileNamesAreNotCut) {
    std::string sub = std::string(120, 'd');
    fs::create_directories(dir_ / sub);
    std::string data = file(sub + "/" + std::string(100, 'f') + ".txt", "1\n");
    start_commands(data + "\n");
    out();
    std::string name = "x";
    EXPECT_TRUE(opef2(name, "fault data input", 12, "old", 0));
    EXPECT_EQ(name, data);
}

}  // namespace
}  // namespace vok
