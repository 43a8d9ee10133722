// Every settings menu of the axis library, entered in a menu-showing mode at
// output level 2, each item chosen once with the default answers and left
// with 99; then the warning and error boxes of the settings, and the menus
// once more at output level 1.  The whole console output, with the values
// each routine hands back, is compared with the golden transcript.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "axes/blocks.hpp"
#include "axes/box.hpp"
#include "axes/catalogue.hpp"
#include "axes/curves.hpp"
#include "axes/runpoint.hpp"
#include "axes_fixture.hpp"
#include "console/fmt.hpp"
#include "console/stop.hpp"
#include "console/units.hpp"
#include "support/golden.hpp"

namespace vok::test {
namespace {

// Builds one transcript from many sections, each a routine run on scripted answers. After every
// section, the values handed back are appended, and the whole text is compared with the golden
// file at the end.
class MenusTranscript : public AxesTest {
  protected:
    // Runs f on the scripted answers (one line each) and adds its section
    // to the transcript; every answer must be read, no more.
    void run(const std::string& title, std::initializer_list<const char*> answers, const std::function<void()>& f) {
        // Each answer becomes one keyboard line; an empty answer is a bare Return that takes the
        // default.
        std::string script;
        for (const char* a : answers) script += std::string(a) + "\n";
        keyboard(script);
        // A header line marks each section, so a difference can be traced to its title.
        text += "######## " + title + "\n";
        try {
            f();
        } catch (const RunStop&) {
            ADD_FAILURE() << title << ": the answers ran out";
        }
        // The section's console output comes first, then the noted values. The notes are cleared
        // so they cannot leak into the next section.
        text += out() + notes;
        notes.clear();
        // Too few answers end in RunStop, and too many leave lines unread. Either way the read
        // count fails, with the title shown.
        EXPECT_EQ(unit_lines_read(kUnitKeyboard), static_cast<long>(answers.size())) << title;
    }
    // A value handed back, written after the section's output.
    void note(const std::string& s) { notes += "==> " + s + "\n"; }
    // text is the whole transcript; notes holds the values of the running section.
    std::string text, notes;
};

// The values of one catalogue axis as the set-up routines hand them back.
struct Axis {
    // The fields follow the argument order of s1axis1, so aggregate initialisation such as Axis{0,
    // 10, ...} fills them in that order.
    float u1 = 0, u2 = 0, w1 = 0, w2 = 0, wd = 0, ws = 0;
    int nd = 0, ns = 0, nl = 0;
    // A 35-character blank label gives the routines room to write a label back.
    std::string lab = std::string(35, ' ');
    // Fixed-width columns keep the noted lines aligned in the golden file.
    std::string str() const {
        return fmt_f(u1, 9, 3) + fmt_f(u2, 9, 3) + fmt_f(w1, 9, 3) + fmt_f(w2, 9, 3) + fmt_f(wd, 9, 3) +
               fmt_f(ws, 9, 3) + fmt_i(nd, 4) + fmt_i(ns, 4) + fmt_i(nl, 4) + " [" + lab + "]";
    }
};

// Defaults to axes 1 and 2, with no annotated side and a 25-character blank label.
struct Box {
    int ix = 1, iy = 2, bl = 0, br = 0, bb = 0, bt = 0, clip = 0, mark = 0;
    std::string label = std::string(25, ' ');
    std::string str() const {
        return fmt_i(ix, 4) + fmt_i(iy, 4) + fmt_i(bl, 4) + fmt_i(br, 4) + fmt_i(bb, 4) + fmt_i(bt, 4) +
               fmt_i(clip, 4) + fmt_i(mark, 4) + " [" + label + "]";
    }
};

struct Level {
    float i = 0, f = 0, d = 0;
    int n = 0, t = 0;
    std::string name = std::string(35, ' ');
    std::string str() const {
        return fmt_f(i, 10, 4) + fmt_f(f, 10, 4) + fmt_f(d, 10, 4) + fmt_i(n, 8) + fmt_i(t, 4) + " [" + name + "]";
    }
};

// The index k starts at 1, the first fixed parameter.
struct Fixed {
    std::string name = std::string(10, ' '), value = std::string(35, ' ');
    int t = 0, iv = 0, k = 1;
    float rv = 0;
    std::string str() const {
        return "[" + name + "]" + fmt_i(t, 3) + fmt_f(rv, 10, 3) + fmt_i(iv, 6) + " [" + value + "]" + fmt_i(k, 3);
    }
};

// A snapshot of the running point block: its count, bounds, increment, segment count, name and
// label.
std::string point() {
    const Ptblock& p = ptblock;
    return fmt_i(p.np, 6) + fmt_f(p.pti, 10, 4) + fmt_f(p.ptf, 10, 4) + fmt_f(p.ptd, 10, 4) + fmt_f(p.xnseg, 8, 1) +
           " [" + p.ptname.str() + "] [" + p.ptlabel.str() + "]";
}

// Sections share the catalogue and block state, so the order of the runs matters: later sections
// see the values earlier ones stored.
TEST_F(MenusTranscript, EverySettingsMenuAndBoxOfTheAxisLibrary) {
    // ---- the catalogue ---------------------------------------------------
    run("svokaxis 4: each application axis shown",
        {"99", "99", "99", "99", "99", "99", "99", "99", "99", "99", "99", "99", "99"}, [] { svokaxis(4); });
    // Answers 1..15 open each axis and 99 leaves it. Answer 100 walks all 15 axes, each left with
    // 99. Answer 0 is the unknown answer, and the final 99 leaves the catalogue.
    run("snaxis 2: each axis, all axes, an unknown answer",
        {"1",  "99", "2",  "99", "3",  "99", "4",  "99", "5",  "99", "6",  "99", "7",  "99", "8",   "99",
         "9",  "99", "10", "99", "11", "99", "12", "99", "13", "99", "14", "99", "15", "99", "100", "99",
         "99", "99", "99", "99", "99", "99", "99", "99", "99", "99", "99", "99", "99", "99", "0",   "99"},
        [] { snaxis(2); });
    // Answer 3 picks axis 3; the three 99s leave the link menu, the set-up and the catalogue.
    run("snaxis 10: the link menu before the set-up", {"3", "99", "99", "99"}, [] { snaxis(10); });
    // Modes 3 and 5 read no answers.
    run("snaxis 3 and 5: silent", {}, [] {
        snaxis(3);
        snaxis(5);
    });
    run("snaxis 4: the defaults, then the menu", {"99"}, [] { snaxis(4); });
    // The output of svokaxis(5) is dropped with out(), so it stays out of the transcript.
    svokaxis(5);
    out();

    // Each item is chosen and answered with Return to keep its value, then 5 and 99 are answered.
    run("s1axis1 2: every item",
        {"1", "", "2", "", "20", "", "21", "", "22", "", "23", "", "24", "", "25", "", "26", "", "27", "", "5", "99"},
        [this] {
            Axis a;
            s1axis1(a.u1, a.u2, a.w1, a.w2, a.wd, a.ws, a.lab, a.nd, a.ns, a.nl, 3, 2);
            note(a.str());
        });
    run("s1axis1 4: the defaults, then the menu", {"99"}, [this] {
        Axis a;
        s1axis1(a.u1, a.u2, a.w1, a.w2, a.wd, a.ws, a.lab, a.nd, a.ns, a.nl, 14, 4);
        note(a.str());
    });
    run("s1axis1 0: a reversed increment after the menu", {"99", "", "99"}, [this] {
        // Bounds 0..10 with increment -5, which runs against the direction. Mode 0 shows the menu
        // first, then the check asks once.
        Axis a{0, 10, 0, 10, -5, 0.5f, 0, 5, 1};
        s1axis1(a.u1, a.u2, a.w1, a.w2, a.wd, a.ws, a.lab, a.nd, a.ns, a.nl, 14, 0);
        note(a.str());
    });
    run("s1axis1 0: a zero increment of equal bounds asked again", {"99", "", "22", "1", "99"}, [this] {
        // Equal bounds 2..2 with a zero increment. The increment is asked again through item 22,
        // and 1 is answered.
        Axis a{0, 10, 2, 2, 0, 0.5f, 0, 5, 1};
        s1axis1(a.u1, a.u2, a.w1, a.w2, a.wd, a.ws, a.lab, a.nd, a.ns, a.nl, 14, 0);
        note(a.str());
    });
    // Link type 1 on axis 13. The note adds the user bounds the catalogue derived.
    run("s1axis1 2: user space = annotation (link 1)", {"1", "2", "20", "", "99"}, [this] {
        int t = 1;
        float s = 1.0f;
        s1axuswdtyp(t, s, 13, 1);
        Axis a;
        s1axis1(a.u1, a.u2, a.w1, a.w2, a.wd, a.ws, a.lab, a.nd, a.ns, a.nl, 13, 2);
        note(a.str() + fmt_f(axisblk7a.usa1(13), 9, 3) + fmt_f(axisblk7a.usa2(13), 9, 3));
    });
    // Link type 2 with scaling 4: the noted user bounds are the annotation bounds divided by 4.
    run("s1axis1 2: user space = annotation / scaling (link 2)", {"99"}, [this] {
        int t = 2;
        float s = 4.0f;
        s1axuswdtyp(t, s, 13, 1);
        Axis a;
        s1axis1(a.u1, a.u2, a.w1, a.w2, a.wd, a.ws, a.lab, a.nd, a.ns, a.nl, 13, 2);
        note(a.str() + fmt_f(axisblk7a.usa1(13), 9, 3) + fmt_f(axisblk7a.usa2(13), 9, 3));
    });
    // s1axis takes no nl, so the axis keeps its zero.
    run("s1axis 2: every item (no tick intervals per number)",
        {"1", "", "2", "", "20", "", "21", "", "22", "", "23", "", "24", "", "25", "", "26", "", "27", "99"}, [this] {
            Axis a;
            s1axis(a.u1, a.u2, a.w1, a.w2, a.wd, a.ws, a.lab, a.nd, a.ns, 5, 2);
            note(a.str());
        });
    // Axis 16 reads one Return for its error box.
    run("s1axis1: an axis number out of the catalogue", {""}, [] {
        Axis a;
        s1axis1(a.u1, a.u2, a.w1, a.w2, a.wd, a.ws, a.lab, a.nd, a.ns, a.nl, 16, 2);
    });

    // Item 10 answered 2, 1, Return and 0 goes through each link type, then item 20 takes the
    // scaling.
    run("s1axuswdtyp 2: every item and every link", {"10", "2", "10", "1", "10", "", "10", "0", "20", "", "7", "99"},
        [this] {
            int t = 0;
            float s = 0;
            s1axuswdtyp(t, s, 4, 2);
            note(fmt_i(t, 4) + fmt_g(s, 13, 6));
        });
    run("s1axuswdtyp 4: the defaults, then the menu", {"99"}, [this] {
        int t = 0;
        float s = 0;
        s1axuswdtyp(t, s, 4, 4);
        note(fmt_i(t, 4) + fmt_g(s, 13, 6));
    });
    // Type 5 and a zero scaling each show a box that reads one Return.
    run("s1axuswdtyp 0: an unknown type and a zero scaling", {"", "", "99"}, [this] {
        int t = 5;
        float s = 0;
        s1axuswdtyp(t, s, 4, 0);
        note(fmt_i(t, 4) + fmt_g(s, 13, 6));
    });
    run("s1axuswdtyp 1: a zero scaling, silently", {""}, [this] {
        int t = 2;
        float s = 0;
        s1axuswdtyp(t, s, 4, 1);
        note(fmt_i(t, 4) + fmt_g(s, 13, 6));
    });

    run("s1axlabel 2: every item", {"26", "", "8", "99"}, [this] {
        std::string lab(35, ' ');
        s1axlabel(lab, 5, 2);
        note("[" + lab + "]");
    });
    run("s1axlabel 4: the defaults, then the menu", {"99"}, [this] {
        std::string lab(35, ' ');
        s1axlabel(lab, 6, 4);
        note("[" + lab + "]");
    });
    svokaxis(5);
    out();

    // ---- the box -----------------------------------------------------------
    run("s1bx2d 4: the defaults, then every item", {"10", "",   "11", "99", "20", "",   "21", "99", "30", "",  "31",
                                                    "",   "32", "",   "33", "",   "40", "",   "50", "",   "7", "99"},
        [this] {
            // Mode 4 sets the defaults, then each item is chosen once.
            Box b;
            s1bx2d(b.ix, b.iy, b.bl, b.br, b.bb, b.bt, b.clip, b.mark, b.label, 1, 4);
            note(b.str());
        });
    run("s1bx2d 2: new values", {"10", "7", "20", "9", "30", "3", "33", "5", "40", "1", "50", "1", "99"}, [this] {
        Box b;
        s1bx2d(b.ix, b.iy, b.bl, b.br, b.bb, b.bt, b.clip, b.mark, b.label, 1, 2);
        note(b.str());
    });
    run("s1bx2d 0: axis numbers out of the catalogue", {"", "", "99"}, [this] {
        // Axes 20 and 0 are outside the catalogue; each reads one Return.
        Box b{20, 0, 1, 2, 3, 4, 0, 1};
        s1bx2d(b.ix, b.iy, b.bl, b.br, b.bb, b.bt, b.clip, b.mark, b.label, 1, 0);
        note(b.str());
    });
    // Box 2 is not in the catalogue, and its box reads one Return.
    run("s1bx2d: a box number out of the catalogue", {""}, [] {
        Box b;
        s1bx2d(b.ix, b.iy, b.bl, b.br, b.bb, b.bt, b.clip, b.mark, b.label, 2, 2);
    });
    run("s1bx2ax 2: every item", {"10", "", "11", "99", "20", "", "21", "99", "7", "99"}, [this] {
        int ix = 1, iy = 2;
        s1bx2ax(ix, iy, 1, 2);
        note(fmt_i(ix, 4) + fmt_i(iy, 4));
    });
    run("s1bx2ax 4: the defaults, then the menu", {"99"}, [this] {
        int ix = 1, iy = 2;
        s1bx2ax(ix, iy, 1, 4);
        note(fmt_i(ix, 4) + fmt_i(iy, 4));
    });
    // Axes 0 and 16 are each refused with one box.
    run("s1bx2ax 3: axis numbers out of the catalogue", {"", ""}, [this] {
        int ix = 0, iy = 16;
        s1bx2ax(ix, iy, 1, 3);
        note(fmt_i(ix, 4) + fmt_i(iy, 4));
    });

    // ---- the legacy axis dialog ---------------------------------------------
    run("m1baxis: every item", {"1",  "0",   "2",  "10", "20", "0", "21", "10",          "22", "5",
                                "23", "0.5", "24", "0",  "25", "4", "26", "Legacy axis", "7",  "99"},
        [this] {
            // The legacy dialog takes no axis number, and every item is answered with a new value.
            Axis a{0, 10, 0, 10, 5, 0.5f, 1, 4, 0};
            a.lab = "Old axis            ";
            m1baxis(a.u1, a.u2, a.w1, a.w2, a.wd, a.ws, a.lab, a.nd, a.ns);
            note(a.str());
        });

    // ---- curve parameters ----------------------------------------------------
    run("scall 4: every default with each setter's menu, then the overview menu",
        {"99", "99", "99", "99", "99", "99", "99", "99", "99", "99", "99"}, [] { scall(4); });
    // With no fixed parameter in use, one box reads a Return.
    run("scparfix1 2: no fixed parameter in use", {""}, [this] {
        Fixed p;
        scparfix1(p.name, p.t, p.rv, p.iv, p.value, p.k, 2);
        note(p.str());
    });
    run("scparfixnb 2: every item", {"10", "2", "10", "", "99"}, [this] {
        int n = 0;
        scparfixnb(n, 2);
        note(fmt_i(n, 4));
    });
    // Count 9 is reset with one box. The count is then set back to 2 so the next sections can use
    // index 2.
    run("scparfixnb 1: out of range", {""}, [this] {
        int n = 9;
        scparfixnb(n, 1);
        note(fmt_i(n, 4));
        n = 2;
        scparfixnb(n, 1);
    });
    // One section for each type, 0 to 3, on parameter 2, with every item chosen.
    for (int type = 0; type <= 3; ++type) {
        run("scparfix1 0: type " + std::to_string(type) + ", every item",
            {"10", "", "20", "", "30", "", "40", "", "50", "", "7", "99"}, [this, type] {
                Fixed p;
                p.name = pad("pfix", 10);
                p.t = type;
                p.rv = 2.5f;
                p.iv = 3;
                p.value = pad("text", 35);
                p.k = 2;
                scparfix1(p.name, p.t, p.rv, p.iv, p.value, p.k, 0);
                note(p.str());
            });
    }
    run("scparfix1 2: a new type asked, then its value", {"20", "2", "40", "17", "99"}, [this] {
        Fixed p;
        scparfix1(p.name, p.t, p.rv, p.iv, p.value, p.k, 2);
        note(p.str());
    });
    // Index 9 and type 7 are each reset, then the last Return is read.
    run("scparfix1 1: index and type out of range", {"", "", ""}, [this] {
        Fixed p;
        p.t = 7;
        p.k = 9;
        scparfix1(p.name, p.t, p.rv, p.iv, p.value, p.k, 1);
        note(p.str());
    });
    run("sclevel2 2: every item",
        {"10", "", "11", "", "12", "", "13", "", "", "", "14", "", "15", "", "", "", "7", "20", "", "99"}, [this] {
            Level l;
            l.t = 1;
            sclevel2(l.i, l.f, l.d, l.n, l.t, l.name, 2);
            note(l.str());
        });
    run("sclevel2 4: the defaults, then the menu", {"99"}, [this] {
        Level l;
        sclevel2(l.i, l.f, l.d, l.n, l.t, l.name, 4);
        note(l.str());
    });
    // Mirrors the menu refusals checked in the curve tests: each value is refused once, then the
    // previous one is kept.
    run("sclevel2 0: a zero increment and a count out of range, refused",
        {"12", "0", "", "0", "", "14", "0", "", "200000", "", "99"}, [this] {
            Level l{0, 1, 0.1f, 11, 2};
            sclevel2(l.i, l.f, l.d, l.n, l.t, l.name, 0);
            note(l.str());
        });
    {
        // boxes is 1 when a derivation warning box reads one Return, and 0 when the case prints
        // nothing.
        struct Case {
            float i, f, d;
            int n, t, boxes;
        } cases[] = {
            {0, 1, 0.3f, 0, 2, 1},  {0, 1, 0.3f, 0, 3, 1}, {0, 1, -0.1f, 0, 2, 1},
            {0, 1, 1e-6f, 0, 2, 1}, {0, 1, 0, 0, 1, 1},    {0, 1, 0, 3, 4, 1},
            {0, 1, 0.5f, 0, 7, 1},  {0, 1, 0.1f, 0, 2, 0}, {0, 1 - 1e-4f, 0.1f, 0, 2, 0},
        };
        for (const Case& c : cases) {
            run("sclevel2 1: derivation of type " + std::to_string(c.t),
                c.boxes ? std::initializer_list<const char*>{""} : std::initializer_list<const char*>{}, [this, c] {
                    Level l{c.i, c.f, c.d, c.n, c.t};
                    sclevel2(l.i, l.f, l.d, l.n, l.t, l.name, 1);
                    note(l.str());
                });
        }
    }
    run("scptnp 2: every item", {"10", "", "7", "99"}, [this] {
        int np = 0;
        scptnp(np, 2);
        note(point());
    });
    run("scptnp 4, 6: the defaults, then the menu; a single point shown", {"99", "10", "1", "99"}, [this] {
        int np = 0;
        scptnp(np, 4);
        scptnp(np, 6);
        note(point());
    });
    // 2000 and 0 are each reset with a box, and 1 passes. Count 11 is then restored for the later
    // sections.
    run("scptnp 1: too many, none, one", {"", "", ""}, [this] {
        for (int np : {2000, 0, 1}) scptnp(np, 1);
        int np = 11;
        scptnp(np, 1);
        note(point());
    });
    run("scptif 2: every item", {"10", "", "11", "", "7", "99"}, [this] {
        float a = 0, b = 0;
        scptif(a, b, 2);
        note(point());
    });
    run("scptif 4: the defaults, then the menu", {"99"}, [] {
        float a = 0, b = 0;
        scptif(a, b, 4);
    });
    run("scptd 2: every item", {"10", "", "7", "99"}, [this] {
        float d = 0;
        scptd(d, 2);
        note(point());
    });
    run("scptd 4: the defaults, then the menu", {"99"}, [] {
        float d = 0;
        scptd(d, 4);
    });
    run("scptnam 2: every item", {"10", "", "7", "99"}, [this] {
        std::string name(35, ' ');
        scptnam(name, 2);
        note("[" + name + "]");
    });
    run("scptnam 4: the defaults, then the menu", {"99"}, [] {
        std::string name(35, ' ');
        scptnam(name, 4);
    });
    run("scall 2: every item", {"1",   "99", "2",   "99", "3",   "100", "99",  "200", "99", "210", "99",
                                "300", "99", "310", "99", "320", "99",  "330", "99",  "5",  "99"},
        [] { scall(2); });
    run("scall 6: the overview", {}, [] { scall(6); });
    run("scall 1, 3: silent", {}, [] {
        scall(1);
        scall(3);
    });
    run("scptend 0: the overview first", {"99"}, [this] {
        scptend(1, 0);
        note(point());
    });
    run("scptend 1: an unknown type", {""}, [this] {
        scptend(7, 1);
        note(point());
    });
    // The first scptend recomputes the increment, and type 103 keeps it with a warning; each reads
    // one Return.
    run("scptend 1: a remainder, the increment recomputed or kept", {"", ""}, [this] {
        float a = 0, b = 1, d = 0.3f;
        scptif(a, b, 1);
        scptd(d, 1);
        scptend(2, 1);
        note(point());
        scptd(d, 1);
        scptend(103, 1);
        note(point());
    });
    // Return on the error box, 99 to leave the overview, then the two boxes that end in an
    // unusable point.
    run("scptend 1: a loop against its bounds, then still unusable", {"", "99", "", ""}, [this] {
        float d = -0.1f;
        scptd(d, 1);
        scptend(2, 1);
        note(point());
    });
    // A count of 0 is recovered in the same way.
    run("scptend 1: no point", {"", "99", "", ""}, [this] {
        ptblock.np = 0;
        scptend(1, 1);
        note(point());
    });

    // ---- output level 1: the menus whose body or prompt depends on it -------
    iocom.lwito(2) = false;
    // At output level 1, each menu prints only its head and prompt, and one 99 leaves each.
    run("level 1: the catalogue, an axis, the link, the label", {"99", "99", "99", "99"}, [] {
        snaxis(2);
        Axis a;
        s1axis1(a.u1, a.u2, a.w1, a.w2, a.wd, a.ws, a.lab, a.nd, a.ns, a.nl, 3, 2);
        int t = 0;
        float s = 0;
        s1axuswdtyp(t, s, 3, 2);
        std::string lab(35, ' ');
        s1axlabel(lab, 3, 2);
    });
    run("level 1: the box", {"99", "99"}, [] {
        Box b;
        s1bx2d(b.ix, b.iy, b.bl, b.br, b.bb, b.bt, b.clip, b.mark, b.label, 1, 2);
        s1bx2ax(b.ix, b.iy, 1, 2);
    });
    run("level 1: the legacy dialog", {"99"}, [] {
        Axis a;
        m1baxis(a.u1, a.u2, a.w1, a.w2, a.wd, a.ws, a.lab, a.nd, a.ns);
    });
    run("level 1: curve parameters", {"99", "99", "99", "99", "99", "", "99", "99", "99", "99"}, [] {
        scall(2);
        Level l;
        sclevel2(l.i, l.f, l.d, l.n, l.t, l.name, 2);
        int n = 0;
        scparfixnb(n, 2);
        Fixed p;
        scparfix1(p.name, p.t, p.rv, p.iv, p.value, p.k, 2);
        int np = 0;
        scptnp(np, 2);
        float a = 0, b = 0;
        scptif(a, b, 2);
        scptd(a, 2);
        std::string name(35, ' ');
        scptnam(name, 2);
        scptend(1, 0);
    });
    // Restores output level 2 after the level 1 sections.
    iocom.lwito(2) = true;

    // The whole transcript must match the golden file.
    expect_golden(text, "tests/axes/golden/menus_transcript.txt");
}

}  // namespace
}  // namespace vok::test
