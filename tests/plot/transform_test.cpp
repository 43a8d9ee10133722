/*
 * Checks the conversions between user, cm and device coordinates. Win holds the arguments of
 * sus2cm3: a 15 cm box at (2, 2) cm for user -10..10 with equal scales. set(mode) passes them by
 * reference, so a fetch in mode 3 writes the stored window back into them. expect_cm runs us2cm on
 * one point and compares within 1e-5 cm. The set-ups go through modes 1 (set), 3 (fetch), 5
 * (initialise), 7 (default map on every subplot), and 0 and 4 (menus).
 */
#include "plot/transform.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "plot_fixture.hpp"

namespace vok::test {
namespace {

using Transform = PlotTest;

struct Win {
    float xcm0 = 2, ycm0 = 2, xlcm = 15, ylcm = 15, xumin = -10, xumax = 10, yumin = -10, yumax = 10;
    int iso = 1;
    void set(int mode) { sus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, iso, mode); }
};

void expect_cm(float xu, float yu, float xc, float yc) {
    float x = 0, y = 0;
    us2cm(x, y, xu, yu);
    EXPECT_NEAR(x, xc, 1e-5f) << "user " << xu << "," << yu;
    EXPECT_NEAR(y, yc, 1e-5f) << "user " << xu << "," << yu;
}

TEST_F(Transform, WindowDefaultsPlaceTheUserSquareOnTheBox) {
    Win w;
    w.set(5);
    // 20 user units over 15 cm is 0.75 cm per unit, so user 0 sits at 2 + 7.5 = 9.5 cm.
    expect_cm(0, 0, 9.5f, 9.5f);
    expect_cm(-10, -10, 2, 2);
    expect_cm(10, 10, 17, 17);
    float xu = 1, yu = 1;
    cm2us(xu, yu, 9.5f, 9.5f);
    EXPECT_NEAR(xu, 0, 1e-5f);
    EXPECT_NEAR(yu, 0, 1e-5f);
    float xd = 0, yd = 0;
    us2de(xd, yd, 10, 10);  // 10 pixels per cm
    EXPECT_NEAR(xd, 170, 1e-3f);
    EXPECT_NEAR(yd, 170, 1e-3f);
}

// A user -> cm map changed in the block is followed by the cm -> user map
// once scm2us rebuilds it.
TEST_F(Transform, CmToUserMapRebuiltFromTheUserMap) {
    Win w;
    w.set(5);
    const int k = plt1blk.isubcur;
    // us0tocm(1, k) is the cm offset of user x 0 on subplot k.
    plt1blk.us0tocm(1, k) += 1.0f;  // the page origin moved 1 cm right
    // Without this rebuild, cm2us would still invert the old map and give user (10.5 - 9.5) / 0.75
    // = 1.33 instead of 0.
    scm2us();
    float xu = 1, yu = 1;
    cm2us(xu, yu, 10.5f, 9.5f);
    EXPECT_NEAR(xu, 0, 1e-5f);
    EXPECT_NEAR(yu, 0, 1e-5f);
}

TEST_F(Transform, WindowScalesEqualOrIndependent) {
    struct Case {
        float xumin, xumax;
        int iso;
        float xu, yu, xc, yc;
    } cases[] = {
        {0, 10, 1, 10, 5, 17, 9.5f},  // equal scales: 1.5 cm per unit, top of the box stays empty
        {0, 10, 0, 10, 5, 17, 17},    // independent: y scale 3
        {0, 10, 2, 10, 5, 17, 17},    // any value but 1 is independent
        {10, 0, 1, 10, 5, 2, 9.5f},   // reversed x range keeps its sign
        {10, 0, 1, 0, 0, 17, 2},
    };
    // With x range 0..10 and y range 0..5 in a 15 cm box, equal scales take the smaller 1.5 cm per
    // unit, so user (10, 5) is (17, 9.5) cm; independent scales give y 15 / 5 = 3 cm per unit and
    // a y of 17 cm.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iso);
        Win w;
        w.xumin = c.xumin, w.xumax = c.xumax, w.yumin = 0, w.yumax = 5, w.iso = c.iso;
        w.set(1);
        expect_cm(c.xu, c.yu, c.xc, c.yc);
    }
}

