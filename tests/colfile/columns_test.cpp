// Variable-to-column correspondence dialog, on a scripted file unit.
#include <gtest/gtest.h>

#include <string>

#include "colfile/colfile.hpp"
#include "colfile_fixture.hpp"
#include "console/arr.hpp"
#include "console/units.hpp"

namespace vok {
namespace {

using test::ColfileTest;
using test::count;
using test::kUnit;

const std::string kFile = "'A title'\n'strike' 'dip' 'rake' 'site'\n1 2 3 4\n";

// The tables of a caller with up to 99 variables and 13 array columns.
struct Tables {
    // Starts at -1 so each test can tell that the call wrote a status.
    int ier = -1;
    // Each variable defaults to array column i and file column i, so with nvar 3 variable 3 reads
    // file column 3, 'rake', unless a test moves it.
    Arr1<int, 99> jcol{}, jfcol{};
    Arr1<ColName, 99> namvar{};
    int nvar = 3;
    Arr1<ColName, 13> namrcol{};
    // Left at -1; the call sets it to the highest array column in use, 3 in the first test.
    int ncol = -1;

    Tables() {
        for (int i = 1; i <= 99; ++i) {
            jcol(i) = i;
            jfcol(i) = i;
            namvar(i) = "Name" + std::to_string(i);
        }
    }
    // Passes 13 as the array-column limit; mode 0 runs the dialog, mode 1 makes one pass without
    // the status table, and mode 3 takes the stored correspondence.
    void run(int imodcor, int mode, int maxvar = 11) {
        scol2var2(ier, jcol.ptr(), jfcol.ptr(), namvar.ptr(), nvar, maxvar, namrcol.ptr(), ncol, 13, "f.txt", kUnit,
                  imodcor, mode);
    }
};

class Scol2var2 : public ColfileTest {
  protected:
    void SetUp() override {
        ColfileTest::SetUp();
        readrealsetup.ititle = 1;
        readrealsetup.iheader = 2;
        file(kFile);
    }
};

TEST_F(Scol2var2, TableShowsTheFileNamesAndTheCommandNumbers) {
    Tables t;
    // Variable 3 now reads file column 4, 'site', so array column 3 is named site, unused array
    // column 4 gets 'Nodata.4', and the highest file column read, nfcolmax, becomes 4.
    t.jfcol(3) = 4;
    keyboard("\n");
    t.run(1, 0);
    std::string o = out();
    EXPECT_EQ(t.ier, 0);
    EXPECT_NE(o.find(" Title: A title\n"), std::string::npos) << o;
    EXPECT_NE(o.find(" |nb|   name   |nb|   name   |nb|   name   |\n"
                     " |--|----------|--|----------|--|----------|\n"
                     " | 1|Name1     | 1|strike    | 1|strike    | 1\n"
                     " | 2|Name2     | 2|dip       | 2|dip       | 2\n"
                     " | 3|Name3     | 3|site      | 4|site      | 3\n"
                     " ------------------------------------------- |\n"
                     " Command to modify correspondance <----------+\n"
                     " Change listing type .............300\n"),
              std::string::npos)
        << o;
    EXPECT_NE(o.find(" Planning to read     :   4\n"), std::string::npos);  // file columns
    EXPECT_EQ(t.namrcol(3), "site");
    EXPECT_EQ(t.namrcol(4), "Nodata.4");
    EXPECT_EQ(t.ncol, 3);
    EXPECT_EQ(readrealsetup.nfcolmax, 4);
    EXPECT_EQ(readrealsetup.namfcol(4), "site");
    EXPECT_EQ(readrealsetup.nvarread, 3);
    EXPECT_EQ(readrealsetup.jfcola(3), 4);
}

TEST_F(Scol2var2, EditingLevelsDecideWhatMayChange) {
    struct {
        int imodcor;
        std::string answers;
        const char* name;
        int jcol2, jfcol2;
        const char* asked;
    } cases[] = {
        {1, "2\n3\n\n", "Name2", 2, 3, "New file column nb"},
        {2, "2\n5\n3\n\n", "Name2", 5, 3, "New array column nb"},
        {3, "2\nazimuth\n5\n3\n\n", "azimuth", 5, 3, "New variable name"},
        {0, "2\n\n", "Name2", 2, 2, ""},
    };
    // Each case answers 2 to pick variable 2, then one value per prompt the level allows: level 1
    // asks only the file column, level 2 adds the array column and level 3 adds the name, while
    // level 0 offers no edit, so its answer 2 changes nothing.
    for (auto& k : cases) {
        SCOPED_TRACE(k.imodcor);
        // The unit is loaded afresh for each case.
        file(kFile);
        Tables t;
        keyboard(k.answers);
        t.run(k.imodcor, 0);
        std::string o = out();
        EXPECT_EQ(t.namvar(2), k.name);
        EXPECT_EQ(t.jcol(2), k.jcol2);
        EXPECT_EQ(t.jfcol(2), k.jfcol2);
        EXPECT_EQ(readrealsetup.jfcola(2), k.jfcol2);
        if (*k.asked) {
            EXPECT_NE(o.find(k.asked), std::string::npos) << o;
            EXPECT_NE(o.find(" Modifying correspondance\n Variable name  = Name2     \n Array col nb   =   2\n"),
                      std::string::npos);
            // File column 3 of kFile is 'rake', and its name follows the variable to whichever
            // array column it now stores in.
            EXPECT_EQ(t.namrcol(k.jcol2), "rake");
        } else {
            EXPECT_EQ(count(o, "Modifying"), 0);
            EXPECT_NE(o.find(" | 3|Name3     | 3|rake      | 3|rake      |\n -----"), std::string::npos) << o;
        }
        // The count command 200 is listed only at level 4.
        EXPECT_EQ(count(o, "New array column nb"), k.imodcor >= 2 ? 1 : 0);
        EXPECT_EQ(count(o, "New variable name"), k.imodcor >= 3 ? 1 : 0);
        EXPECT_EQ(count(o, "...200"), 0);
    }
}

TEST_F(Scol2var2, LevelFourChangesTheCountAndDefaultsOnlyAddedVariables) {
    Tables t;
    t.jfcol(3) = 2;
    // Command 200 with answer 5 raises nvar from 3 to 5; only variables 4 and 5 get default names
    // and their own array columns.
    keyboard("200\n5\n\n");
    t.run(4, 0);
    EXPECT_EQ(t.nvar, 5);
    EXPECT_EQ(t.jfcol(3), 2);  // the variables that existed keep their columns
    EXPECT_EQ(t.namvar(3), "Name3");
    EXPECT_EQ(t.namvar(5), "Variable.5");
    EXPECT_EQ(t.jcol(5), 5);
    EXPECT_EQ(readrealsetup.nvarread, 5);
    // Drops the first run's output so the check below sees only the second run.
    out();

    file(kFile);
    // Lowering the count to 2 leaves entries 3 to 5 in the tables; ncol follows the two variables
    // still read.
    keyboard("200\n2\n\n");
    t.run(4, 0);
    EXPECT_EQ(t.nvar, 2);
    EXPECT_EQ(t.namvar(5), "Variable.5");  // left as they were, no longer read
    EXPECT_EQ(readrealsetup.nvarread, 2);
    EXPECT_EQ(t.ncol, 2);
    EXPECT_NE(out().find(" Change nb of variables to read...200\n"), std::string::npos);
}

TEST_F(Scol2var2, ColumnsOutOfRangeAreResetWithOnePause) {
    // With pauses on, the four warnings below still wait for only one return.
    iocom.lpause = true;
    Tables t;
    t.nvar = 4;
    // Array column 15 is past the limit 13 and is cut to 13, and array column 0 becomes 1; file
    // columns 120 (past 99) and 0 are both reset to 1.
    t.jcol(1) = 15;
    t.jcol(2) = 0;
    t.jfcol(3) = 120;
    t.jfcol(4) = 0;
    keyboard("\n");
    t.run(1, 1);
    std::string o = out();
    EXPECT_EQ(t.jcol(1), 13);
    EXPECT_EQ(t.jcol(2), 1);
    EXPECT_EQ(t.jfcol(3), 1);
    EXPECT_EQ(t.jfcol(4), 1);
    EXPECT_EQ(t.ncol, 13);
    EXPECT_EQ(count(o, "WARNING"), 4);
    EXPECT_EQ(count(o, "HIT RETURN"), 1);
    EXPECT_NE(o.find(" max file col nb to read =  99\n ====> RESET file col nb =   1\n"), std::string::npos) << o;
    EXPECT_NE(o.find("     array col nb to store  =  15\n max array col nb available =  13\n"), std::string::npos);
    EXPECT_EQ(count(o, "CORRESPONDANCE STATUS"), 0);  // odd mode: one silent pass
}

TEST_F(Scol2var2, SharedArrayColumnTakesTheLaterName) {
    Tables t;
    // Variables 1 and 3 both store in array column 1; the name of variable 3's file column,
    // 'rake', wins, array column 3 is left as 'Nodata.3' and ncol is 2.
    t.jcol(3) = 1;
    t.run(1, 1);
    EXPECT_EQ(t.namrcol(1), "rake");
    EXPECT_EQ(t.namrcol(3), "Nodata.3");
    EXPECT_EQ(t.ncol, 2);
}

TEST_F(Scol2var2, AnswerNinetyNineLeavesEvenWithManyVariables) {
    Tables t;
    // With 99 variables and maxvar 99 the call lowers nvar to 98, then the answer 99 leaves the
    // dialog without any edit.
    t.nvar = 99;
    keyboard("99\n");
    t.run(1, 0, 99);
    std::string o = out();
    EXPECT_EQ(t.nvar, 98);
    EXPECT_NE(o.find(" Trying to set nvar =  99 variables\n Max nb of variables =  98\n ===> RESET nvar =  98\n"),
              std::string::npos)
        << o;
    EXPECT_EQ(count(o, "Modifying"), 0);
}

TEST_F(Scol2var2, UnreadableNamesGiveDefaultsAndAFailure) {
    // The second name's quote never closes, so ier is 1 and every file column gets a 'File.col.'
    // default.
    file("'A title'\n'strike' 'dip\n");
    Tables t;
    keyboard("\n");
    t.run(1, 0);
    std::string o = out();
    EXPECT_EQ(t.ier, 1);
    EXPECT_NE(o.find(" COULD NOT READ COLUMN HEADERS\n IN FILE: f.txt\n ===> setting default header\n"),
              std::string::npos)
        << o;
    EXPECT_EQ(t.namrcol(2), "File.col.2");
    EXPECT_EQ(count(o, "CORRESPONDANCE STATUS"), 1);  // the dialog still runs
}

TEST_F(Scol2var2, StoredCorrespondenceServesModesTwoAndThree) {
    // Mode 3 copies the stored count, columns and names into the caller's tables; the name is cut
    // to the table's 10 characters, and nfcolmax 3 is the larger of the stored file columns 1 and
    // 3.
    readrealsetup.nvarread = 2;
    readrealsetup.jcola(2) = 7;
    readrealsetup.jfcola(2) = 3;
    readrealsetup.namvara(2) = "stored_name";
    readrealsetup.jcola(1) = 1;
    readrealsetup.jfcola(1) = 1;
    Tables t;
    t.run(1, 3);
    EXPECT_EQ(t.nvar, 2);
    EXPECT_EQ(t.jcol(2), 7);
    EXPECT_EQ(t.namvar(2), "stored_nam");
    EXPECT_EQ(t.namrcol(7), "rake");
    EXPECT_EQ(readrealsetup.nfcolmax, 3);
}

}  // namespace
}  // namespace vok
