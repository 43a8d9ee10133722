// The transcript of every settings menu of the stereonet library: each
// routine entered in a menu-showing mode at output level 2, each item chosen
// once taking its defaults, an answer no item takes, then left with 99; the
// start-up modes that show their menus; the refusals the dialogs report; and
// the menus once more with output level 2 off.  The whole console output is
// compared with the golden file byte for byte.
#include <functional>
#include <string>
#include <vector>

#include "console/menu.hpp"
#include "stereo/frame.hpp"
#include "stereo/greatcircle.hpp"
#include "stereo/marks.hpp"
#include "stereo/mohr.hpp"
#include "stereo/projection.hpp"
#include "stereo/stereo_fixture.hpp"
#include "stereo/symbols.hpp"
#include "stereo/triangle.hpp"
#include "stereo/triframe.hpp"
#include "support/golden.hpp"

namespace vok {
namespace {

class MenusTranscriptTest : public test::StereoTest {
  protected:
    // Runs one step on its answers, appends its title and output to the
    // transcript, and checks that it read exactly its answers: a sentinel
    // line after them must be the next answer read.
    void step(const std::string& title, const std::string& answers, const std::function<void()>& run) {
        keyboard(answers + "12345\n");
        run();
        text_ += "=== " + title + "\n" + out();
        EXPECT_EQ(ask_int("sentinel", 0), 12345) << title << ": the answers were not read exactly";
        out();
    }
    std::string text_;
};

// Label dialog: every item with its default, an unknown answer, exit.
const std::string kLabelItems = "1\n\n2\n\n3\n\n55\n99\n";
// An oblique-centre or origin dialog: both items with their defaults.
const std::string kTwoItems = "1\n\n2\n\n55\n99\n";
const std::string kOneItem = "1\n\n55\n99\n";

void stereo_label(int index, int ion, int mode) {
    std::string text(35, ' ');
    srepstereolabel1(text, ion, index, mode);
}
void triangle_label(int index, int ion, int mode) {
    std::string text(35, ' ');
    sfrohreplabel(text, ion, index, mode);
}
void mohr(int mode) {
    std::string xlabel(20, ' '), ylabel(20, ' '), glabel(20, ' ');
    int np = 0, ifull = 0;
    srepmohr(xlabel, ylabel, glabel, np, ifull, mode);
}
void symbol_pair(int s, int a, int mode) {
    sdspaxsymb(s, a, mode);
}
void stereo_projection(int iproj, int mode) {
    sspro(iproj, mode);
}
void triangle_projection(int iproj, int mode) {
    sfrohproj(iproj, mode);
}

// Every menu once more, entered and left (output level 2 on or off).
void enter_and_leave(
    const std::function<void(const std::string&, const std::string&, const std::function<void()>&)>& step) {
    int n = 0;
    float a = 0, b = 0;
    step("srepstereo0(2)", "99\n", [] { srepstereo0(2); });
    step("srepstereolabel1(2)", "99\n", [] { stereo_label(3, 0, 2); });
    step("srepstereonp(2)", "99\n", [&] { srepstereonp(n, 2); });
    step("sdspgc(2)", "99\n", [&] { sdspgc(n, 2); });
    step("sdspaxsymb(2)", "99\n", [] { symbol_pair(0, 0, 2); });
    step("srepmohr(2)", "99\n", [] { mohr(2); });
    step("sspro(2)", "\n", [] { stereo_projection(0, 2); });
    step("sschmidt(2)", "", [&] { sschmidt(a, 2); });
    step("swulf(2)", "", [&] { swulf(a, 2); });
    step("sfs(2)", "99\n", [] { sfs(2); });
    step("sstt(2)", "99\n", [] { sstt(2); });
    step("sfrohproj(2)", "99\n99\n99\n", [] { triangle_projection(0, 2); });
    step("sfrohoblique(2)", "99\n", [&] { sfrohoblique(a, b, 2); });
    step("sfrohangle1(2)", "99\n", [&] { sfrohangle1(a, 2); });
    step("sfrohangle2(2)", "99\n", [&] { sfrohangle2(a, 2); });
    step("sfrohllorig(2)", "99\n", [&] { sfrohllorig(a, b, 2); });
    step("sfrohrep(2)", "99\n", [] { sfrohrep(2); });
    step("sfrohreplabel(2)", "99\n", [] { triangle_label(2, 0, 2); });
}

TEST_F(MenusTranscriptTest, EverySettingsMenu) {
    auto s = [this](const std::string& t, const std::string& a, const std::function<void()>& f) { step(t, a, f); };
    int n = 0;
    float a = 0, b = 0;

    // ---- the start-up modes that show the menus ----
    step("srepstereo0(4)", "99\n", [] { srepstereo0(4); });
    step("srepstereonp(4)", "99\n", [&] { srepstereonp(n, 4); });
    step("srepstereolabel1(4)", "99\n", [] { stereo_label(1, 0, 4); });
    step("sdspgc(4)", "99\n", [&] { sdspgc(n, 4); });
    step("sdspaxsymb(4)", "99\n", [] { symbol_pair(0, 0, 4); });
    step("srepmohr(4)", "99\n", [] { mohr(4); });
    step("sspro(4)", "\n", [] { stereo_projection(0, 4); });
    step("sschmidt(4)", "", [&] { sschmidt(a, 4); });
    step("swulf(4)", "", [&] { swulf(a, 4); });
    step("sfs(4)", "99\n", [] { sfs(4); });
    step("sstt(4)", "99\n", [] { sstt(4); });
    // The start-up dialogs (4 each), the projection menu, then the
    // dialogs of the gnomonic projection.
    step("sfrohproj(4)", "99\n99\n99\n99\n99\n99\n99\n", [] { triangle_projection(0, 4); });
    step("sfrohoblique(4)", "99\n", [&] { sfrohoblique(a, b, 4); });
    step("sfrohangle1(4)", "99\n", [&] { sfrohangle1(a, 4); });
    step("sfrohangle2(4)", "99\n", [&] { sfrohangle2(a, 4); });
    step("sfrohllorig(4)", "99\n", [&] { sfrohllorig(a, b, 4); });
    step("sfrohrep(4)", "99\n", [] { sfrohrep(4); });
    step("sfrohrep(8)", "99\n", [] { sfrohrep(8); });
    step("sfrohrep(6)", "99\n", [] { sfrohrep(6); });
    step("sfrohreplabel(4)", "99\n", [] { triangle_label(1, 0, 4); });

    // ---- every item of every menu, defaults taken ----
    {
        std::string ans;
        for (int k = 1; k <= 6; ++k) ans += std::to_string(k) + "\n" + kLabelItems;
        ans += "10\n10\n\n99\n20\n\n30\n\n55\n99\n";
        step("srepstereo0(2) every item", ans, [] { srepstereo0(2); });
    }
    step("srepstereolabel1(2) every item", kLabelItems, [] { stereo_label(2, 1, 2); });
    step("srepstereolabel1(0) every item", kLabelItems, [] { stereo_label(4, 0, 0); });
    step("srepstereolabel1(2) index 9", "99\n", [] { stereo_label(9, 0, 2); });
    step("srepstereolabel1(3) index 0", "", [] { stereo_label(0, 0, 3); });
    step("srepstereolabel1(0) switch 5", "99\n", [] { stereo_label(1, 5, 0); });
    step("srepstereolabel1(1) switch -1", "", [] { stereo_label(1, -1, 1); });
    step("srepstereonp(2) every item", "10\n\n55\n99\n", [&] { srepstereonp(n, 2); });
    step("srepstereonp(0) every item", "10\n\n99\n", [&] {
        n = 5000;
        srepstereonp(n, 0);
    });
    step("srepstereonp(2) refused", "10\n0\n\n99\n", [&] { srepstereonp(n, 2); });
    step("sdspgc(2) every item", "10\n\n55\n99\n", [&] { sdspgc(n, 2); });
    step("sdspgc(0) every item", "10\n\n99\n", [&] {
        n = 0;
        sdspgc(n, 0);
    });
    step("sdspaxsymb(2) every item", "10\n\n20\n\n55\n99\n", [] { symbol_pair(0, 0, 2); });
    step("sdspaxsymb(200) every item", "10\n\n20\n\n99\n", [] { symbol_pair(3, 4, 200); });
    step("sdspaxsymb(0) bad pair", "10\n\n20\n\n99\n", [] { symbol_pair(150, -120, 0); });
    step("sdspaxsymb(6) every item", "10\n\n20\n\n99\n", [] { symbol_pair(500, -500, 6); });
    step("srepmohr(2) every item", "10\n\n20\n\n55\n99\n", [] { mohr(2); });
    step("srepmohr(0) every item", "10\n\n20\n\n99\n", [] {
        std::string xlabel = "X", ylabel = "Y", glabel = "G";
        int np = 2000, ifull = 7;
        srepmohr(xlabel, ylabel, glabel, np, ifull, 0);
    });
    for (int k = 1; k <= 4; ++k)
        step("sspro(2) projection " + std::to_string(k), std::to_string(k) + "\n", [] { stereo_projection(0, 2); });
    step("sspro(2) default", "\n", [] { stereo_projection(0, 2); });
    step("sspro(2) refused", "7\n\n", [] { stereo_projection(0, 2); });
    step("sspro(0) projection 2", "\n", [] { stereo_projection(2, 0); });
    step("sspro(1) projection 9", "\n", [] { stereo_projection(9, 1); });
    step("sspro(3)", "", [] { stereo_projection(0, 3); });
    step("sschmidt(2)", "", [&] { sschmidt(a, 2); });
    step("swulf(2)", "", [&] { swulf(a, 2); });
    step("sschmidt(6)", "", [&] { sschmidt(a, 6); });
    step("swulf(7)", "", [&] { swulf(a, 7); });
    step("sfs(2) every item", "10\n10\n\n20\n\n99\n20\n99\n30\n\n40\n\n41\n\n55\n99\n", [] { sfs(2); });
    step("sstt(2) every item", "10\n10\n\n20\n\n99\n20\n\n30\n\n55\n99\n", [] { sstt(2); });
    // Each projection chosen, then its parameter dialogs, every item.
    step("sfrohproj(2) projection 1", "55\n1\n99\n" + kTwoItems + kTwoItems, [] { triangle_projection(0, 2); });
    for (int k : {2, 4, 5})
        step("sfrohproj(2) projection " + std::to_string(k),
             std::to_string(k) + "\n99\n" + kOneItem + kTwoItems + kTwoItems, [] { triangle_projection(0, 2); });
    step("sfrohproj(2) projection 3", "3\n99\n" + kOneItem + kTwoItems + kTwoItems, [] { triangle_projection(0, 2); });
    step("sfrohproj(0) projection 8", "2\n1\n99\n" + kTwoItems + kTwoItems, [] { triangle_projection(8, 0); });
    step("sfrohproj(3)", "", [] { triangle_projection(0, 3); });
    step("sfrohoblique(2) every item", kTwoItems, [&] { sfrohoblique(a, b, 2); });
    step("sfrohoblique(2) refused", "2\n95\n\n99\n", [&] { sfrohoblique(a, b, 2); });
    step("sfrohangle1(2) every item", kOneItem, [&] { sfrohangle1(a, 2); });
    step("sfrohangle1(2) refused", "1\n0\n\n99\n", [&] { sfrohangle1(a, 2); });
    step("sfrohangle1(0) out of range", "1\n\n99\n", [&] {
        a = 270.0f;
        sfrohangle1(a, 0);
    });
    step("sfrohangle2(2) every item", kOneItem, [&] { sfrohangle2(a, 2); });
    step("sfrohangle2(2) refused", "1\n180\n\n99\n", [&] { sfrohangle2(a, 2); });
    step("sfrohllorig(2) every item", kTwoItems, [&] { sfrohllorig(a, b, 2); });
    step("sfrohllorig(2) refused", "2\n-95\n\n99\n", [&] { sfrohllorig(a, b, 2); });
    step("sfrohllorig(0) no image", "99\n", [&] {
        a = 45.0f;  // 90 degrees below the centre: the gnomonic horizon
        b = 35.264389f - 90.0f;
        sfrohllorig(a, b, 0);
    });
    {
        std::string ans;
        for (int k = 1; k <= 7; ++k) ans += std::to_string(k) + "\n" + kLabelItems;
        ans += "10\n\n11\n\n20\n\n21\n\n30\n\n31\n\n40\n\n55\n99\n";
        step("sfrohrep(2) every item", ans, [] { sfrohrep(2); });
    }
    step("sfrohreplabel(2) every item", kLabelItems, [] { triangle_label(3, 1, 2); });
    step("sfrohreplabel(0) every item", kLabelItems, [] { triangle_label(5, 1, 0); });
    step("sfrohreplabel(2) index 8", "99\n", [] { triangle_label(8, 0, 2); });

    // ---- entered and left, output level 2 on, then off ----
    enter_and_leave(s);
    iocom.lwito(2) = false;
    enter_and_leave(s);

    test::expect_golden(text_, "tests/stereo/golden/menus_transcript.txt");
}

}  // namespace
}  // namespace vok