TEST_F(Transform, WindowFetchOfANeverSetSubplotGivesTheDefaults) {
    float x0 = 10, y0 = 10, xx = 2, xy = 0, yx = 0, yy = 2;
    // Fixed-scale map: user 0 at (10, 10) cm and 2 cm per unit, so user (1, 1) is at 12 cm.
    sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    Win w;
    // The fetch overwrites this 0 with the stored 15 cm.
    w.xlcm = 0;
    w.set(3);
    EXPECT_EQ(w.xlcm, 15);
    EXPECT_EQ(w.xumin, -10);
    EXPECT_EQ(w.iso, 1);
    expect_cm(1, 1, 12, 12);  // the fetch changed nothing
    // After a window set-up, a later fixed-scale map leaves the window set-up to fetch.
    Win a;
    a.xumin = 0, a.xumax = 1, a.yumin = 0, a.yumax = 1, a.iso = 0;
    a.set(1);
    // The fixed-scale map replaces the active map, but the window values from a stay stored for
    // the next fetch.
    sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    Win b;
    b.set(3);
    EXPECT_EQ(b.xumax, 1);
    EXPECT_EQ(b.iso, 0);
    expect_cm(1, 1, 12, 12);
}

TEST_F(Transform, FixedScaleFetchRebuildsAndModeSevenSetsEverySubplot) {
    int isub = 4;
    ssubplot(isub, 1);
    float x0 = 3, y0 = 4, xx = 0, xy = -2, yx = 2, yy = 0;  // a rotation by 90 degrees, 2 cm per unit
    sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    // cm = origin + [[xx, xy], [yx, yy]] x user: user (1, 0) gives x = 3 + 0 and y = 4 + 2 = 6.
    expect_cm(1, 0, 3, 6);
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    // Mode 3 writes the stored map of subplot 4 back into the arguments.
    sus2cm1(a, b, c, d, e, f, 3);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(d, -2);
    float xu = 0, yu = 0;
    cm2us(xu, yu, 3, 6);
    EXPECT_NEAR(xu, 1, 1e-6f);
    EXPECT_NEAR(yu, 0, 1e-6f);

    // The arguments still hold the rotation, yet every subplot gets the default map with user 0 at
    // 10 cm and 1 cm per unit, and subplot 4 stays current.
    sus2cm1(a, b, c, d, e, f, 7);
    EXPECT_EQ(plt1blk.isubcur, 4);
    for (int k : {1, 4, 35}) {
        isub = k;
        ssubplot(isub, 1);
        // User (1, 2) is at 10 + 1 and 10 + 2 cm, and at device x 110 with 10 pixels per cm.
        expect_cm(1, 2, 11, 12);
        float xd = 0, yd = 0;
        us2de(xd, yd, 1, 2);
        EXPECT_NEAR(xd, 110, 1e-3f);
        cm2us(xu, yu, 11, 12);
        EXPECT_NEAR(xu, 1, 1e-5f);
        EXPECT_NEAR(yu, 2, 1e-5f);
    }
}

TEST_F(Transform, ConversionsWorkInPlaceAndSkipEmptyLists) {
    Win w;
    w.set(5);
    float x[3] = {-10, 0, 10}, y[3] = {-10, 0, 10};
    us2cm(x, y, x, y, 3);
    EXPECT_NEAR(x[0], 2, 1e-5f);
    EXPECT_NEAR(y[1], 9.5f, 1e-5f);
    EXPECT_NEAR(x[2], 17, 1e-5f);
    cm2de(x, y, x, y, 3);
    EXPECT_NEAR(x[2], 170, 1e-3f);
    // Counts of 0 and -1 leave the arrays untouched: x[2] still reads 170.
    cm2us(x, y, x, y, 0);
    us2de(x, y, x, y, -1);
    EXPECT_NEAR(x[2], 170, 1e-3f);
    // user -> device equals cm -> device after user -> cm
    float xc = 0, yc = 0, xd1 = 0, yd1 = 0, xd2 = 0, yd2 = 0;
    us2cm(xc, yc, 3.3f, -7.1f);
    cm2de(xd1, yd1, xc, yc);
    us2de(xd2, yd2, 3.3f, -7.1f);
    EXPECT_NEAR(xd1, xd2, 1e-3f);
    EXPECT_NEAR(yd1, yd2, 1e-3f);
    float l = 0;
    lengthcm2de(l, 1);
    EXPECT_EQ(l, plt1blk.cmtodescale);
}

