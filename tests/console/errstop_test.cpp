/*
 * Tests the after-error dialogs: errortail01 and errorstop ask whether to stop after an error of a
 * given gravity, print a verdict and then either throw RunStop or return, and sorryface prints the
 * face drawn into these boxes. Each test loads the keyboard with keyboard() and runs the call
 * through ends_program to learn whether it ended the run. It then checks the captured console text
 * from out() and, through rest_of_keyboard, how many keyboard lines the call consumed. The iocom
 * flags set by a test select the input unit and whether level 2 output is on.
 */
#include "console/errstop.hpp"

#include <functional>

#include "console/banner.hpp"
#include "console/stop.hpp"
#include "support/console_fixture.hpp"

namespace vok {
namespace {

using test::count;
using ErrstopTest = test::ConsoleTest;

// The tests expect each box to end with this line: a blank, then 43 asterisks, then a newline.
const std::string kStars = " " + std::string(43, '*') + "\n";

// Runs f; true when it ended the program after an error (RunStop{1, no end block}).
bool ends_program(const std::function<void()>& f) {
    // Any exception other than RunStop passes through to the test. A RunStop with another status,
    // or with end_block set, still returns true but fails the EXPECTs.
    try {
        f();
    } catch (const RunStop& r) {
        EXPECT_EQ(r.status, 1);
        EXPECT_FALSE(r.end_block);
        return true;
    }
    return false;
}

// The rest of the keyboard input after a call: shows how many lines it read.
std::string rest_of_keyboard() {
    // Each remaining line is followed by '|'. So "next|" means the call consumed exactly the lines
    // before "next" and left that one.
    std::string l, all;
    while (unit_read(kUnitKeyboard, l) == Rd::ok) all += l + "|";
    return all;
}

// Gravity 0 defaults to going on and gravity 1 defaults to stopping. The face appears for
// gravities 1 and 2, and the questionable-validity line only when gravity 1 is resumed. A resumed
// run pauses for one Return, which is why the go-on cases carry an extra empty line before "next".
TEST_F(ErrstopTest, StopQuestionTail) {
    struct Case {
        int igrav;
        const char* keys;
        bool stops;
        const char* says;  // a line that must appear
        bool face;
    } cases[] = {
        {0, "\n\nnext", false, " RESUMING EXECUTION\n", false},  // default no, then the Return
        {0, "y\nnext", true, " EXECUTION STOPPED AFTER ERROR\n", false},
        {1, "\nnext", true, " EXECUTION STOPPED AFTER ERROR\n", true},  // default yes
        {1, "n\n\nnext", false, " ENTERING THE TWILIGHT ZONE OF COMPUTING !\n", true},
        {2, "n\n\nnext", false, " RESUMING EXECUTION\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.igrav << " " << c.keys);
        iocom.lpause = false;  // the pause after a resumed error does not depend on it
        keyboard(c.keys);
        EXPECT_EQ(ends_program([&] { errortail01(c.igrav); }), c.stops);
        std::string o = out();
        EXPECT_NE(o.find(c.says), std::string::npos) << o;
        // A run of twelve ampersands is part of a row of the face that sorryface prints.
        EXPECT_EQ(count(o, "&&&&&&&&&&&&") > 0, c.face);
        EXPECT_EQ(count(o, " THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE\n"), c.igrav == 1 && !c.stops);
        EXPECT_EQ(count(o, "HIT RETURN TO CONTINUE"), c.stops ? 0 : 1);
        EXPECT_EQ(o.substr(o.size() - kStars.size()), kStars);
        EXPECT_EQ(rest_of_keyboard(), "next|");
    }
}

// errorstop never pauses. At gravity 0 an empty answer resumes and "n" stops. At gravity 1 an
// empty answer stops and "n" resumes. Gravity 2 stops without reading the keyboard, which is why
// its keys are just "next".
TEST_F(ErrstopTest, ErrorStopByGravity) {
    struct Case {
        int igrav;
        const char* keys;
        bool stops;
        const char* says;
    } cases[] = {
        {0, "\nnext", false, " RECOVERABLE ERROR ==> RESUMING EXECUTION ADVISED\n"},
        {0, "n\nnext", true, " EXECUTION STOPPED BY USER\n AFTER RECOVERABLE ERROR\n"},
        {1, "\nnext", true, " AFTER UNRECOVERABLE ERROR\n Copying the above information\n"},
        {1, "n\nnext", false, " QUESTIONABLE\n RESUMING EXECUTION\n"},
        {2, "next", true, " UNRECOVERABLE ERROR\n EXECUTION STOPPED BY PROGRAM\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.igrav << " " << c.keys);
        keyboard(c.keys);
        EXPECT_EQ(ends_program([&] { errorstop(c.igrav); }), c.stops);
        std::string o = out();
        EXPECT_NE(o.find(c.says), std::string::npos) << o;
        EXPECT_EQ(count(o, "HIT RETURN"), 0);  // no pause
        EXPECT_EQ(rest_of_keyboard(), "next|");
    }
    // Gravities 3 and -1 print nothing and return normally, without a RunStop.
    for (int igrav : {3, -1}) {
        keyboard("");
        errorstop(igrav);
        EXPECT_EQ(out(), "");
    }
}

// A fatal stop prints no question mark. The text after the face is a fixed verdict followed by the
// closing stars.
TEST_F(ErrstopTest, FatalStopAsksNothing) {
    keyboard("");
    EXPECT_TRUE(ends_program([] { errorstop(2); }));
    std::string o = out();
    EXPECT_EQ(count(o, "?"), 0);
    // The face ends with a six-blank line of 7 characters, so substr(face_end + 7) is everything
    // printed after the face.
    std::size_t face_end = o.rfind("      \n");
    EXPECT_EQ(o.substr(face_end + 7),
              " UNRECOVERABLE ERROR\n EXECUTION STOPPED BY PROGRAM\n Copying the above information\n"
              " and sending it to the program author\n might be helpful\n" +
                  kStars);
}

// Under an open command file the stop question is still read from the keyboard. The file's "y" is
// left unread, and the keyboard's "n" plus a Return resume the run. The answer choices are printed
// even with level 2 output off.
TEST_F(ErrstopTest, QuestionsComeFromTheKeyboardUnderACommandFile) {
    units_script(kUnitCommandFile, "y\n");
    iocom.lunin = kUnitCommandFile;
    iocom.lcomfop = true;
    iocom.lwito(2) = false;
    keyboard("n\n\n");
    errortail01(1);
    std::string o = out();
    EXPECT_NE(o.find(" ===> HIT RETURN TO RESUME COMMANDS\n"), std::string::npos);
    EXPECT_NE(o.find(" Enter (0/1)(n/y)(N/Y)\n"), std::string::npos);  // at every level
    std::string l;
    EXPECT_EQ(unit_read(kUnitCommandFile, l), Rd::ok);  // the command file was not read
    EXPECT_EQ(l, "y");
}

// With the keyboard exhausted, each dialog takes the same default that an empty answer gets in the
// tables above.
TEST_F(ErrstopTest, EndOfTheKeyboardTakesTheDefault) {
    keyboard("");
    EXPECT_TRUE(ends_program([] { errortail01(1); }));  // default: stop
    keyboard("");
    EXPECT_FALSE(ends_program([] { errortail01(0); }));  // default: go on
    keyboard("");
    EXPECT_FALSE(ends_program([] { errorstop(0); }));  // default: resume
}

// The face is 20 lines starting with a six-blank line. Three rows are checked, among them the
// down-turned mouth.
TEST_F(ErrstopTest, SorryFace) {
    sorryface();
    std::string o = out();
    EXPECT_EQ(count(o, "\n"), 20);
    EXPECT_EQ(o.substr(0, 7), "      \n");
    EXPECT_NE(o.find("\n                &&&&&&&&&&&&                \n"), std::string::npos);  // row 1
    EXPECT_NE(o.find("\n     &          &&&&&&&&&&&&          &     \n"), std::string::npos);  // mouth down
    EXPECT_NE(o.find("\n    &&        &&&          &&&        &&    \n"), std::string::npos);
}

}  // namespace
}  // namespace vok
