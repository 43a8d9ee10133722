// The whole console transcript of every menu of the histogram library at
// output level 2: each routine entered in a menu-showing mode, each of its
// items chosen once with the default answers, left with 99; then the boxes
// of the histogram-number check and the other boxes the library shows.
// Compared byte for byte with tests/histo/golden/menus_transcript.txt.
#include <functional>
#include <string>

#include "console/runinfo.hpp"
#include "histo/draw.hpp"
#include "histo/draw_fixture.hpp"
#include "histo/fill.hpp"
#include "histo/report.hpp"
#include "histo/settings.hpp"
#include "histo/table.hpp"
#include "histo/vokhst.hpp"
#include "support/golden.hpp"

namespace vok {
namespace {

using test::HistoDrawTest;

// One part of the transcript: its answers are queued before run, and its output is headed by its
// title.
struct Section {
    const char* title;
    // Each newline ends one answer; an empty line is an answer with nothing typed.
    const char* answers;  // the keyboard, one answer a line ("" for none)
    std::function<void()> run;
};

// Scratch arguments of the setters.
struct Args {
    // A single Args object serves every section, so a value one section leaves here is what the
    // next section passes unless it sets that value again.
    int sw = 0, n = 0, ix = 0, nb = 0, iv = 0, index = 0, nbin = 0, ntic = 0, nlab = 0, init = 0, final = 0;
    // coef starts at the value the shstyextest menu section sets it to anyway.
    float a = 0.0f, b = 0.0f, coef = 0.5f;
    // The label starts as 25 blanks.
    std::string label = std::string(25, ' ');
};

class HistoMenusTranscript : public HistoDrawTest {
  protected:
    void SetUp() override {
        HistoDrawTest::SetUp();
        // Clearing runinfocom keeps run information from earlier tests out of the transcript.
        runinfocom = Runinfocom{};
        // This switches on output level 2, which every section runs at except the last, where it
        // is switched off and back on.
        iocom.lwito(2) = true;
    }
};

TEST_F(HistoMenusTranscript, EveryMenuAndBox) {
    Args g;
    Blkhst8& t = blkhst8;
    // Histograms 1..9 in use, so that the check can add the tenth.
    auto nine = [&] { t.ncurhst0 = 9; };
    // Sections change blkhst8 and g in turn, so the golden file matches only this order of
    // sections and answers.
    const Section sections[] = {
        // ---- the application's histograms and the global set-up ----
        {"svokhst menu", "10\n99\n99\n", [] { svokhst(2); }},
        {"svokhst with defaults", "99\n1\n99\n99\n99\n99\n99\n99\n99\n99\n99\n99\n99\n99\n99\n99\n99\n99\n99\n99\n",
         [] { svokhst(4); }},
        {"shstall level 3", "1\n99\n100\n99\n12345\n99\n",
         [&g] {
             // shstall is run with switch values 3, 2, 1, 0 and then 7, the one titled a bad
             // switch.
             g.sw = 3;
             shstall(g.sw, 2);
         }},
        {"shstall level 2", "99\n",
         [&g] {
             g.sw = 2;
             shstall(g.sw, 2);
         }},
        {"shstall level 1", "100\n99\n",
         [&g] {
             g.sw = 1;
             shstall(g.sw, 2);
         }},
        {"shstall view only", "2\n99\n99\n",
         [&g] {
             g.sw = 0;
             shstall(g.sw, 2);
         }},
        {"shstall bad switch", "99\n",
         [&g] {
             g.sw = 7;
             shstall(g.sw, 2);
         }},
        // ---- one histogram ----
        {"shst1 level 3 on histogram 1",
         "100\n99\n110\n99\n200\n99\n210\n99\n220\n99\n300\n99\n310\n99\n320\n99\n"
         "331\n99\n332\n99\n333\n99\n334\n99\n335\n99\n336\n99\n337\n99\n338\n99\n12345\n99\n",
         [&g] {
             g.sw = 3;
             shst1(1, g.sw, 2);
         }},
        {"shst1 level 2", "100\n300\n99\n99\n",
         [&g] {
             g.sw = 2;
             shst1(2, g.sw, 2);
         }},
        {"shst1 level 1", "100\n300\n110\n99\n99\n",
         [&g] {
             g.sw = 1;
             shst1(2, g.sw, 2);
         }},
        {"shst1 level 0", "110\n99\n",
         [&g] {
             g.sw = 0;
             shst1(2, g.sw, 2);
         }},
        {"shst1 bad switch", "99\n",
         [&g] {
             g.sw = 9;
             shst1(2, g.sw, 2);
         }},
        {"shst1 bad number", "",
         [&g] {
             // No answers are queued for histogram 0.
             g.sw = 3;
             shst1(0, g.sw, 2);
         }},
        {"shst1 defaults", "99\n99\n99\n99\n99\n99\n99\n99\n99\n99\n99\n99\n99\n99\n99\n99\n",
         [&g] {
             g.sw = 3;
             // The sections titled "defaults" pass 4 as the last argument where the menu sections
             // pass 2.
             shst1(3, g.sw, 4);
         }},
        {"shstnb menu", "100\n\n99\n",
         [&g] {
             g.n = 0;
             shstnb(g.n, 2);
         }},
        {"shstnb too many", "99\n",
         [&g] {
             // 11 is one past the ten histograms the table starts with.
             g.n = 11;
             shstnb(g.n, 1);
         }},
        {"shstnb defaults", "99\n",
         [&g] {
             g.n = 3;
             shstnb(g.n, 4);
         }},
        // ---- x axis ----
        {"shstxind menu", "100\n\n99\n",
         [&g] {
             g.ix = 2;
             g.nb = 2;
             shstxind(g.ix, g.nb, 2);
         }},
        {"shstxind bad axis", "99\n",
         [&g] {
             g.ix = 11;
             g.nb = 2;
             shstxind(g.ix, g.nb, 1);
         }},
        {"shstxind adds a histogram", "99\n99\n",
         [&g, nine] {
             // nine sets the count to 9 before the call, so nb 0 has room for exactly one more
             // histogram.
             nine();
             g.ix = 3;
             g.nb = 0;
             shstxind(g.ix, g.nb, 2);
         }},
        {"shstxind adds past the maximum", "99\n99\n",
         [&g] {
             // nine is not called here, so the count is whatever the previous section left.
             g.ix = 3;
             g.nb = 11;
             shstxind(g.ix, g.nb, 3);
         }},
        {"shstxbin menu", "120\n\n200\n\n300\n\n400\n\n450\n\n460\n\n500\n\n99\n",
         [&g] {
             g.nb = 2;
             shstxbin2(g.a, g.b, g.nbin, g.ntic, g.nlab, g.label, g.nb, 2);
         }},
        {"shstxbin on histogram 1", "99\n",
         [&g] {
             g.nb = 1;
             shstxbin2(g.a, g.b, g.nbin, g.ntic, g.nlab, g.label, g.nb, 2);
         }},
        {"shstxbin repairs", "200\n20\n99\n",
         [&g] {
             g.nb = 3;
             // Equal ends and zero bins give an empty axis; the answers choose item 200 and give
             // it 20.
             g.a = 5.0f;
             g.b = 5.0f;
             g.nbin = 0;
             g.ntic = 0;
             g.nlab = 1;
             shstxbin2(g.a, g.b, g.nbin, g.ntic, g.nlab, g.label, g.nb, 1);
         }},
        {"shstxbin ticks repaired silently", "",
         [&g] {
             g.nb = 3;
             g.a = 0.0f;
             g.b = 10.0f;
             g.nbin = 10;
             // There are 20 bins per tick on an axis of 10 bins.
             g.ntic = 20;
             g.nlab = 1;
             shstxbin2(g.a, g.b, g.nbin, g.ntic, g.nlab, g.label, g.nb, 1);
         }},
        {"shstxbin interval width refused", "500\n0\n\n99\n",
         [&g] {
             // Item 500 is answered with 0.
             g.nb = 2;
             shstxbin2(g.a, g.b, g.nbin, g.ntic, g.nlab, g.label, g.nb, 2);
         }},
        {"shstxbin adds a histogram", "99\n99\n99\n",
         [&g, nine] {
             nine();
             g.nb = 0;
             shstxbin2(g.a, g.b, g.nbin, g.ntic, g.nlab, g.label, g.nb, 2);
         }},
        {"shstxbin defaults", "99\n",
         [&g] {
             g.nb = 4;
             shstxbin2(g.a, g.b, g.nbin, g.ntic, g.nlab, g.label, g.nb, 4);
         }},
        // ---- y range ----
        {"shstyext menu", "100\n\n200\n\n99\n",
         [&g] {
             g.nb = 2;
             shstyext(g.a, g.b, g.nb, 2);
         }},
        {"shstyext adds a histogram", "99\n99\n",
         [&g, nine] {
             nine();
             g.nb = 0;
             shstyext(g.a, g.b, g.nb, 2);
         }},
        {"shstyext defaults", "99\n",
         [&g] {
             g.nb = 2;
             shstyext(g.a, g.b, g.nb, 4);
         }},
        {"shstyextest menu", "100\n\n200\n\n300\n\n99\n",
         [&g] {
             g.nb = 2;
             g.coef = 0.5f;
             shstyextest(g.a, g.b, 50, g.coef, g.nb, 2);
         }},
        {"shstyextest adds a histogram", "99\n99\n",
         [&g, nine] {
             nine();
             g.nb = 0;
             shstyextest(g.a, g.b, 50, g.coef, g.nb, 2);
         }},
        {"shstyextype menu", "0\n1\n2\n3\n7\n99\n",
         [&g] {
             g.iv = 0;
             shstyextype(g.iv, 2, 2);
         }},
        {"shstyextype caller value", "99\n",
         [&g] {
             g.iv = 5;
             // A last argument of 0 with value 5 is the caller-value form; the plotstyle section
             // also runs the form with 1 and 20.
             shstyextype(g.iv, 2, 0);
         }},
        {"shstyextype bad number", "",
         [&g] {
             g.iv = 0;
             shstyextype(g.iv, 0, 2);
         }},
        // ---- plot type, style, colour, labels ----
        {"shstplotype menu", "1\n2\n3\n4\n5\n6\n7\n8\n9\n12\n99\n",
         [&g] {
             g.iv = 1;
             shstplotype(g.iv, 2, 2);
         }},
        {"shstplotype caller value", "99\n",
         [&g] {
             g.iv = 0;
             shstplotype(g.iv, 2, 0);
         }},
        {"shstplotype bad number", "",
         [&g] {
             g.iv = 1;
             shstplotype(g.iv, 11, 2);
         }},
        {"shstplotstyle menu", "0\n1\n10\n11\n12\n5\n99\n",
         [&g] {
             g.iv = 11;
             shstplotstyle(g.iv, 2, 2);
         }},
        {"shstplotstyle caller values", "99\n",
         [&g] {
             g.iv = 5;
             shstplotstyle(g.iv, 2, 0);
             g.iv = 20;
             shstplotstyle(g.iv, 2, 1);
         }},
        {"shstplotstyle bad number", "",
         [&g] {
             g.iv = 11;
             shstplotstyle(g.iv, 0, 2);
         }},
        {"shstfillcolor menu", "100\n\n5\n99\n",
         [&g] {
             g.iv = 8;
             shstfillcolor(g.iv, 2, 2);
         }},
        {"shstfillcolor defaults", "99\n",
         [&g] {
             g.iv = 3;
             shstfillcolor(g.iv, 2, 4);
         }},
        {"shstfillcolor bad number", "",
         [&g] {
             g.iv = 8;
             shstfillcolor(g.iv, 0, 2);
         }},
        {"shstlabel menu", "1\n\n2\n\n3\n\n99\n",
         [&g] {
             g.index = 5;
             g.iv = 1;
             shstlabel(g.label, g.iv, g.index, 2, 2);
         }},
        {"shstlabel bad index", "99\n",
         [&g] {
             g.index = 9;
             g.iv = 1;
             shstlabel(g.label, g.iv, g.index, 2, 1);
         }},
        {"shstlabel bad switch", "99\n",
         [&g] {
             g.index = 3;
             g.iv = 5;
             shstlabel(g.label, g.iv, g.index, 2, 0);
         }},
        {"shstlabel defaults", "99\n",
         [&g] {
             g.index = 2;
             g.iv = 0;
             shstlabel(g.label, g.iv, g.index, 2, 4);
         }},
        {"shstlabel bad number", "",
         [&g] {
             g.index = 2;
             shstlabel(g.label, g.iv, g.index, 0, 2);
         }},
        // ---- the report ----
        {"hstwrite menu", "10\n99\n11\n\n12\n\n12345\n100\n\n",
         [&] {
             // Three histograms are in use and the report covers 2 to 3.
             t.ncurhst0 = 3;
             g.init = 2;
             g.final = 3;
             hstwrite(iocom.lunout, g.init, g.final, 2);
         }},
        {"hstwrite range checks", "",
         [&] {
             // Three refusals in a row: final 7 lies past the two histograms in use, init 2 lies
             // above final 1, and then no histograms are in use at all.
             t.ncurhst0 = 2;
             g.init = 0;
             g.final = 7;
             hstwrite(iocom.lunout, g.init, g.final, 1);
             g.init = 2;
             g.final = 1;
             hstwrite(iocom.lunout, g.init, g.final, 1);
             t.ncurhst0 = 0;
             hstwrite(iocom.lunout, g.init, g.final, 2);
         }},
        // ---- the number check of the other routines, and their boxes ----
        {"ghstsize bad number", "",
         [&] {
             t.ncurhst0 = 10;
             g.nb = 0;
             // g.a and g.b are each passed twice, so both outputs of a pair land in one variable.
             ghstsize(g.a, g.b, g.a, g.b, g.nb);
             t.ncurhst0 = 0;
             g.nb = 1;
             ghstsize(g.a, g.b, g.a, g.b, g.nb);
         }},
        {"fill bad number", "",
         [&] {
             // With ten histograms in use, 0 and 11 both lie outside the range.
             t.ncurhst0 = 10;
             hstclear(0);
             hstadd(1.0f, 11);
             hstcompend(0);
         }},
        {"hstadd outside the bins", "",
         [] {
             const float v[] = {-1.0f, -0.000005f, 1.000005f, 2.0f, 3.0f};
             // Three separate calls give three separate boxes, since each call reports on its own.
             hstadd(v, 5, 1);
             const float w[] = {-0.000005f, -0.000006f};
             hstadd(w, 2, 1);
             const float x[] = {1.5f};
             hstadd(x, 1, 1);
         }},
        {"hstcompend without data", "",
         [] {
             hstclear(2);
             hstcompend(2);
         }},
        {"hstweight refusals", "",
         [&] {
             hstweight(10, 0, 1);
             // Histogram 5 is cleared, filled and completed between the weight calls, so the calls
             // before and after it see different states.
             hstclear(5);
             hstweight(10, 5, 1);
             hstadd(10.0f, 5);
             hstcompend(5);
             hstweight(0, 5, 1);
             hstweight(5, 5, 1);
             hstweight(4, 5, 1);
             // Histogram 10 gets axis 5's number, so the two share an axis.
             t.ixhst0(10) = t.ixhst0(5);
             hstweight(10, 5, 3);
             hstclear(2);
             hstadd(100.0f, 2);
             hstcompend(2);
             t.ixhst0(9) = 2;
             hstweight(9, 2, 1);
         }},
        {"drawing with a bad type or style", "",
         [&] {
             // Type 0 and style 5 are written straight into the table, bypassing the setters.
             t.ipltypehst0(2) = 0;
             hstfrmplt(2);
             t.iplstylehst0(2) = 5;
             hstvalplt(2);
             hstfrmplt(0);
             hstvalplt(0);
         }},
        // ---- every menu entered and left at output level 1 ----
        {"menus at output level 1", "99\n99\n99\n99\n99\n99\n99\n99\n99\n99\n99\n99\n99\n99\n",
         [&g] {
             // Fourteen routines, each left with one 99, which matches the fourteen answers
             // queued.
             iocom.lwito(2) = false;
             svokhst(2);
             g.sw = 3;
             shstall(g.sw, 2);
             shst1(1, g.sw, 2);
             shstnb(g.n, 2);
             g.nb = 2;
             shstxind(g.ix, g.nb, 2);
             shstxbin2(g.a, g.b, g.nbin, g.ntic, g.nlab, g.label, g.nb, 2);
             shstyext(g.a, g.b, g.nb, 2);
             shstyextest(g.a, g.b, 50, g.coef, g.nb, 2);
             shstyextype(g.iv, 2, 2);
             shstplotype(g.iv, 2, 2);
             shstplotstyle(g.iv, 2, 2);
             shstfillcolor(g.iv, 2, 2);
             g.index = 1;
             shstlabel(g.label, g.iv, g.index, 2, 2);
             g.init = 1;
             g.final = 1;
             hstwrite(iocom.lunout, g.init, g.final, 2);
             // Output level 2 is restored so the fixture's setting holds after the section.
             iocom.lwito(2) = true;
         }},
    };
    std::string transcript;
    for (const Section& s : sections) {
        // The answers are queued before run, because the routines read the keyboard while they
        // run.
        keyboard(s.answers);
        s.run();
        // out() gives the text written since it was last read, so each section gets only its own
        // output.
        transcript += "==== " + std::string(s.title) + "\n" + out();
    }
    test::expect_golden(transcript, "tests/histo/golden/menus_transcript.txt");
}

}  // namespace
}  // namespace vok
