// Transcript of the menus of the analysis command (main menu 300) at output
// level 2: its menu entered with a data set that shows every item, every
// settings item chosen once with its defaults, the quick refusals, the page
// questions and the result-file menu, each left with 99.  The whole console
// output is compared byte for byte with the golden file.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "analysis/analysis_fixture.hpp"
#include "analysis/fsxsttanalyse.hpp"
#include "analysis/fsxsttwrite.hpp"
#include "analysis/pages.hpp"
#include "console/stop.hpp"
#include "support/golden.hpp"
#include "support/transcript.hpp"

namespace vok::test {
namespace {

class AnalysisMenusTranscript : public AnalysisTest {
  protected:
    // One visit: the keyboard's answers, then the routine; its console output
    // joins the transcript under a title line.
    void visit(const std::string& title, const std::string& answers, const std::function<void()>& run) {
        keyboard(answers);
        visit_into(transcript_, title, run, [this] { return out(); });
    }

    std::string transcript_;
};

TEST_F(AnalysisMenusTranscript, EveryMenuEnteredEveryItemChosenThenLeft) {
    // ---- the analysis menu
    visit("fsxsttanalyse start-up", "", [] { fsxsttanalyse(4); });
    visit("fsxsttanalyse refused: no fault slip", "", [] { fsxsttanalyse(0); });
    int id = 100;
    fstype(id, 1);
    visit("fsxsttanalyse refused: no tensor axes", "", [] { fsxsttanalyse(0); });
    id = 250;
    stttype(id, 1);
    // Neither faults nor tensors: the ranges and the commands are refused.
    visit("fsxsttanalyse no data", "52\n62\n100\n200\n300\n400\n99\n", [] { fsxsttanalyse(0); });
    synthetic_set();
    // Every settings item; friction angle 90 and s0 0 are refused before
    // the blank that keeps the value.
    visit("fsxsttanalyse every item",
          "10\n\n11\n\n12\n\n13\n\n15\n\n16\n\n17\n\n51\n\n52\n\n55\n\n56\n\n57\n\n58\n\n61\n\n62\n\n65\n\n66\n\n"
          "68\n\n70\n\n81\n90\n\n82\n\n83\n0\n\n84\n\n85\n0\n\n7\n30\n\n\n20\n\n99\n",
          [] { fsxsttanalyse(0); });
    visit("fsxsttanalyse fewer friction lines", "84\n2\n99\n", [] { fsxsttanalyse(0); });

    // ---- the page questions
    visit("pages confirmed", "\n", [] { (void)pages_confirmed(25); });
    iocom.lplotop = true;  // the question is asked of an open plot only
    visit("next page", "5\n2\n", [] { (void)next_page(); });
    visit("next page stopped", "99\n", [] { (void)next_page(); });
    iocom.lplotop = false;

    // ---- the result-file menu
    visit("fsxsttwrite start-up", "", [] { fsxsttwrite(0, 1, 3, 1, kNData, 302, 4); });
    // The layout item, an answer that is no option, then a write refused
    // for its ranges (tensors past those analysed).
    visit("fsxsttwrite every item", "1\n\n7\n\n100\n\n", [] { fsxsttwrite(0, 1, 3, 1, kNData, 302, 0); });

    expect_golden(transcript_, "tests/analysis/golden/menus_transcript.txt");
}

}  // namespace
}  // namespace vok::test
