/*
 * Tests the Menu builder and the value dialogs used with it. A Menu collects items, text lines,
 * value rows and blocks in the order they are added. It prints them with dotted labels between a
 * head and a tail. ask() then reads one answer and returns its code, or kMenuUnknown, depending on
 * the unknown rule. Value rows also ask for a new value and store it in the bound variable, and
 * the ask_ functions keep the default on an empty answer and ask again on a value out of range.
 */
#include "console/menu.hpp"

#include "support/console_fixture.hpp"

namespace vok {
namespace {

using test::ConsoleTest;
using test::count;

constexpr RoutineId kWho{"menutest   ", " 1.0", "12-12-2026"};

class MenuTest : public ConsoleTest {};

// Dots fill each label up to the given width before the code, and any value text follows the code.
// The item passed false is not printed, yet its code is still accepted.
TEST_F(MenuTest, PrintsDottedItemsValuesAndReturnsTheAnswer) {
    Menu m{kWho};
    m.text("TITLE").item(10, "Read data from file").item(20, "% of data to explain ", "  100.0", 32);
    m.item(30, "Hidden", "", 29, false);
    keyboard("30\n");
    EXPECT_EQ(m.ask(), 30);  // a hidden item still counts
    const std::string o = out();
    EXPECT_NE(o.find(" TITLE\n"), std::string::npos);
    EXPECT_NE(o.find(" Read data from file........10\n"), std::string::npos);
    EXPECT_NE(o.find(" % of data to explain .........20   100.0\n"), std::string::npos);
    EXPECT_EQ(o.find("Hidden"), std::string::npos);
}

// The keys are: "7" with the warning box closed by the empty line, then "7" under silent, then "7"
// under pass. Unknown::silent returns kMenuUnknown without the warning, and Unknown::pass returns
// the code as typed.
TEST_F(MenuTest, UnknownAnswerRules) {
    Menu m{kWho};
    m.item(10, "One");
    keyboard("7\n\n7\n7\n");
    EXPECT_EQ(m.ask(), kMenuUnknown);
    EXPECT_NE(out().find("UNKNOWN ANSWER !"), std::string::npos);
    m.unknown = Unknown::silent;
    EXPECT_EQ(m.ask(), kMenuUnknown);
    EXPECT_EQ(out().find("UNKNOWN ANSWER !"), std::string::npos);
    m.unknown = Unknown::pass;
    EXPECT_EQ(m.ask(), 7);
}

TEST_F(MenuTest, ValueDialogsKeepTheDefaultOnEmptyAnswerAndRejectOutOfRange) {
    iocom.lpause = false;
    keyboard("\n500\n50\n\nabc\n2.5\n");
    // The keys give an empty answer (default 4), 500 (refused as outside 1..100), 50, another
    // empty answer (default 1.5), "abc" (refused as not a number) and 2.5.
    EXPECT_EQ(ask_int("n", 4), 4);
    EXPECT_EQ(ask_int("n", 4, 1, 100), 50);
    EXPECT_FLOAT_EQ(ask_real("x", 1.5f, 0.0f, 10.0f), 1.5f);
    EXPECT_FLOAT_EQ(ask_real("x", 1.5f), 2.5f);
}

// code_field(2) right-aligns a code in two columns, no_dots drops the fill, and block runs its
// callback at its place in the body. The menu is built with 0 as its default answer, so item 0 is
// taken on an empty line.
TEST_F(MenuTest, CodeFieldsTableRowsBlocksAndAnItemZero) {
    Menu m{kWho, "command", 0};
    m.item(7, "Format A", "", 14).code_field(2);
    m.item(3, "| 3|row|").code_field(2).no_dots();
    m.block([] { say("from a routine"); });
    m.item(0, "WRITE", "", 10);
    keyboard("\n");
    EXPECT_EQ(m.ask(), 0);  // code 0 is an item: the default answer is taken
    EXPECT_NE(out().find(" Format A.... 7\n | 3|row| 3\n from a routine\n WRITE....0\n"), std::string::npos);
}

// With level 2 output off, a body and a tail marked for level 2 are not printed, which leaves only
// the head's first row of '@'. With level 2 on, tail_after_answer prints the tail after the
// prompt. Turning off both tail and head removes every '@' row.
TEST_F(MenuTest, WhereTheTailGoes) {
    const std::string tail(43, '@');
    Menu m{kWho};
    m.item(99, "EXIT");
    m.body_at_level2 = m.tail_at_level2 = true;
    iocom.lwito(2) = false;
    keyboard("99\n99\n99\n");
    m.ask();
    std::string o = out();
    EXPECT_EQ(o.find("EXIT"), std::string::npos);
    EXPECT_EQ(count(o, tail), 1);  // the head's first line only
    iocom.lwito(2) = true;
    m.tail_after_answer = true;
    m.ask();
    o = out();
    EXPECT_LT(o.find("your choice"), o.rfind(tail));
    m.tail = false;
    m.head = MenuHead::none;
    m.ask();
    EXPECT_EQ(count(out(), tail), 0);
}

// Each value row prints its code, then the bound variable's current value in the given width and
// decimals. Choosing a row asks for a new value, refuses one outside its range and writes the
// answer back. A disabled row shows no code, and ask() returns that code without asking.
TEST_F(MenuTest, ValueRowsShowTheirVariableAndStoreTheAnswer) {
    iocom.lpause = false;
    int n = 11;
    float x = 0.5f;
    bool on = true;
    std::string name = "abc  ";
    Menu m{kWho};
    m.value(10, "nb of points ", n, 7, "nb of pts", 1, 1000).width(33);
    m.value(20, "increment ", x, 8, 3, "increment value");
    m.value(30, "draw axis", on, "whether to draw axis").width(32);
    m.value(40, "name ", name, "name of it");
    m.value(50, "off ", n, 7, "never asked").enable(false);
    m.item(99, "EXIT");
    // 10: 5000 refused, then 12; 20: 0.25; 30: no; 40: xyz; 50: not asked.
    keyboard("10\n5000\n12\n20\n0.25\n30\nn\n40\nxyz\n50\n99\n");
    EXPECT_EQ(m.ask(), 10);
    std::string o = out();
    EXPECT_NE(o.find(" nb of points ..................10      11\n"), std::string::npos) << o;
    EXPECT_NE(o.find(" increment .................20    0.500\n"), std::string::npos) << o;
    EXPECT_NE(o.find(" draw axis.....................30 T\n"), std::string::npos) << o;
    EXPECT_NE(o.find(" name ......................40 abc  \n"), std::string::npos) << o;
    EXPECT_NE(o.find(" off .........................      11\n"), std::string::npos) << o;
    EXPECT_EQ(n, 12);
    EXPECT_EQ(m.ask(), 20);
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_EQ(m.ask(), 30);
    EXPECT_FALSE(on);
    EXPECT_EQ(m.ask(), 40);
    EXPECT_EQ(name, "xyz  ");
    out();
    EXPECT_EQ(m.ask(), 50);  // a disabled row counts but does not ask
    o = out();
    EXPECT_NE(o.find(" nb of points ..................10      12\n"), std::string::npos) << o;  // read when printed
    EXPECT_EQ(o.find("never asked"), std::string::npos) << o;
    EXPECT_EQ(m.ask(), 99);
}

TEST_F(MenuTest, AskRealWhereRefusesWithTheCallersBoxAndKeepsTheDefault) {
    iocom.lpause = false;
    keyboard("0\n\n0.5\n");
    int refusals = 0;
    // The caller's test runs after the range check. A value that passes the range but fails the
    // test goes to the refusal callback and is asked again, and the Default line is printed for
    // each attempt.
    const float v = ask_real_where(
        "s0", 0.8f, 0.0f, 1.0f, [](float x) { return x > 0.0f; }, [&refusals](float) { ++refusals; });
    EXPECT_FLOAT_EQ(v, 0.8f);  // 0 refused, then the empty answer takes the first default
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(count(out(), " Default =  0.800\n"), 2);
}

// every_level makes the prompt lines, the Default line among them, print even with level 2 output
// off.
TEST_F(MenuTest, EveryLevelPromptPrintsItsLinesWithLevelTwoOff) {
    Menu m{kWho};
    m.item(99, "EXIT");
    m.every_level = true;
    iocom.lwito(2) = false;
    keyboard("\n");
    EXPECT_EQ(m.ask(), 99);
    const std::string o = out();
    EXPECT_NE(o.find(" Default =           99\n"), std::string::npos) << o;
}

// old_warning_box prints exactly what warninghead, say and warningtail0 print when called by hand,
// given either a brace list or a vector. Its tail adds an OUTDATED line naming warningtail0 after
// the messages. Each box takes one Return.
TEST_F(MenuTest, OldWarningBoxIsTheHandBuiltBoxWithTheOlderTail) {
    keyboard("\n\n\n");
    warninghead(kWho);
    say("Wrong type of parameter");
    say("=====> NO ACTION");
    warningtail0(0);
    const std::string by_hand = out();
    old_warning_box(kWho, {"Wrong type of parameter", "=====> NO ACTION"});
    EXPECT_EQ(out(), by_hand);
    old_warning_box(kWho, std::vector<std::string>{"Wrong type of parameter", "=====> NO ACTION"});
    const std::string o = out();
    EXPECT_EQ(o, by_hand);
    EXPECT_NE(o.find(" OUTDATED    warningtail0\n"), std::string::npos);
    EXPECT_LT(o.find("=====> NO ACTION"), o.find("OUTDATED"));
}

// ask_int_nodef prints no Default line, passes over an empty answer and asks again for 9, which is
// outside 1..4. ask_line pads an empty answer with blanks to the length and cuts a longer answer
// to it.
TEST_F(MenuTest, DialogsWithoutADefaultAskAgainAndTakeALineAsItStands) {
    iocom.lpause = false;
    keyboard("\n9\n3\n\nabc\n");
    EXPECT_EQ(ask_int_nodef("index", 1, 4), 3);  // empty: passed over; outside: asked again
    std::string o = out();
    EXPECT_EQ(o.find("Default"), std::string::npos) << o;
    EXPECT_EQ(count(o, " Enter index\n"), 2) << o;
    EXPECT_EQ(ask_line("CR = Return", 1), " ");  // an empty line: blanks
    EXPECT_EQ(ask_line("a word", 2), "ab");      // cut to the length
    o = out();
    EXPECT_EQ(o.find("Default"), std::string::npos) << o;
    EXPECT_NE(o.find(" New value = ab\n"), std::string::npos) << o;
}

// dotted pads a label with dots so that label, dots and code fill the width: "Read" plus 3 dots
// plus "100" makes 10. A label that is too long still gets one dot before the code.
TEST_F(MenuTest, DottedKeepsAtLeastOneDot) {
    EXPECT_EQ(dotted("Read", 100, 10), "Read...100");
    EXPECT_EQ(dotted("A long label", 100, 10), "A long label.100");
}

}  // namespace
}  // namespace vok
