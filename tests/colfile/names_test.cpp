// Title and column-name readers, on a scripted file unit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colfile/colfile.hpp"
#include "colfile_fixture.hpp"
#include "console/arr.hpp"
#include "console/units.hpp"

namespace vok {
namespace {

using test::ColfileTest;
using test::count;
using test::kUnit;

using Getftitle1 = ColfileTest;
using Getfnamcol = ColfileTest;

TEST_F(Getftitle1, ReadsTheFirstValueOfItsLineOnly) {
    struct {
        std::string file;
        int ititle;
        std::size_t len;
        int ier;
        std::string title;
        std::string says;
    } cases[] = {
        {"'Two words here' 'x'\n", 1, 80, 0, "Two words here", " Read title from header: Two words here\n"},
        {"skip\nTwo words\n", 2, 80, 0, "Two", ""},
        {"'A long title'\n", 1, 6, 0, "A long", ""},
        {"'it''s'\n", 1, 20, 0, "it's", ""},
        {" \t\n'names'\n", 1, 20, 0, "Untitled", " ==> NO TITLE ON THIS LINE\n"},  // not taken from the next line
        {"'open quote\n", 1, 20, 1, "Untitled", " WHILE TRYING TO READ TITLE IN   1 th LINE\n"},
        {",'after an empty field'\n", 1, 20, 1, "Untitled", " ==> COULD NOT READ TITLE\n"},
        {"'only line'\n", 2, 20, 1, "Untitled", " WHILE TRYING TO READ TITLE IN   2 th LINE\n"},
        {"'only line'\n", 3, 20, 2, "Untitled", " READING ERROR WHILE SKIPPING   2 th LINE\n"},
    };
    // Each case reads line ititle into a title of length len: only the first free-format value is
    // taken, unquoted text stops at a blank, a doubled quote becomes one quote, and the result is
    // cut or blank-padded to len. A blank line gives 'Untitled' with ier 0, an unreadable value
    // gives ier 1, and a file ending before the title line gives ier 1, or 2 while skipping.
    for (auto& k : cases) {
        SCOPED_TRACE(k.file);
        file(k.file);
        // Filled with 'x' so the check shows the whole width is overwritten.
        std::string title(k.len, 'x');
        int ier = -1;
        getftitle1(ier, title, "f.txt", kUnit, k.ititle, 0);
        std::string o = out();
        EXPECT_EQ(ier, k.ier);
        EXPECT_EQ(title, pad(k.title, k.len));
        EXPECT_NE(o.find(k.says), std::string::npos) << o;
        EXPECT_EQ(unit_lines_read(kUnit), 0);  // rewound
    }
}

TEST_F(Getftitle1, NoTitleLineLeavesTheFileUntouched) {
    file("'Title'\n1 2\n");
    // One line is read first, so the position can be seen to stay at 1 when ititle is 0.
    std::string line;
    ASSERT_EQ(unit_read(kUnit, line), Rd::ok);
    std::string title(20, ' ');
    int ier = -1;
    getftitle1(ier, title, "f.txt", kUnit, 0, 1);
    std::string o = out();
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(title, pad("Untitled", 20));
    EXPECT_EQ(unit_lines_read(kUnit), 1);
    EXPECT_NE(o.find(" Title line nb =   0\n ==> NOT ATTEMPTING TO READ TITLE\n Title set to default: Untitled\n"
                     " INPUT FILE f.txt UNTOUCHED\n"),
              std::string::npos)
        << o;
}

TEST_F(Getfnamcol, TakesTheFirstNamesOfItsLineAndDefaultsTheMissing) {
    struct {
        std::string file;
        int iheader, n, ier;
        std::vector<std::string> names;
        int warnings;
    } cases[] = {
        {"'t'\n'a' 'b' 'c' 'd'\n", 2, 3, 0, {"a", "b", "c"}, 0},
        {"'t'\n'a', 'b'\t'c'\n'd' 'e'\n", 2, 5, 0, {"a", "b", "c", "File.col.4", "File.col.5"}, 1},
        {"'twelve_chars' 'x' 'open\n", 1, 2, 0, {"twelve_char", "x"}, 0},
        {"'t'\n'a',,'c'\n", 2, 3, 1, {"File.col.1", "File.col.2", "File.col.3"}, 0},
        {"'t'\n", 2, 2, 1, {"File.col.1", "File.col.2"}, 0},
        {"'t'\n", 4, 2, 2, {"File.col.1", "File.col.2"}, 0},
        {"'t'\n'a'\n", 0, 2, 0, {"File.col.1", "File.col.2"}, 1},
        {"'t'\n'a'\n", 2, 0, 0, {}, 0},
    };
    // Reads n names from line iheader: extra names are ignored, commas and tabs also separate
    // names, names are cut to 11 characters, and a short line is padded with 'File.col.' defaults
    // and one warning without using the next line. An empty field or a missing names line gives
    // ier 1, an end before it gives ier 2, and iheader 0 gives all defaults with a warning.
    for (auto& k : cases) {
        SCOPED_TRACE(k.file + " n=" + std::to_string(k.n));
        file(k.file);
        Arr1<FileColName, 99> names{};
        int ier = -1;
        getfnamcol(ier, names.ptr(), 99, k.n, "f.txt", kUnit, k.iheader, 0);
        std::string o = out();
        EXPECT_EQ(ier, k.ier);
        for (int i = 1; i <= k.n; ++i) EXPECT_EQ(names(i), k.names[static_cast<std::size_t>(i - 1)]) << i;
        // Entries past n stay blank.
        EXPECT_TRUE(names(k.n + 1).blank());
        EXPECT_EQ(count(o, "WARNING"), k.warnings) << o;
        // The rewind is checked only where a names line was asked for.
        if (k.iheader >= 1) {
            EXPECT_EQ(unit_lines_read(kUnit), 0);
        }
    }
}

TEST_F(Getfnamcol, ListsTheNamesAndClampsTheirCount) {
    file("'t' 'second name' 'c'\n");
    Arr1<FileColName, 3> names{};
    int ier = -1;
    // n 7 exceeds the capacity 3 and is cut to 3, so the three names on the line are read and
    // listed.
    getfnamcol(ier, names.ptr(), 3, 7, "f.txt", kUnit, 1, 0);
    std::string o = out();
    EXPECT_EQ(ier, 0);
    EXPECT_EQ(names(3), "c");
    EXPECT_NE(o.find(" Name of column   1 t\n Name of column   2 second name\n Name of column   3 c\n"),
              std::string::npos)
        << o;
}

}  // namespace
}  // namespace vok