TEST_F(Transform, SingularOrEmptySetUpsAreRefusedAndTheOldOneKept) {
    Win w;
    w.set(5);
    struct Case {
        float xlcm, xumin, xumax;
    } cases[] = {{0, -10, 10}, {15, 3, 3}, {15, -10, NAN}};
    // A zero box length, an empty x range and a NaN bound are each refused, and the window set by
    // mode 5 stays active.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xlcm);
        Win b;
        b.xlcm = c.xlcm, b.xumin = c.xumin, b.xumax = c.xumax;
        b.set(1);
        EXPECT_NE(out().find("OLD SET UP KEPT"), std::string::npos);
        expect_cm(0, 0, 9.5f, 9.5f);
    }
    float x0 = 1, y0 = 1, xx = 1, xy = 2, yx = 2, yy = 4;  // determinant 0
    sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    EXPECT_NE(out().find("SINGULAR TRANSFORM REFUSED"), std::string::npos);
    expect_cm(0, 0, 9.5f, 9.5f);
    // The inverse map of subplot 1 holds no infinity or NaN after the refusals.
    for (int i = 1; i <= 2; ++i) EXPECT_TRUE(std::isfinite(plt1blk.cm0tous(i, 1)));
}

TEST_F(Transform, PageScaleFollowsThePageSetUp) {
    struct Case {
        int code, top, left, bottom, right;
        float scale;
    } cases[] = {{1, 44, 866, 856, 1440, 812 / 29.7f},
                 {2, 44, 0, 856, 1188, 1188 / 29.7f},
                 {3, 0, 0, 0, 0, 35.433071f},
                 {4, 0, 0, 0, 0, 35.433071f},
                 {7, 0, 0, 0, 0, 1.0f}};
    // Code 1 divides the window height 856 - 44 = 812 pixels by 29.7 cm, and code 2 the width 1188
    // - 0; codes 3 and 4 give the same scale whatever the window, and code 7 gives one device unit
    // per cm.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        windevsize.pagesetup = c.code;
        windevsize.wintop = c.top, windevsize.winleft = c.left, windevsize.winbottom = c.bottom,
        windevsize.winright = c.right;
        scm2de();
        EXPECT_FLOAT_EQ(plt1blk.cmtodescale, c.scale);
        EXPECT_FLOAT_EQ(plt1blk.cmtode(2, 2), c.scale);
        EXPECT_EQ(plt1blk.cmtode(1, 2), 0);
    }
}

TEST_F(Transform, SubplotSelection) {
    int isub = 7;
    ssubplot(isub, 1);
    EXPECT_EQ(out(), "");
    isub = 0;
    ssubplot(isub, 3);
    EXPECT_EQ(isub, 7);
    ssubplot(isub, 5);
    EXPECT_EQ(isub, 1);
    std::string o = out();
    EXPECT_NE(o.find(" INITIALISING SUBPLOT =  1\n"), std::string::npos);
    EXPECT_EQ(o.find("SUBPLOTS"), std::string::npos);
    isub = 3;
    ssubplot(isub, 0);
    o = out();
    EXPECT_NE(o.find(" |last used .......  1\n"), std::string::npos);
    EXPECT_NE(o.find(" |number ..........  3\n"), std::string::npos);
    // Outside 1..35: the range error; going on selects subplot 1 with its box.
    keyboard("n\n\n");
    isub = 36;
    ssubplot(isub, 1);
    o = out();
    EXPECT_EQ(isub, 1);
    EXPECT_EQ(plt1blk.isubcur, 1);
    EXPECT_NE(o.find("subplot nb = "), std::string::npos);
    EXPECT_NE(o.find(" INITIALISING SUBPLOT =  1\n"), std::string::npos);
    EXPECT_NE(o.find("|      SWITCHING TO SUBPLOT:"), std::string::npos);
}

