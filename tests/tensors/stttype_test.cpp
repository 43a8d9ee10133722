/*
 * Tests how stttype lays out a stress tensor data type in the shared sttblk1 and sttblk2 tables:
 * the counts, the kind and column of each variable, the names and the flags. Each test starts from
 * the empty layout of start-up mode 5. It then sets a type with mode 1, extends it with mode 11,
 * or picks one through the keyboard dialog of mode 2, and reads the tables or the console text
 * back. The rules shared with other data families run through kTensorSet and check_type_rules.
 */
#include "tensors/stttype.hpp"

#include <string>

#include "support/console_fixture.hpp"
#include "support/type_rules.hpp"
#include "tensors/blocks.hpp"

namespace vok {
namespace {

using test::count;

// Gives every test empty blocks and a start-up already done, with the console text captured by the
// base fixture.
class StttypeTest : public test::ConsoleTest {
  protected:
    void SetUp() override {
        // Both blocks are reset before the start-up call, so no layout or data from an earlier
        // test can leak into this one.
        ConsoleTest::SetUp();
        sttblk1 = Sttblk1{};
        sttblk2 = Sttblk2{};
        int id = 0;
        stttype(id, 5);
        // Discards the start-up banner so that each test's out() holds only its own messages.
        out();
    }
    // stttype takes the id by reference and may change it, so the returned id is the one in force:
    // set(555, 5) gives 0, and set(210) on type 200 gives 200.
    static int set(int id, int mode = 1) {
        stttype(id, mode);
        return id;
    }
    // n tensors with recognisable values in every column.
    static void fill(int n) {
        // Values are tagged as 100 i + column, so tensor 30, column 1 holds 3001; the extension
        // test checks exactly that value.
        sttblk1.nstt = n;
        sttblk2.titlestt = "tensors";
        sttblk2.filestt = "/data/a/rather/long/directory/name/tensors_from_search.txt";
        for (int i = 1; i <= n; ++i) {
            // Every column up to kMaxRColStt is written, not just the columns of the layout, so
            // anything a later layout forgets to clear would still be visible.
            for (int j = 1; j <= kMaxRColStt; ++j) sttblk1.rstt(i, j) = static_cast<float>(100 * i + j);
            sttblk1.istt(i, 1) = i;
            sttblk2.cstt(i, 1) = "T" + std::to_string(i);
        }
    }
    static int current_id() { return sttblk1.idtypstt(sttblk1.itypstt); }
    static std::string name(int v) { return std::string(sttblk2.varsttnam(v).trimmed()); }
    // Requires the newline after the text, so a line that only starts with the wanted text does
    // not match.
    static bool has(const std::string& o, const std::string& line) { return o.find(line + "\n") != std::string::npos; }
};

// The last digit is the number of coordinate variables: 200 has none and 253 has three.
constexpr int kBase[] = {200, 202, 203, 250, 252, 253};

// Bundles a setter, a filler and getters for this family, together with the ids and expected
// messages that check_type_rules runs through; the message list reports id 220 as a type that does
// not exist.
const test::TypeSet kTensorSet{"STRESS TENSOR",
                               [](int id, int mode) {
                                   stttype(id, mode);
                                   return id;
                               },
                               [](int n) {
                                   sttblk1.nstt = n;
                                   sttblk2.titlestt = "tensors";
                                   sttblk2.filestt = "/data/a/rather/long/directory/name/tensors_from_search.txt";
                                   for (int i = 1; i <= n; ++i)
                                       for (int j = 1; j <= kMaxRColStt; ++j)
                                           sttblk1.rstt(i, j) = static_cast<float>(100 * i + j);
                               },
                               [] { return sttblk1.nstt; },
                               [] { return std::string(sttblk2.titlestt.trimmed()); },
                               [] { return sttblk2.filestt; },
                               [](int i) { return sttblk1.rstt(i, 3); },
                               [] { return sttblk1.idtypstt(sttblk1.itypstt); },
                               250,
                               202,
                               210,
                               200,
                               200,
                               " INITIAL DATA TYPE = Si(Euler)+r0             ",
                               " FINAL   DATA TYPE = Si(Euler)+r0+aSh,iv      ",
                               {" STRESS TENSOR data id =  220", " NO SUCH DATA TYPE AVALAIBLE", " ==> RESETTING TO:",
                                "     index =    0", "     id    =    0", "     name  = STRESS (NONE YET)        "},
                               220};

TEST_F(StttypeTest, StartUpLaysOutTheEmptySet) {
    sttblk1 = Sttblk1{};
    sttblk2 = Sttblk2{};
    // An unknown id in start-up mode still leaves type 0 in force.
    EXPECT_EQ(set(555, 5), 0);
    EXPECT_NE(out().find(" INITIALIZING STRESS TENSOR DATA TYPE\n"), std::string::npos);
    const Sttblk1& b = sttblk1;
    EXPECT_EQ(b.ntypstt, 12);
    EXPECT_EQ(b.itypstt, 0);
    EXPECT_EQ(b.idtypstt(12), 263);
    EXPECT_EQ(sttblk2.typsttnam(0), "STRESS (NONE YET)");
    EXPECT_EQ(sttblk2.typsttnam(5), "Si(Euler)+r0+2cc+aSh,iv");
    EXPECT_EQ(sttblk2.titlestt, "none");
    EXPECT_EQ(sttblk2.filestt, "none");
    // These counts are never negative here, so a sum of zero means every one of them is zero.
    EXPECT_EQ(b.nstt + b.nvarstt + b.nrcolstt + b.nicolstt + b.nccolstt + b.nccstt, 0);
    for (int f = 1; f <= 3; ++f) EXPECT_FALSE(b.lsttflag(f)) << f;
}

// Every base layout: counts add up, reals fill rstt columns 1..nrcolstt, the
// id and the label sit in column 1 of their arrays, and every variable index
// points at the variable of that name.
TEST_F(StttypeTest, EveryBaseLayoutIsConsistent) {
    for (int id : kBase) {
        SCOPED_TRACE(id);
        fill(4);
        ASSERT_EQ(set(id), id);
        const Sttblk1& b = sttblk1;
        // For example 253 gives ncc = 3, so the layout holds 13 + 3 = 16 variables.
        const int ncc = id % 10;
        EXPECT_EQ(b.nstt, 0);
        EXPECT_EQ(b.nccstt, ncc);
        EXPECT_EQ(b.nvarstt, 13 + ncc);
        // Real, integer and text columns together account for every variable, one column each.
        EXPECT_EQ(b.nvarstt, b.nrcolstt + b.nicolstt + b.nccolstt);
        EXPECT_EQ(b.nicolstt, 1);
        EXPECT_EQ(b.nccolstt, 1);
        for (int v = 1; v <= b.nrcolstt; ++v) {
            EXPECT_EQ(b.ivastttype(v), 1) << v;
            EXPECT_EQ(b.jsttacol(v), v) << v;
        }
        EXPECT_EQ(b.ivastttype(b.ividstt), 2);
        EXPECT_EQ(b.jsttacol(b.ividstt), 1);
        EXPECT_EQ(b.ivastttype(b.ivlabstt), 3);
        EXPECT_EQ(b.jsttacol(b.ivlabstt), 1);
        EXPECT_EQ(name(b.ividstt), "id #");
        EXPECT_EQ(name(b.ivlabstt), "label");
        EXPECT_EQ(name(b.ivtheta), "theta");
        EXPECT_EQ(name(b.ivphi), "phi");
        EXPECT_EQ(name(b.ivpsi), "psi");
        EXPECT_EQ(name(b.ivr0), "r0");
        EXPECT_EQ(name(b.ivftm), "ftm");
        // The misfit is always the last real column.
        EXPECT_EQ(b.ivftm, b.nrcolstt);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(name(b.ivazstt(i)), "az s" + std::to_string(i));
            EXPECT_EQ(name(b.ivplstt(i)), "pl s" + std::to_string(i));
        }
        // Euler types and axis types use different names for the first coordinate.
        const char* first_cc = id < 250 ? "X-longitud" : "X-long";
        if (ncc >= 2) {
            EXPECT_EQ(name(b.ivccstt(1)), first_cc);
        }
        if (ncc == 3) {
            EXPECT_EQ(name(b.ivccstt(3)), "Z-Depth");
        }
        // Euler types list theta first, axis types S1 azimuth first.
        EXPECT_EQ(id < 250 ? b.ivtheta : b.ivazstt(1), 1);
        // Base types set flags 1 and 2; flag 3 appears only after the Sh/Sv extension.
        EXPECT_TRUE(b.lsttflag(1) && b.lsttflag(2));
        EXPECT_FALSE(b.lsttflag(3));
    }
}

TEST_F(StttypeTest, RepresentativeLayouts) {
    const Sttblk1& b = sttblk1;
    set(203);
    // The worked layout of 203: the S1 axis sits at 8 and 11, depth at 7, and the id at 15.
    EXPECT_EQ(b.ivazstt(1), 8);
    EXPECT_EQ(b.ivplstt(1), 11);
    EXPECT_EQ(b.ivccstt(3), 7);
    EXPECT_EQ(b.ividstt, 15);
    EXPECT_EQ(sttblk2.varsttnam(5), "X-longitud");

    set(252);
    EXPECT_EQ(sttblk2.varsttnam(8), "X-long");
    EXPECT_EQ(sttblk2.varsttnam(9), "Y-lat");
    EXPECT_EQ(b.ivtheta, 10);
    EXPECT_EQ(b.ivplstt(2), 4);
    EXPECT_EQ(b.ivlabstt, 15);
    // The indices of unused coordinates keep their old values, so only entries 1..nccstt can be
    // trusted.
    EXPECT_EQ(b.ivccstt(3), 7);  // left by 203: only entries 1..nccstt mean something
}

TEST_F(StttypeTest, SharedTypeRules) {
    // Runs the shared rules with this fixture's console output and a keyboard feeder.
    test::check_type_rules(
        kTensorSet, [this] { return out(); }, [](std::string k) { units_script(kUnitKeyboard, std::move(k)); });
}

TEST_F(StttypeTest, SameBaseTypeKeepsTheRenamedMisfit) {
    set(250);
    fill(20);
    // Setting the same base type again keeps both the data and this renamed column.
    sttblk2.varsttnam(11) = "ftm(deg)";  // as the misfit evaluation renames it
    EXPECT_EQ(set(250), 250);
    EXPECT_EQ(sttblk2.varsttnam(11), "ftm(deg)");
}

TEST_F(StttypeTest, TypeZeroEmptiesTheLayout) {
    set(253);
    fill(5);
    set(0);
    const Sttblk1& b = sttblk1;
    EXPECT_EQ(b.nstt + b.nvarstt + b.nrcolstt + b.nicolstt + b.nccolstt + b.nccstt, 0);
    EXPECT_FALSE(b.lsttflag(1) || b.lsttflag(2) || b.lsttflag(3));
    // Variable indices are not cleared by type 0; this 11 is the value left by 253.
    EXPECT_EQ(b.ivtheta, 11);  // indices stay as the last type left them
}

TEST_F(StttypeTest, ExtensionKeepsTheTensorsAndAddsShSv) {
    struct Case {
        int base, nvar, azsh_col;
    };
    // Each case lists the base type, its variable count after the extension (base + 3) and the
    // real column that receives AzShmax, which becomes the last real column.
    for (Case c : {Case{200, 16, 12}, Case{252, 18, 14}, Case{253, 19, 15}}) {
        SCOPED_TRACE(c.base);
        set(c.base);
        fill(30);
        EXPECT_EQ(set(c.base + 10, 11), c.base + 10);
        const Sttblk1& b = sttblk1;
        EXPECT_EQ(current_id(), c.base + 10);
        EXPECT_EQ(b.nstt, 30);
        EXPECT_EQ(sttblk2.titlestt, "tensors");
        EXPECT_EQ(sttblk2.filestt, "/data/a/rather/long/directory/name/tensors_from_search.txt");
        EXPECT_EQ(b.rstt(30, 1), 3001.0f);
        EXPECT_EQ(sttblk2.cstt(30, 1), "T30");
        EXPECT_EQ(b.nvarstt, c.nvar);
        EXPECT_EQ(b.nvarstt, b.nrcolstt + b.nicolstt + b.nccolstt);
        EXPECT_EQ(b.nrcolstt, c.azsh_col);
        EXPECT_EQ(b.nicolstt, 3);
        EXPECT_TRUE(b.lsttflag(1) && b.lsttflag(2) && b.lsttflag(3));
        // The three added variables are AzShmax, then iSv and Vquality, so AzShmax is nvar - 2: 17
        // for 253.
        EXPECT_EQ(b.ivazsh, c.nvar - 2);
        EXPECT_EQ(name(b.ivazsh), "AzShmax");
        EXPECT_EQ(b.ivastttype(b.ivazsh), 1);
        EXPECT_EQ(b.jsttacol(b.ivazsh), c.azsh_col);
        EXPECT_EQ(name(b.ivisv), "iSv");
        EXPECT_EQ(b.ivastttype(b.ivisv), 2);
        EXPECT_EQ(b.jsttacol(b.ivisv), 2);
        EXPECT_EQ(name(b.ivvql), "Vquality");
        EXPECT_EQ(b.jsttacol(b.ivvql), 3);
        // The base variables are where they were: the id stays in istt column 1.
        EXPECT_EQ(b.jsttacol(b.ividstt), 1);
        EXPECT_EQ(b.ivastttype(b.ividstt), 2);
        // The largest layout stays clear of the work columns.
        EXPECT_LE(b.nrcolstt, 15);
        EXPECT_LE(b.nicolstt, 3);
        EXPECT_EQ(out(), "");
    }
}

// A new layout leaves nothing of a larger earlier one above its counts.
TEST_F(StttypeTest, LayoutClearsTheTablesAboveItsCounts) {
    set(253);
    set(263, 11);  // 19 variables, 15 real and 3 integer columns
    // Fills every column name and the third integer name, so the next layout has to clear them.
    for (int j = 1; j <= kMaxRColStt; ++j) sttblk2.rsttcolnam(j) = "col" + std::to_string(j);
    sttblk2.isttcolnam(3) = "vql";
    sttblk1.nrsttcolnam = 15;
    for (int id : {200, 0}) {
        SCOPED_TRACE(id);
        set(id);
        const Sttblk1& b = sttblk1;
        for (int v = b.nvarstt + 1; v <= kMaxVarStt; ++v) {
            EXPECT_EQ(name(v), "") << v;
            EXPECT_EQ(b.ivastttype(v) + b.jsttacol(v) + b.jsttfcol(v), 0) << v;
        }
        for (int j = b.nrcolstt + 1; j <= kMaxRColStt; ++j) EXPECT_TRUE(sttblk2.rsttcolnam(j).blank()) << j;
        EXPECT_TRUE(sttblk2.isttcolnam(3).blank());
        // The count of real column names follows the new layout.
        EXPECT_EQ(b.nrsttcolnam, b.nrcolstt);
    }
    EXPECT_EQ(sttblk2.rsttcolnam(11), "");  // type 0 holds no column at all
}

TEST_F(StttypeTest, BackToTheBaseTypeDropsTheExtension) {
    set(200);
    set(210, 11);
    fill(6);
    // Going back to the base type is a new layout, so the tensors are dropped.
    EXPECT_EQ(set(200), 200);
    EXPECT_EQ(sttblk1.nstt, 0);
    EXPECT_EQ(sttblk1.nvarstt, 13);
    EXPECT_EQ(sttblk1.nicolstt, 1);
    EXPECT_FALSE(sttblk1.lsttflag(3));
}

TEST_F(StttypeTest, ExtendedTypeCannotBeSetAndKeepsTheLayout) {
    set(200);
    fill(8);
    // An extended id asked for in mode 1 is refused, and the current type stays.
    EXPECT_EQ(set(210), 200);
    EXPECT_EQ(sttblk1.nvarstt, 13);
}

TEST_F(StttypeTest, ExtensionOtherThanBasePlusTenFails) {
    struct Case {
        int current, asked;
    };
    // 212 and 260 are not 200 + 10, and type 0 has no base to extend, so each request fails.
    for (Case c : {Case{200, 212}, Case{200, 260}, Case{0, 210}}) {
        SCOPED_TRACE(c.asked);
        set(c.current);
        fill(3);
        const int nvar = sttblk1.nvarstt;
        EXPECT_EQ(set(c.asked, 11), c.current);
        EXPECT_EQ(current_id(), c.current);
        EXPECT_EQ(sttblk1.nstt, 3);
        EXPECT_EQ(sttblk1.nvarstt, nvar);
        const std::string o = out();
        EXPECT_TRUE(has(o, " DATA EXTENSION FAILURE:")) << o;
        EXPECT_EQ(count(o, "ERROR"), 1);
    }
    set(200);
    set(212, 11);
    // The failure report names the initial type and the type that was asked for, then states that
    // nothing was done.
    const std::string o = out();
    EXPECT_TRUE(has(o, " INITIAL DATA TYPE = Si(Euler)+r0             ")) << o;
    EXPECT_TRUE(has(o, " FINAL   DATA TYPE = Si(Euler)+r0+2cc+aSh,iv  ")) << o;
    EXPECT_TRUE(has(o, " ===> NO ACTION"));
}

TEST_F(StttypeTest, ExtensionToAnUnknownIdIsRefused) {
    // Reported, then the extension fails; 210 stays.
    set(200);
    set(210, 11);
    fill(5);
    out();
    // An unknown target gives two errors: one for the id and one for the failed extension.
    EXPECT_EQ(set(220, 11), 210);
    EXPECT_EQ(current_id(), 210);
    EXPECT_EQ(sttblk1.nstt, 5);
    const std::string o2 = out();
    EXPECT_EQ(count(o2, "ERROR"), 2);
    EXPECT_TRUE(has(o2, " DATA EXTENSION FAILURE:"));
}

TEST_F(StttypeTest, DialogLaysOutTheSelectedType) {
    set(200);
    fill(9);
    out();
    // 253 is chosen in the dialog and 99 leaves it; the new layout then has 13 + 3 = 16 variables.
    keyboard("253\n99\n");
    EXPECT_EQ(set(0, 2), 253);
    EXPECT_EQ(sttblk1.nvarstt, 16);
}

}  // namespace
}  // namespace vok
