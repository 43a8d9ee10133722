/*
 * Drives the settings routines for fault, stress, symbol, Mohr, great-circle and stereo-frame
 * parameters through their modes. Mode 5 loads defaults and prints a start-up message, and
 * afterwards mode 3 of sfs and sstt prints nothing. Mode 1 takes the caller's values, while modes
 * 0 and 2 open menus. Menus read answers queued by keyboard() or command_file(), where item
 * numbers pick entries and 99 leaves. Each test queues its answers before the call, then checks
 * the text from out() and the global blocks.
 */
#include <string>

#include "faults/blocks.hpp"
#include "stereo/frame.hpp"
#include "stereo/greatcircle.hpp"
#include "stereo/marks.hpp"
#include "stereo/mohr.hpp"
#include "stereo/stereo_fixture.hpp"
#include "stereo/symbols.hpp"
#include "tensors/blocks.hpp"

namespace vok {
namespace {

using test::count;

class SettingsTest : public test::StereoTest {};

template <int N>
std::vector<int> codes(const Arr1<int, N>& a) {
    // Copies the array's v storage into a vector so EXPECT_EQ can compare and print it.
    return std::vector<int>(a.v.begin(), a.v.end());
}

TEST_F(SettingsTest, SymbolStartUp) {
    // Zeroed so that the defaults are seen written by mode 5.
    fsblk1.isymbfs.fill(0);
    sttblk1.isymbstt.fill(0);
    sfs(5);
    sstt(5);
    std::string o = out();
    EXPECT_EQ(codes(fsblk1.isymbfs), (std::vector<int>{101, 101, 1, 5, 1, 5, 1, 5}));
    EXPECT_EQ(codes(sttblk1.isymbstt), (std::vector<int>{5, 9, 4, 40, 3, 6}));
    EXPECT_NE(o.find("INITIALIZING FAULT AND SLIP PARAMETERS"), std::string::npos);
    EXPECT_NE(o.find("INITIALIZING STRESS TENSOR PARAMETERS"), std::string::npos);
    sfs(3);
    sstt(3);
    EXPECT_EQ(out(), "");
}

TEST_F(SettingsTest, FaultSymbolMenuEditsOnePairInPlace) {
    dspaxbk.isymbstd = 7;
    dspaxbk.isymbalt = 8;
    // 20: the pole pair through the pair dialog (standard 3, alternate -4);
    // 41: the second azimuth-rake symbol; 55: no such item.
    keyboard("20\n10\n3\n20\n-4\n99\n41\n-2\n55\n99\n");
    // 20 opens the pole pair dialog. There, 10 then 3 sets the standard, 20 then -4 the alternate,
    // and 99 returns. 41 then -2 sets the eighth code, 55 draws the single UNKNOWN ANSWER, and 99
    // ends.
    sfs(2);
    std::string o = out();
    EXPECT_EQ(codes(fsblk1.isymbfs), (std::vector<int>{101, 101, 3, -4, 1, 5, 1, -2}));
    EXPECT_EQ(dspaxbk.isymbstd, 7);  // the drawers' pair is not touched
    EXPECT_EQ(dspaxbk.isymbalt, 8);
    EXPECT_NE(o.find(" Pole down symbol...........20    1\n"), std::string::npos);
    EXPECT_NE(o.find(" Symbols for pole\n"), std::string::npos);
    EXPECT_NE(o.find(" SET UP IS OK ==> EXIT ........ 99\n"), std::string::npos);
    EXPECT_EQ(count(o, "UNKNOWN ANSWER !"), 1);
}

TEST_F(SettingsTest, SymbolMenusUnderACommandFile) {
    // sfs shows only its head, sstt its whole menu.
    command_file("99\n");
    sfs(2);
    std::string o = out();
    EXPECT_EQ(count(o, "FAULT & SLIP PARAMETERS:"), 0);
    EXPECT_EQ(count(o, "subroutine sfs"), 1);
    // 41 is no stress item and draws the UNKNOWN ANSWER. 30 opens the S3 dialog, left by 99, and
    // the last 99 ends the menu. The menu is printed before each of its three answers.
    command_file("41\n30\n99\n99\n");
    sstt(2);
    o = out();
    EXPECT_EQ(count(o, "STRESS TENSOR PARAMETERS:"), 3);
    EXPECT_EQ(count(o, " S3 down plot symbol........30    3\n"), 3);
    EXPECT_EQ(count(o, "UNKNOWN ANSWER !"), 1);
    EXPECT_EQ(count(o, "Symbols for S3"), 1);
}

TEST_F(SettingsTest, SymbolPairModes) {
    int s = 150, a = -1;
    keyboard("99\n");
    // 150 lies outside [-99, 101], so the caller's standard is reset to 1 and a menu follows, left
    // by 99. The stored standard stays 0 and the alternate -1 is kept.
    sdspaxsymb(s, a, 200);
    std::string o = out();
    EXPECT_EQ(s, 1);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(dspaxbk.isymbstd, 0);
    EXPECT_NE(o.find(" Standard  symbol =  150\n outside [  -99 ,  101 ]\n ==> RESETTING TO:\n"
                     " Standard  symbol =    1\n"),
              std::string::npos);
    EXPECT_NE(o.find(" set up:\n"), std::string::npos);
    // The plot core's symbol types are listed between the radial marks and the items.
    EXPECT_NE(o.find(" line     ................ 100\n circle   .................. 0\n"), std::string::npos);
    s = 5;
    a = 7;
    // Mode 1 stores the pair without printing.
    sdspaxsymb(s, a, 1);
    EXPECT_EQ(out(), "");
    EXPECT_EQ(dspaxbk.isymbstd, 5);
    EXPECT_EQ(dspaxbk.isymbalt, 7);
    // 10 asks for the standard; 102 falls outside [-99, 101] and is refused, and 101 is taken.
    keyboard("10\n102\n101\n99\n");
    sdspaxsymb(s, a, 2);
    EXPECT_EQ(dspaxbk.isymbstd, 101);
    EXPECT_NE(out().find(" currently stored:\n standard  type =    5\n"), std::string::npos);
}

TEST_F(SettingsTest, MohrFrameSettings) {
    std::string x(20, ' '), y(20, ' '), g(20, ' ');
    int np = 0, kind = 0;
    // Mode 5 writes the defaults back into the caller's strings and counts, with labels
    // blank-padded to 20.
    srepmohr(x, y, g, np, kind, 5);
    EXPECT_EQ(x, "Sn" + std::string(18, ' '));
    EXPECT_EQ(g, "Reduced Mohr        ");
    EXPECT_EQ(np, 200);
    EXPECT_EQ(kind, 2);
    EXPECT_NE(out().find("INITIALIZING MOHR FRAME PARAMETERS"), std::string::npos);
    // 20 then 1 chooses the full circle. 10 asks for points, where 0 and 1001 are refused, which
    // gives the two out-of-range lines, and 360 is taken.
    keyboard("20\n1\n10\n0\n1001\n360\n7\n99\n");
    srepmohr(x, y, g, np, kind, 2);
    std::string o = out();
    EXPECT_NE(o.find(" nb of points for full circle ..10  200\n full or half Mohr .............20    2\n"
                     " xlabel .......................... Sn"),
              std::string::npos);
    EXPECT_NE(o.find(" do not draw mohr frame .....0\n"), std::string::npos);
    EXPECT_EQ(mohfram.ifullmohr, 1);
    EXPECT_EQ(mohfram.npmohr, 360);
    EXPECT_EQ(count(o, "outside ["), 2);
    // Caller's values are stored unchecked, the labels cut.
    x = "Normal stress";
    np = 5000;
    // Kept at 5000 here, although the menu refused 1001.
    srepmohr(x, y, g, np, kind, 1);
    EXPECT_EQ(mohfram.npmohr, 5000);
    EXPECT_EQ(mohfram.xlabmohr, "Nor");
}

TEST_F(SettingsTest, GreatCirclePoints) {
    int n = 0;
    sdspgc(n, 5);
    EXPECT_EQ(dspgcbk.npgc, 40);
    // 10 opens the prompt. 1500 is refused and asked again, and the empty answer keeps 40, hence
    // the two prompts; 99 ends.
    keyboard("10\n1500\n\n99\n");
    sdspgc(n, 0);
    std::string o = out();
    EXPECT_EQ(count(o, "Enter nb of pts per great circle"), 2);
    EXPECT_NE(o.find(" nb of points to draw ..........10    40\n ---"), std::string::npos);
    EXPECT_EQ(dspgcbk.npgc, 40);
    n = 2000;
    // Mode 1 stores 2000, which the menu refused as 1500.
    sdspgc(n, 1);
    EXPECT_EQ(dspgcbk.npgc, 2000);
}

TEST_F(SettingsTest, StereoFrameSettings) {
    srepstereo0(5);
    EXPECT_EQ(stefram2.npstefram, 200);
    EXPECT_EQ(stefram2.label(1), "North");
    EXPECT_TRUE(stefram2.llabel(2));
    EXPECT_FALSE(stefram2.llabel(3));
    out();
    // A corner label set by a drawing, then cleared by mode 7.
    std::string t = "ABCDEFGHIJK";
    int on = 1, idx = 4;
    // Mode 1 sets label 4 and switches it on, blank-padded to 15 characters.
    srepstereolabel1(t, on, idx, 1);
    EXPECT_EQ(stefram2.label(4), "ABCDEFGHIJK    ");
    EXPECT_TRUE(stefram2.llabel(4));
    stefram2.npstefram = 77;
    // Mode 7 puts the labels back to their defaults without printing, but keeps the point count of
    // 77.
    srepstereo0(7);
    EXPECT_EQ(out(), "");
    EXPECT_EQ(stefram2.label(4), "None");
    EXPECT_FALSE(stefram2.llabel(4));
    EXPECT_EQ(stefram2.npstefram, 77);
    EXPECT_EQ(stefram2.label(2), "East");

    // The menu: label 3, points, axis switch.
    keyboard("3\n2\nN = 12\n3\n1\n99\n10\n10\n500\n99\n20\nn\n99\n");
    // The printed points line still shows 77 before the change to 500. The 'n' answered to item 20
    // turns the axes off.
    srepstereo0(2);
    std::string o = out();
    EXPECT_NE(o.find(" X axis     :North          :T:..1\n"), std::string::npos);
    EXPECT_NE(o.find(" nb of points to draw ..........10      77\n"), std::string::npos);
    EXPECT_EQ(stefram2.label(3), "N = 12");
    EXPECT_TRUE(stefram2.llabel(3));
    EXPECT_EQ(stefram2.npstefram, 500);
    EXPECT_FALSE(stefram2.ldrawaxis);

    // Bad index or switch in a drawing's mode: warned and reset, no menu.
    idx = 9;
    on = 1;
    // Index 9 is outside 1 to 6, so it is reset to 6 with a warning. No menu opens, and label 6
    // stays 'None'.
    srepstereolabel1(t, on, idx, 1);
    o = out();
    EXPECT_EQ(idx, 6);
    EXPECT_EQ(count(o, "label number must be in [1,6]"), 1);
    EXPECT_EQ(count(o, "STEREO FRAME LABELS"), 0);
    EXPECT_EQ(stefram2.label(6), "None");
    idx = 5;
    on = 3;
    // A switch of 3 is reset to 0, which leaves label 5 off.
    srepstereolabel1(t, on, idx, 1);
    o = out();
    EXPECT_EQ(on, 0);
    EXPECT_NE(o.find(" draw or not (0/1) =    3\n should be in [0,1]\n ==>reset to =    0\n"), std::string::npos);
    EXPECT_FALSE(stefram2.llabel(5));
    // The same in a menu mode opens the label menu.
    keyboard("99\n");
    on = 3;
    srepstereolabel1(t, on, idx, 0);
    EXPECT_EQ(count(out(), "STEREO FRAME LABELS"), 1);
}

}  // namespace
}  // namespace vok
