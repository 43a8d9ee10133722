#include "console/menu.hpp"

#include "support/console_fixture.hpp"

namespace vok {
namespace {

using test::ConsoleTest;

constexpr RoutineId kWho{"menutest   ", " 1.0", "12-12-2026"};

class MenuTest : public ConsoleTest {};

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
    EXPECT_EQ(ask_int("n", 4), 4);
    EXPECT_EQ(ask_int("n", 4, 1, 100), 50);
    EXPECT_FLOAT_EQ(ask_real("x", 1.5f, 0.0f, 10.0f), 1.5f);
    EXPECT_FLOAT_EQ(ask_real("x", 1.5f), 2.5f);
}

TEST_F(MenuTest, DottedKeepsAtLeastOneDot) {
    EXPECT_EQ(dotted("Read", 100, 10), "Read...100");
    EXPECT_EQ(dotted("A long label", 100, 10), "A long label.100");
}

}  // namespace
}  // namespace vok
