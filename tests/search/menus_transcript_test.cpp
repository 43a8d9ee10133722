// Transcript of the menus of the tensor search commands at output level 2:
// the random search (main menu 250) and the optimisation (260), each entered
// with a data set that shows every item, every settings item chosen once
// with its defaults, the quick refusals, and left with 99.  The whole
// console output is compared byte for byte with the golden file.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "axes/blocks.hpp"
#include "console/stop.hpp"
#include "histo/blocks.hpp"
#include "plot/blocks.hpp"
#include "plot/layout.hpp"
#include "search/blocks.hpp"
#include "search/evaluate.hpp"
#include "search/optim.hpp"
#include "search/ransearch.hpp"
#include "search/search_fixture.hpp"
#include "search/searchdraw.hpp"
#include "stereo/blocks.hpp"
#include "support/golden.hpp"
#include "support/transcript.hpp"
#include "tensors/sttframes.hpp"

namespace vok {
namespace {

constexpr test::KnownTensor kKnown{1.0, 0.6, 0.3, 0.4};

class SearchMenusTranscript : public test::SearchTest {
  protected:
    void SetUp() override {
        SearchTest::SetUp();
        plot_reset();
        svokplot(5);
        axes_reset();
        histo_reset();
        stereo_reset();
        install_search_drawing();
        plots_.emplace("search-menus");
        out();
    }
    void TearDown() override {
        plots_.reset();
        SearchTest::TearDown();
    }

    // One visit: the keyboard's answers, then the routine; its console output
    // joins the transcript under a title line.
    void visit(const std::string& title, const std::string& answers, const std::function<void()>& run) {
        keyboard(answers);
        test::visit_into(transcript_, title, run, [this] { return out(); });
    }

    // The type of the fault set or the tensor set (0: none), the set emptied.
    static void fault_type(int id) { fstype(id, 1); }
    static void tensor_type(int id) { stttype(id, 1); }
    // n stored tensors of type id, all equal to k.
    static void tensors(int n, const test::KnownTensor& k, int id = 200) {
        stttype(id, 1);
        Sttblk1& b = sttblk1;
        for (int t = 1; t <= n; ++t) {
            b.rstt(t, b.jsttacol(b.ivtheta)) = static_cast<float>(k.theta);
            b.rstt(t, b.jsttacol(b.ivphi)) = static_cast<float>(k.phi);
            b.rstt(t, b.jsttacol(b.ivpsi)) = static_cast<float>(k.psi);
            b.rstt(t, b.jsttacol(b.ivr0)) = static_cast<float>(k.r0);
            b.istt(t, b.jsttacol(b.ividstt)) = t;
        }
        b.nstt = n;
        build_frames(1, n);
        sg2ap2(1, n);
        sttblk2.filestt = "tensors.txt";
        sttblk2.titlestt = std::string_view("known tensors");
    }

    std::string transcript_;
    std::optional<test::RecordingPlots> plots_;
};

TEST_F(SearchMenusTranscript, EveryMenuEnteredEveryItemChosenThenLeft) {
    // ---- the random search
    visit("sttransearch start-up", "", [] { sttransearch(4); });
    visit("sttransearch refused: no slip", "", [] { sttransearch(0); });
    fault_type(100);
    params(100.0f);
    visit("sttransearch refused run: no data to explain", "100\n99\n", [] { sttransearch(0); });
    faults_from(kKnown, 12);
    visit("sttransearch every item",
          "1\n\n2\n\n3\n8\n\n10\n\n11\n\n12\n\n13\n\n14\n\n15\n\n55\n\n56\n\n7\n30\n\n\n20\n\n99\n",
          [] { sttransearch(0); });
    visit("sttransearch bounds of the counts", "2\n800\n1\n800\n2\n1000\n99\n", [] { sttransearch(0); });

    // ---- the optimisation
    visit("sttoptim start-up", "", [] { sttoptim(4); });
    fault_type(0);
    visit("sttoptim refused: no slip", "", [] { sttoptim(0); });
    faults_from(kKnown, 12);
    tensor_type(0);
    visit("sttoptim refused: tensor type", "", [] { sttoptim(0); });
    tensors(0, kKnown);
    visit("sttoptim refused: no tensor", "", [] { sttoptim(0); });
    tensors(795, kKnown);
    visit("sttoptim refused: working space", "", [] { sttoptim(0); });
    tensors(400, kKnown);
    visit("sttoptim working space cut down", "99\n", [] { sttoptim(0); });
    tensors(3, kKnown);
    visit("sttoptim every item",
          "10\n\n11\n\n14\n\n15\n\n16\n\n51\n\n54\n\n55\n\n61\n\n62\n\n63\n\n64\n\n68\n\n7\n30\n\n\n20\n\n99\n",
          [] { sttoptim(0); });
    faults_from(kKnown, 12, 2);
    visit("sttoptim two planes", "99\n", [] { sttoptim(0); });
    fault_type(100);
    params(100.0f);
    visit("sttoptim refused run: no data to explain", "100\n99\n", [] { sttoptim(0); });

    test::expect_golden(transcript_, "tests/search/golden/menus_transcript.txt");
}

}  // namespace
}  // namespace vok