TEST_F(Transform, PlotUnitsCopiesAMapOrWarns) {
    Win w;
    w.set(5);
    Arr1<float, 2> o{{9, 9}};
    Arr2<float, 2, 2> m{};
    // A 1 to 1 request copies nothing and prints a warning with the " inter =" line.
    splotunits(o, m, 1, 1);
    EXPECT_EQ(o(1), 9);
    EXPECT_NE(out().find(" inter =      1"), std::string::npos);
    // By its results, (3, 3) yields the user -> device map: user 0 at 9.5 cm is 95 pixels, and
    // 0.75 cm per unit is 7.5 pixels; (1, 2) yields the user -> cm map.
    splotunits(o, m, 3, 3);
    EXPECT_NEAR(o(1), 95, 1e-3f);
    EXPECT_NEAR(m(1, 1), 7.5f, 1e-4f);
    splotunits(o, m, 1, 2);
    EXPECT_NEAR(o(2), 9.5f, 1e-5f);
    EXPECT_NEAR(m(2, 2), 0.75f, 1e-6f);
}

TEST_F(Transform, FixedScaleMenuShowsTheMapAndKeepsValuesOnEmptyAnswers) {
    keyboard("y\n\n\n\n\n\n\n");
    float x0 = 10, y0 = 10, xx = 1, xy = 0, yx = 0, yy = 1;
    // Mode 4 prints the map as a matrix and, after "y", keeps each value whose answer is empty.
    sus2cm1(x0, y0, xx, xy, yx, yy, 4);
    const std::string o = out();
    EXPECT_NE(o.find(" |xcm|   |  1.000   0.000|   |xu|   | 10.000|\n"), std::string::npos);
    EXPECT_NE(o.find(" |ycm|   |  0.000   1.000|   |yu|   | 10.000|\n"), std::string::npos);
    EXPECT_EQ(x0, 10);
    EXPECT_EQ(yy, 1);
    // A singular map typed in the menu is refused.
    keyboard("y\n\n\n0\n\n\n\n");
    // The answers set xx to 0 while xy is already 0, a zero determinant, so the old map with user
    // 0 at 10 cm and 1 cm per unit stays.
    sus2cm1(x0, y0, xx, xy, yx, yy, 0);
    EXPECT_NE(out().find("OLD SET UP KEPT"), std::string::npos);
    expect_cm(1, 1, 11, 11);
}

TEST_F(Transform, WindowMenuUnderACommandFileAsksOnly) {
    // The answers give user ranges 0..10 and 0..5, a 15 cm box at (2, 2) cm and iso 0, which puts
    // user (10, 5) on the box corner (17, 17).
    command_file("y\n0\n10\n0\n5\n2\n2\n15\n15\n0\n");
    Win w;
    w.set(0);
    const std::string o = out();
    // Under a command file the heading is not printed, though the prompt naming mus2cm3 is.
    EXPECT_EQ(o.find("CONVERSION SET UP"), std::string::npos);
    EXPECT_NE(o.find("mus2cm3"), std::string::npos);
    expect_cm(10, 5, 17, 17);
    EXPECT_EQ(plt1blk.isoxy(1), 0);
}

TEST_F(Transform, WindowMenuWarnsAboutAnIsoFlagThatIsNeitherZeroNorOne) {
    keyboard("y\n\n\n\n\n\n\n\n\n\n\n1\n");  // the empty answer to the last question is refused (and Return)
    Win w;
    w.iso = 2;
    w.set(0);
    const std::string o = out();
    EXPECT_NE(o.find("WARNING: ixy ="), std::string::npos);
    EXPECT_NE(o.find("will have same effect as ixy = 0"), std::string::npos);
    // The iso flag accepted from the menu, 1, is written back into w.
    EXPECT_EQ(w.iso, 1);
}

}  // namespace
}  // namespace vok::test
