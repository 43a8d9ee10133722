/*
 * Drives the console input dialogs with queued keyboard text and checks the value each one stores,
 * ier, and the printed transcript. keyboard() queues answer lines, each dialog reads them in
 * order, and out() returns what it printed for find and count checks. Unreadable or out-of-range
 * answers print a box and ask again; iocom.lpause decides whether that box waits for a Return, so
 * tests that leave it on queue an extra empty line. iocom.lwito(2) trims the dialog frame. At the
 * end of input, the keyboard ends the run with RunStop, while a command file gives the keyboard
 * back.
 */
#include "console/dialog.hpp"

#include <cmath>
#include <functional>

#include "console/stop.hpp"
#include "support/console_fixture.hpp"

namespace vok {
namespace {

using test::count;

// The 42-dot line that opens and closes the newer dialogs.
const std::string kDots = " " + std::string(42, '.') + "\n";

class DialogTest : public test::ConsoleTest {
  protected:
    // Starts at -1 so a dialog that never clears ier fails the check.
    int ier = -1;
};

// Each row counts unreadable answers (box A) and refused values (box B). For "0\n11\n-3\n4\n",
// three values fall outside [1,10] before 4 is taken, so "Enter" is printed four times. A value
// too large for int, a decimal or a quoted text is unreadable, and only the first 20 characters of
// a line are read.
TEST_F(DialogTest, IntegerWithDefaultAndInterval) {
    iocom.lpause = false;
    struct Case {
        const char* keys;
        int idef, lo, hi;
        int want;
        int unreadable, outside;  // boxes A and B
    } cases[] = {
        {"7\n", 5, 1, 10, 7, 0, 0},
        {"\n", 5, 1, 10, 5, 0, 0},
        {" 5\n", 99, 1, 200, 99, 0, 0},  // a leading blank takes the default
        {"10\n", 5, 1, 10, 10, 0, 0},    // both bounds belong to the interval
        {"1\n", 5, 1, 10, 1, 0, 0},
        {"3 4\n", 5, 1, 10, 3, 0, 0},  // the first value counts
        {"3,4\n", 5, 1, 10, 3, 0, 0},
        {"abc\n3\n", 5, 1, 10, 3, 1, 0},
        {"1.5\n2\n", 5, 1, 10, 2, 1, 0},
        {"2147483648\n4\n", 5, 1, 10, 4, 1, 0},
        {"'5'\n6\n", 5, 1, 10, 6, 1, 0},                 // a quoted text is not a number
        {"000000000000000000015\n", 5, 1, 10, 1, 0, 0},  // only 20 characters count
        {"\n1\n", 99, 1, 10, 1, 0, 1},                   // the default is tested too
        {"0\n11\n-3\n4\n", 5, 1, 10, 4, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        keyboard(c.keys);
        int v = -77;
        inintegvindef(v, "your choice", c.idef, c.lo, c.hi, ier);
        std::string o = out();
        EXPECT_EQ(v, c.want);
        EXPECT_EQ(ier, 0);
        EXPECT_EQ(count(o, " could not read your choice\n"), c.unreadable);
        EXPECT_EQ(count(o, " outside ["), c.outside);
        // Every box is followed by a new pass, and every pass prints the prompt once.
        EXPECT_EQ(count(o, " Enter your choice\n"), 1 + c.unreadable + c.outside);
    }
}

TEST_F(DialogTest, IntegerDialogLayout) {
    keyboard("\n");
    int v = 0;
    // The label's blanks are trimmed in the prompt, and an empty answer takes the default 99.
    inintegvindef(v, "  your choice   ", 99, 1, 99, ier);
    EXPECT_EQ(out(), kDots +
                         " Enter your choice\n"
                         " inside  [1,99]\n"
                         " or return for default value\n"
                         " Default =           99\n"
                         " New value =            99\n" +
                         kDots);
    // The box of a rejected value, and its pause for Return.
    keyboard("5\n\n-3\n");
    // 5 lies outside [-10,2]; the empty line answers the box's pause, and -3 is then accepted.
    inintegvindef(v, "n", 1, -10, 2, ier);
    std::string o = out();
    EXPECT_NE(o.find(" n =            5\n outside [-10,2]\n ===> HIT RETURN TO CONTINUE\n"), std::string::npos) << o;
    EXPECT_NE(o.find("subroutine inintegvind "), std::string::npos);
    EXPECT_EQ(v, -3);
}

TEST_F(DialogTest, OneVariableAsValueAndDefault) {
    iocom.lpause = false;
    // A refused answer never becomes the default of the next pass.
    keyboard("500\n\n");
    int v = 50;
    // The same variable is both value and default: 500 is refused, so the next pass still offers
    // 50 and the empty line keeps it.
    inintegvindef(v, "n", v, 1, 99, ier);
    std::string o = out();
    EXPECT_EQ(v, 50);
    EXPECT_EQ(count(o, " outside ["), 1);
    EXPECT_EQ(count(o, " Default =           50\n"), 2);
    EXPECT_EQ(count(o, "500\n"), 1) << o;  // only in the refusal box

    keyboard("5\n\n");
    // The accepted 5 becomes the default of the second call, so its empty answer keeps 5.
    inintegdef(v, "n", v, ier);
    EXPECT_EQ(v, 5);
    inintegdef(v, "n", v, ier);
    EXPECT_EQ(v, 5);

    keyboard("5\n\n");
    float x = 0.5f;
    // 5 is outside [0,1], so x keeps 0.5 and the default line shows three decimals both times.
    inrealvindef(x, "r0", x, 0.f, 1.f, ier);
    o = out();
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(count(o, " Default =  0.500\n"), 2) << o;
    EXPECT_EQ(o.find(" Default =  5.000\n"), std::string::npos) << o;

    keyboard("\n");
    std::string s = "old   ";
    inchardef(s, "name", s, ier);
    EXPECT_EQ(s, "old   ");
}

TEST_F(DialogTest, LevelTwoOffLeavesPromptIntervalAndEcho) {
    // With level 2 off, only the prompt, the interval and the new value are printed; the dot lines
    // and default lines go away.
    iocom.lwito(2) = false;
    keyboard("\n");
    int v = 0;
    inintegvindef(v, "your choice", 99, 1, 99, ier);
    EXPECT_EQ(out(),
              " Enter your choice\n"
              " inside  [1,99]\n"
              " New value =            99\n");
    keyboard("\n");
    bool l = false;
    inlogicdef(l, "keep", true, ier);
    EXPECT_EQ(out(), " keep ?\n New value =  Yes\n");
    keyboard("\n");
    inlogicdef2(l, "keep", false, 5, 6, ier);  // prints everything whatever the level
    std::string o = out();
    EXPECT_EQ(count(o, kDots), 2);
    EXPECT_NE(o.find(" Default = No\n"), std::string::npos);
}

TEST_F(DialogTest, NoDefaultDialogsPassOverEmptyLines) {
    // Dialogs without a default pass over empty and blank lines, so only one prompt appears before
    // 4.
    keyboard("\n\n  \n4\n");
    int v = 0;
    ininteg1(v, "count", ier);
    std::string o = out();
    EXPECT_EQ(v, 4);
    EXPECT_EQ(count(o, " Enter count\n"), 1);
    iocom.lpause = false;
    // "x" is unreadable and 12 is refused, so the interval line is printed on all three passes.
    keyboard("x\n12\n3\n");
    inintegvin1(v, "count", 1, 10, ier);
    o = out();
    EXPECT_EQ(v, 3);
    EXPECT_EQ(count(o, "could not read count"), 1);
    EXPECT_EQ(count(o, " count =           12\n"), 1);
    EXPECT_EQ(count(o, " inside  [1,10]\n"), 3);
    EXPECT_EQ(count(o, "Default"), 0);
}

// The real dialog accepts a D exponent (1.5d3 is 1500) but counts nan, inf and a value beyond
// float range as unreadable.
TEST_F(DialogTest, RealDialogs) {
    iocom.lpause = false;
    struct Case {
        const char* keys;
        float want;
        int unreadable;
    } cases[] = {
        {"2.5\n", 2.5f, 0},   {"\n", 1.f, 0},        {"1.5d3\n", 1500.f, 0}, {"nan\n3\n", 3.f, 1},
        {"inf\n3\n", 3.f, 1}, {"1e39\n3\n", 3.f, 1}, {"x\n-1\n", -1.f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        keyboard(c.keys);
        float x = -9.f;
        inrealdef(x, "ratio", 1.f, ier);
        std::string o = out();
        EXPECT_FLOAT_EQ(x, c.want);
        EXPECT_EQ(count(o, "could not read ratio"), c.unreadable);
    }
    keyboard("2.5\n");
    float x = 0.f;
    inrealdef(x, "ratio", 0.f, ier);
    std::string o = out();
    EXPECT_NE(o.find(" Default = 0.000000    \n"), std::string::npos) << o;
    EXPECT_NE(o.find(" New value =   2.50000    \n"), std::string::npos) << o;
    keyboard("-1234567\n");
    inrealdef(x, "ratio", 0.f, ier);
    // A value too wide for the fixed echo is printed in E form.
    EXPECT_NE(out().find(" New value =  -.123457E+07\n"), std::string::npos);
}

// The number of decimals in the interval and default lines depends on the bounds: [0,1] gets
// three, [-50,50] also three, [0,360] two, and the wide [0.01,1000] falls back to a narrow form.
TEST_F(DialogTest, RealIntervalLayouts) {
    iocom.lpause = false;
    struct Case {
        float def, lo, hi;
        const char* inside;
        const char* dflt;
    } cases[] = {
        {0.5f, 0.f, 1.f, " inside  [ 0.000, 1.000]\n", " Default =  0.500\n"},
        {20.f, -50.f, 50.f, " inside  [-50.000, 50.000]\n", " Default =  20.000\n"},
        {200.f, 0.f, 360.f, " inside  [   0.00, 360.00]\n", " Default =  200.00\n"},
        {1.f, 0.01f, 1000.f, " inside  [      0.0,1000.00]\n", " Default =               1.    \n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inside);
        keyboard("\n");
        float x = 0.f;
        inrealvindef(x, "value", c.def, c.lo, c.hi, ier);
        std::string o = out();
        EXPECT_NE(o.find(c.inside), std::string::npos) << o;
        EXPECT_NE(o.find(c.dflt), std::string::npos) << o;
        EXPECT_EQ(x, c.def);
    }
    keyboard("1.5\n0.75\n");
    float x = 0.f;
    inrealvindef(x, "value", 0.5f, 0.f, 1.f, ier);
    std::string o = out();
    // The refused value is echoed in full before the interval it missed.
    EXPECT_NE(o.find(" value =  1.50000    \n outside [ 0.000, 1.000]\n"), std::string::npos) << o;
    EXPECT_NE(o.find("subroutine inrealvinde "), std::string::npos);
    EXPECT_FLOAT_EQ(x, 0.75f);
}

TEST_F(DialogTest, NotANumberDefaultLiesOutsideTheInterval) {
    // Regression: a default that was not a number passed the interval test.
    iocom.lpause = false;
    keyboard("\n0.5\n");
    float x = std::nanf("");
    // The NaN default is refused like any outside value, so the empty line asks again and 0.5 is
    // taken.
    inrealvindef(x, "value", x, 0.f, 1.f, ier);
    EXPECT_EQ(count(out(), " outside ["), 1);
    EXPECT_FLOAT_EQ(x, 0.5f);
}

TEST_F(DialogTest, TextDialogs) {
    keyboard("\n");
    std::string s(10, 'z');
    // The default keeps its leading blanks in the value and loses its trailing blank to the
    // 10-character width; its display is trimmed.
    inchardef(s, "file name", "  data.txt ", ier);
    std::string o = out();
    EXPECT_EQ(s, "  data.txt");
    EXPECT_NE(o.find(" Default = data.txt\n"), std::string::npos) << o;
    EXPECT_NE(o.find(" ichar =  32 => use default value\n"), std::string::npos) << o;
    EXPECT_NE(o.find(" New value =   data.txt\n"), std::string::npos) << o;

    const std::string longer = std::string(79, 'a') + "bcdefghijklmnopqrstu";  // 99 characters
    keyboard(longer + "\n");
    std::string wide(90, ' ');
    inchardef(wide, "title", "x", ier);
    // Only 80 characters are read from the line, and the rest of the 90-character target is
    // blanked.
    EXPECT_EQ(wide, longer.substr(0, 80) + std::string(10, ' '));  // only 80 characters count
    keyboard("abcdefghijkl\n");
    inchardef(s, "title", "x", ier);
    EXPECT_EQ(s, "abcdefghij");

    keyboard("\n");
    inchar1(s, "title", ier);
    EXPECT_EQ(s, std::string(10, ' '));
    keyboard("ab\n");
    FText<4> t("wxyz");
    inchar1(t, "title", ier);
    // A 4-character FText takes "ab" and is blank-padded, as the std::string targets are.
    EXPECT_EQ(t, "ab");
}

// y, yes, Y and nonzero numbers mean yes; no and 0 mean no. An empty answer or one with a leading
// blank takes the default. A word starting with h shows help and asks again, and an unknown answer
// is reported and then also shows help.
TEST_F(DialogTest, YesNoAnswers) {
    iocom.lpause = false;
    struct Case {
        const char* keys;
        bool ldef, want;
        int help, incorrect;
    } cases[] = {
        {"y\n", false, true, 0, 0},        {"yes\n", false, true, 0, 0},  {"Y\n", false, true, 0, 0},
        {"10\n", false, true, 0, 0},       {"no\n", true, false, 0, 0},   {"0\n", true, false, 0, 0},
        {"\n", true, true, 0, 0},          {" n\n", true, true, 0, 0},    {"h\nn\n", true, false, 1, 0},
        {"hello\n1\n", false, true, 1, 0}, {"x\nn\n", true, false, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        keyboard(c.keys);
        bool l = !c.want;
        inlogicdef(l, "superpose plots", c.ldef, ier);
        std::string o = out();
        EXPECT_EQ(l, c.want);
        EXPECT_EQ(count(o, " get help      h or H         \n"), c.help);
        EXPECT_EQ(count(o, " incorrect answer: x\n"), c.incorrect);
        EXPECT_EQ(count(o, " superpose plots ?\n"), 1 + c.help);
        EXPECT_NE(o.find(std::string(" New value =  ") + (c.want ? "Yes" : "No") + "\n"), std::string::npos);
    }
    keyboard("0\n");
    bool l = true;
    inlogicdef(l, "close output file", false, ier);
    EXPECT_NE(out().find(" Default = No\n"), std::string::npos);
}

TEST_F(DialogTest, YesNoOnTheCallersUnits) {
    iocom.lpause = false;
    keyboard("h\nq\ny\n");
    bool l = false;
    // On units 5 and 6 the opening dot line is printed once: h shows help, q is reported as
    // incorrect with help, and y answers.
    inlogicdef2(l, "STOP", false, 5, 6, ier);
    std::string o = out();
    EXPECT_TRUE(l);
    EXPECT_EQ(count(o, kDots), 2);  // the opening dot line only once
    EXPECT_EQ(count(o, " STOP ?\n"), 3);
    EXPECT_EQ(count(o, " incorrect answer: q\n"), 1);
    EXPECT_EQ(count(o, "subroutine inlogicdef2"), 3);  // the box and two help tables
    // At the end of the error input the question takes its default.
    keyboard("");
    l = false;
    inlogicdef2(l, "STOP", true, 5, 6, ier);
    EXPECT_TRUE(l);
    EXPECT_NE(out().find(" New value =  Yes\n"), std::string::npos);
}

// Every dialog on the standard input unit: the end of the keyboard input ends
// the run in order; the end of a command file gives the keyboard back and the
// question is asked again.
TEST_F(DialogTest, EndOfInput) {
    int i = 0;
    float x = 0;
    bool l = false;
    std::string s(4, ' ');
    struct Case {
        const char* name;
        std::function<void()> ask;
        const char* answer;
        const char* asked;  // a line that each pass prints
    } cases[] = {
        {"ininteg1", [&] { ininteg1(i, "n", ier); }, "7", " Enter n\n"},
        {"inintegdef", [&] { inintegdef(i, "n", 1, ier); }, "7", " Enter n\n"},
        {"inintegvin1", [&] { inintegvin1(i, "n", 1, 9, ier); }, "7", " Enter n\n"},
        {"inintegvindef", [&] { inintegvindef(i, "n", 1, 1, 9, ier); }, "7", " Enter n\n"},
        {"inrealdef", [&] { inrealdef(x, "n", 1.f, ier); }, "7", " Enter n\n"},
        {"inrealvindef", [&] { inrealvindef(x, "n", 1.f, 0.f, 9.f, ier); }, "7", " Enter n\n"},
        {"inchar1", [&] { inchar1(s, "n", ier); }, "7", " Enter n\n"},
        {"inchardef", [&] { inchardef(s, "n", "d", ier); }, "7", " Enter n\n"},
        {"inlogicdef", [&] { inlogicdef(l, "n", false, ier); }, "1", " n ?\n"},
        {"inintegdefnp", [&] { inintegdefnp(i, "n", 1, ier); }, "7", " Enter n\n"},
        {"ininteg", [&] { ininteg(i, "n", iocom.lunin, iocom.lunout, ier); }, "7", " Enter n\n"},
        {"inreal", [&] { inreal(x, "n", iocom.lunin, iocom.lunout, ier); }, "7", " Enter n\n"},
        {"inchar", [&] { inchar(s, "n", iocom.lunin, iocom.lunout, ier); }, "7", " Enter n\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from default units so that input comes from the keyboard.
        iocom = Iocom{};
        keyboard("");
        try {
            c.ask();
            ADD_FAILURE() << "returned at the end of the keyboard input";
        } catch (const RunStop& r) {
            EXPECT_EQ(r.status, 0);
            EXPECT_TRUE(r.end_block);
        }
        out();
        // An empty command file is read first; its end prints a box and hands input back to the
        // keyboard, whose first line answers that box.
        command_file("");
        keyboard(std::string("\n") + c.answer + "\n");  // the Return of the warning box, then the answer
        i = 0, x = 0, l = false, s = "    ";
        c.ask();
        std::string o = out();
        EXPECT_EQ(count(o, c.asked), 2) << o;
        EXPECT_EQ(count(o, "END OF COMMAND FILE REACHED"), 1);
        EXPECT_EQ(iocom.lunin, kUnitKeyboard);
        // Each dialog sets only its own variable, so one of the four must hold the answer.
        EXPECT_TRUE(i == 7 || x == 7.f || l || s == "7   ");
    }
}

TEST_F(DialogTest, LegacyDialogsOnTheCallersUnits) {
    // The legacy integer dialog passes over the empty line, shows the current value between colon
    // lines, and takes 7.
    keyboard("\n7\n");
    int v = 5;
    ininteg(v, "axis number", 5, 6, ier);
    EXPECT_EQ(v, 7);
    EXPECT_EQ(out(),
              " :::::::::::::::::::::::::::::::::::\n"
              " Enter axis number\n"
              " Current   =            5\n"
              " New value =            7\n"
              " :::::::::::::::::::::::::::::::::::\n");

    // Its error box retries at once, so the next line is read as the answer.
    keyboard("abc\n8\n");  // the box does not wait for Return
    ininteg(v, "axis number", 5, 6, ier);
    std::string o = out();
    EXPECT_EQ(v, 8);
    EXPECT_NE(o.find(" *              ERROR              *\n"
                     " ***********************************\n"
                     "           could not read           \n"
                     " axis number                        \n"
                     "              RETRYING              \n"),
              std::string::npos)
        << o;

    keyboard("2.5e1\n");
    float x = 0.5f;
    inreal(x, "length", 5, 6, ier);
    o = out();
    EXPECT_NE(o.find(" Current   =        0.500000\n"), std::string::npos) << o;
    EXPECT_FLOAT_EQ(x, 25.f);
    keyboard("nan\n1\n");
    inreal(x, "length", 5, 6, ier);
    EXPECT_EQ(count(out(), "could not read"), 1);

    keyboard("\n");
    std::string s = "title";
    inchar(s, "label", 5, 6, ier);
    // A legacy text dialog takes an empty line as an all-blank value.
    EXPECT_EQ(s, "     ");

    // The end of a file unit keeps the current value.
    units_script(20, "");
    v = 5;
    ininteg(v, "axis number", 20, 6, ier);
    EXPECT_EQ(v, 5);
}

TEST_F(DialogTest, OlderIntegerWithDefault) {
    // inintegdefnp prints its full frame even with level 2 off.
    iocom.lwito(2) = false;  // prints its lines at every level
    keyboard("\n");
    int v = 0;
    inintegdefnp(v, "your choice", 99, ier);
    EXPECT_EQ(v, 99);
    EXPECT_EQ(out(), kDots +
                         " Enter your choice\n"
                         " or return for default value\n"
                         " Default =           99\n" +
                         kDots);
    // "abc" is unreadable, the empty line answers the box's pause and 4 is taken; the retry reuses
    // the frame, so only two dot lines appear.
    keyboard("abc\n\n4\n");
    inintegdefnp(v, "your choice", 99, ier);
    std::string o = out();
    EXPECT_EQ(v, 4);
    EXPECT_NE(o.find("subroutine inintegdefn "), std::string::npos);
    EXPECT_NE(o.find(" could not read your choice\n              RETRYING              \n"), std::string::npos) << o;
    EXPECT_NE(o.find("OUTDATED    errortail0"), std::string::npos);
    EXPECT_EQ(count(o, kDots), 2);  // no new dot line for the retry
}

}  // namespace
}  // namespace vok
