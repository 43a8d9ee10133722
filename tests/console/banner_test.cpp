// Start-up banner, end-of-run pictures and run information.
#include "console/banner.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "console/runinfo.hpp"
#include "console/stop.hpp"
#include "support/console_fixture.hpp"
#include "text_lines.hpp"

namespace vok {
namespace {

using test::count;
using test::lines;

// Fixes the clock and the machine through the environment for one test.
class ClockTest : public test::ConsoleTest {
  protected:
    // The VOK_* variables fix the date, the time and the system text, so the banner lines can be
    // compared exactly.
    void SetUp() override {
        ConsoleTest::SetUp();
        setenv("VOK_DATE", "07-03-2010", 1);
        setenv("VOK_TIME", "09:05:03", 1);
        setenv("VOK_SYSTEM", "TestOS-cpu-1GHz", 1);
        unsetenv("VOK_USER");
        // Clears the run and file records that earlier tests may have filled.
        runinfocom = Runinfocom{};
        fiocom = Fiocom{};
    }
    // Unset again so that later tests see the real clock.
    void TearDown() override {
        for (const char* v : {"VOK_DATE", "VOK_TIME", "VOK_SYSTEM", "VOK_USER"}) unsetenv(v);
        ConsoleTest::TearDown();
    }
};

// Characters of a UTF-8 line (the section sign takes two bytes).
int chars(const std::string& s) {
    int n = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so only the other bytes are counted.
    // The two-byte section sign counts as 1.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

TEST_F(ClockTest, BannerShowsTheRunAndWaitsForOneLine) {
    // The pause takes "anything"; NEXT must still be waiting afterwards.
    keyboard("anything\nNEXT\n");
    // Trailing blanks of the program name are dropped in the banner, while the version keeps its
    // own.
    progheadbc("vok        ", "1.0 ", "12-12-2026");
    std::vector<std::string> l = lines(out());
    ASSERT_EQ(l.size(), 22u);
    EXPECT_EQ(l[0], " " + std::string(43, '@'));
    EXPECT_EQ(l[2], " @       MAIN PROGRAM: vok");
    EXPECT_EQ(l[3], " @            Version: 1.0 ");
    EXPECT_EQ(l[4], " @               Date: 12-12-2026");
    EXPECT_EQ(l[7], " @ Running on: 07-03-2010 at: 09:05:03");
    EXPECT_EQ(l[8], " @ On system: TestOS-cpu-1GHz");
    // The lines between the run details and the closing notice all keep the "@" border.
    for (int i = 10; i < 18; ++i) EXPECT_EQ(l[static_cast<std::size_t>(i)].substr(0, 2), " @");
    EXPECT_EQ(l[18], " @ Report of any problem is appreciated ");
    EXPECT_EQ(l[20], " @         HIT RETURN TO CONTINUE");
    std::string next;
    ASSERT_EQ(unit_read(kUnitKeyboard, next), Rd::ok);
    EXPECT_EQ(next, "NEXT");  // exactly one line was read

    // With no input left, the pause ends the run by throwing RunStop.
    keyboard("");
    EXPECT_THROW(progheadbc("vok", "1.0 ", "12-12-2026"), RunStop);  // end of input ends the run in order
}

// The picture is chosen by the last digit of the seconds. Digits 4 and 9 give the same picture,
// and a non-digit gives the picture of 3. Each picture is framed by 8 more lines.
TEST_F(ClockTest, EndOfRunPictureFollowsTheSecondsDigit) {
    struct Case {
        const char* time;
        const char* mark;  // a row only that picture has
        int rows, width;   // rows and line width in characters (leading blanks included)
    } cases[] = {
        {"12:00:40", "            &&&&&&&&&&&&            ", 18, 44},
        {"12:00:41", "S A T O R", 5, 31},
        {"12:00:42", "| 8 | 1 | 6 |", 7, 31},
        {"12:00:43", "THAT'S ALL FOLKS !", 8, 45},
        {"12:00:44", "               O   O   O   O", 6, 31},
        {"12:00:45", "=================== ", 13, 36},
        {"12:00:46", "||===/", 18, 37},
        {"12:00:47", "0000\\-------------\\", 10, 44},
        {"12:00:48", "0000000000/-------------/", 10, 44},
        {"12:00:49", "               O   O   O   O", 6, 31},
        {"12:00:4x", "THAT'S ALL FOLKS !", 8, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        setenv("VOK_TIME", c.time, 1);
        maintail("vok        ", "1.0 ", "unused");
        std::vector<std::string> l = lines(out());
        ASSERT_EQ(l.size(), static_cast<std::size_t>(c.rows + 8));
        EXPECT_EQ(l[1], " @ PROGRAM vok");
        EXPECT_EQ(l[2], " @ Version: 1.0 ");
        EXPECT_EQ(l[3], std::string(" @ EXECUTION TERMINATED AT: ") + c.time);
        EXPECT_EQ(l[4], " @" + std::string(42, '-'));
        // Only the 18-row, 44-wide picture is set off by 6 blanks; the others get 3.
        const bool happy = c.rows == 18 && c.width == 44;
        EXPECT_EQ(l[5], std::string(happy ? 6 : 3, ' '));
        EXPECT_EQ(l[l.size() - 2], l[5]);
        bool marked = false;
        for (std::size_t i = 6; i < l.size() - 2; ++i) {
            EXPECT_EQ(chars(l[i]), c.width) << l[i];
            marked = marked || l[i].find(c.mark) != std::string::npos;
        }
        EXPECT_TRUE(marked);
        EXPECT_EQ(l.back(), " " + std::string(43, '@'));
    }
}

// The section sign is written as its two UTF-8 bytes.
TEST_F(ClockTest, OffsetPicturesUseTheSectionSign) {
    const auto sec = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "\xC2\xA7";
        return s;
    };
    offsetnf();
    std::vector<std::string> l = lines(out());
    ASSERT_EQ(l.size(), 12u);
    EXPECT_EQ(l[9], " " + sec(9) + "\\" + sec(13) + "\\" + sec(13) + "\\#####");
    offsetrf();
    l = lines(out());
    ASSERT_EQ(l.size(), 12u);
    EXPECT_EQ(l[10], " " + sec(4) + "/" + sec(13) + "/" + sec(13) + "/" + sec(10));
}

TEST_F(ClockTest, DateTimeAndSystemDescription) {
    FText<10> d;
    FText<8> t;
    c10date(d);
    c8time(t);
    EXPECT_EQ(d.str(), "07-03-2010");
    EXPECT_EQ(t.str(), "09:05:03");
    // Without the variables, the real clock must still give dd-mm-yyyy and hh:mm:ss.
    unsetenv("VOK_DATE");
    unsetenv("VOK_TIME");
    unsetenv("VOK_SYSTEM");
    c10date(d);
    c8time(t);
    EXPECT_TRUE(std::regex_match(d.str(), std::regex(R"(\d\d-\d\d-\d{4})"))) << d.str();
    EXPECT_TRUE(std::regex_match(t.str(), std::regex(R"(\d\d:\d\d:\d\d)"))) << t.str();
    std::string sys;
    hostname(sys);
    // Three parts joined by dashes, within 25 characters.
    EXPECT_LE(sys.size(), 25u);
    EXPECT_EQ(count(sys, "-"), 2) << sys;

    struct Case {
        const char* sys;
        const char* cpu;
        double hz;
        const char* want;
    } cases[] = {
        {"Linux6.8", "x86_64", 1.25e9, "Linux6.8-x86_64-1GHz"},
        {"Linux6.8", "x86_64", 1.83e9, "Linux6.8-x86_64-1GHz"},
        {"Linux6.8", "aarch64", 867e6, "Linux6.8-aarch64-867MHz"},
        {"", "", 0, "OS?-CPU?-?MHz"},
        {"Linux 6.10.12", "a very long cpu", 99999e6, "Linux6.10-averylon-99GHz"},
        {"Linux", "x86_64", 123456e3, "Linux-x86_64-123MHz"},
    };
    // Blanks are dropped, and the parts are cut to fit (for example "averylongcpu" becomes
    // "averylon"). The speed is cut to whole GHz at 1e9 and above (1.83e9 gives 1GHz), else to
    // whole MHz (123456e3 gives 123MHz). Empty parts become question-mark placeholders.
    for (const Case& c : cases) EXPECT_EQ(system_description(c.sys, c.cpu, c.hz), c.want) << c.want;

    std::string user;
    username(user);
    // With VOK_USER unset, the user is given as this fixed text.
    EXPECT_EQ(user, "Linux user");
}

// The ISO form is given only for a clock fixed by well-formed variables; any malformed or missing
// pair gives "".
TEST_F(ClockTest, FixedClockInIsoForm) {
    struct Case {
        const char* date;  // nullptr: unset
        const char* time;
        const char* want;
    } cases[] = {
        {"07-03-2010", "09:05:03", "2010-03-07T09:05:03"},
        {"31-12-1999", "23:59:59", "1999-12-31T23:59:59"},
        {nullptr, nullptr, ""},          // the real clock: nothing to fix
        {"7-3-2010", "09:05:03", ""},    // not dd-mm-yyyy
        {"07-13-2010", "09:05:03", ""},  // no month 13
        {"07-03-20x0", "09:05:03", ""},  // not a year
        {"07-03-2010", "24:00:00", ""},  // no hour 24
        {"07-03-2010", "09-05-03", ""},  // not hh:mm:ss
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date ? c.date : "unset");
        // A null value unsets the variable.
        for (auto [var, value] : {std::pair{"VOK_DATE", c.date}, std::pair{"VOK_TIME", c.time}}) {
            if (value)
                setenv(var, value, 1);
            else
                unsetenv(var);
        }
        EXPECT_EQ(fixed_clock_iso8601(), c.want);
    }
    // Either variable alone fixes the clock; the other part is read from it.
    unsetenv("VOK_DATE");
    setenv("VOK_TIME", "09:05:03", 1);
    // The date part then comes from the real clock.
    EXPECT_TRUE(std::regex_match(fixed_clock_iso8601(), std::regex(R"(\d{4}-\d\d-\d\dT09:05:03)")));
}

TEST_F(ClockTest, RunInformationLines) {
    smaininfo("vok        ", "1.0 ", "12-12-2026", 0);
    EXPECT_EQ(runinfocom.runuser.str(), "Linux user");
    EXPECT_EQ(runinfocom.runsystem.str(), pad("TestOS-cpu-1GHz", 25));
    writeruninfo0(kUnitConsole, 0);
    EXPECT_EQ(out(),
              " main program vok v1.0  on 12-12-2026\n subroutine none\n"
              " Run on TestOS-cpu-1GHz on 07-03-2010 at 09:05:03\n");

    setenv("VOK_TIME", "10:00:00", 1);
    // ssubinfo fills only the subroutine line; the run time stays the one recorded by smaininfo.
    ssubinfo("fsxsttw    ", " 2.1", "01-02-2026", 1, 0);
    writeruninfo0(kUnitConsole, 0);
    std::vector<std::string> l = lines(out());
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[1], " subroutine fsxsttw v 2.1 on 01-02-2026");
    EXPECT_EQ(l[2], " Run on TestOS-cpu-1GHz on 07-03-2010 at 09:05:03");  // the start of the run
}

TEST_F(ClockTest, InputFileIndexIsChecked) {
    const std::string longname = "/data/" + std::string(60, 'x') + ".txt";
    // Any index other than 1 is reset to 1 with a warning, and one above 1 also names the limit it
    // exceeded.
    for (int given : {2, 0, -3}) {
        SCOPED_TRACE(given);
        // Return answers the warning's pause.
        keyboard("\n");
        int ifile = given;
        sinfinfo(longname, "Title of the set", ifile, 0);
        std::string o = out();
        EXPECT_EQ(ifile, 1);
        EXPECT_EQ(count(o, "##  ===> reset file index =            1"), 1) << o;
        if (given > 1) {
            EXPECT_EQ(count(o, " ##  file index =            2 > minf =            1\n"), 1) << o;
        }
    }
    int ifile = 1;
    sinfinfo(longname, "Title of the set", ifile, 0);
    // A valid index prints nothing.
    EXPECT_EQ(out(), "");
    EXPECT_EQ(fiocom.infilenam(1), longname);  // kept whole
    // The title is padded to 40 characters.
    EXPECT_EQ(fiocom.infiletitle(1).str(), pad("Title of the set", 40));
}

}  // namespace
}  // namespace vok
