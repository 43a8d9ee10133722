// Transcript of the menus of the optimal-stress (main menu 255) and
// optimal-plane (155) commands at output level 2: each entered with a data
// set that shows every item, every settings item chosen once with its
// defaults, the quick refusals, and left with 99.  The whole console output
// is compared byte for byte with the golden file.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console/stop.hpp"
#include "optimal/fs2steff.hpp"
#include "optimal/optimal_fixture.hpp"
#include "optimal/stt2cps.hpp"
#include "plot/layout.hpp"
#include "stereo/blocks.hpp"
#include "support/golden.hpp"
#include "support/transcript.hpp"

namespace vok::test {
namespace {

class OptimalMenusTranscript : public OptimalTest {
  protected:
    void SetUp() override {
        OptimalTest::SetUp();
        // The settings items open the real settings menus.
        set_optimal_plot(nullptr);
        svokplot(5);
        stereo_reset();
        plots_.emplace("optimal-menus");
        out();
    }
    void TearDown() override {
        plots_.reset();
        OptimalTest::TearDown();
    }

    // One visit: the keyboard's answers, then the routine; its console output
    // joins the transcript under a title line.
    void visit(const std::string& title, const std::string& answers, const std::function<void()>& run) {
        keyboard(answers);
        visit_into(transcript_, title, run, [this] { return out(); });
    }

    std::string transcript_;
    std::optional<RecordingPlots> plots_;
};

const std::vector<Fault> kFaults = {{10, 60, -85}, {25, 55, -95}, {40, 50, -90}, {200, 80, 170}};
const std::vector<Axes> kTensors = {{{0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}}, {{1, 0, 0}, {0, 1, 0}}};

// The settings items of both menus, in their order, each with the blank
// answers its dialog takes; friction angle 90 and a negative coefficient
// are refused before the blank.
constexpr const char* kShared = "10\n\n11\n\n14\n\n15\n\n5\n90\n\n6\n-1\n\n";

TEST_F(OptimalMenusTranscript, EveryMenuEnteredEveryItemChosenThenLeft) {
    // ---- optimal stresses
    visit("fs2steff start-up", "", [] { fs2steff(4); });
    tensors(200, kTensors);
    faults(400, {{10, 60, 0}});
    visit("fs2steff refused: no slip", "", [] { fs2steff(0); });
    faults(100, {});
    visit("fs2steff refused: no data", "", [] { fs2steff(0); });
    faults(100, kFaults);
    visit("fs2steff every item",
          std::string(kShared) + "7\n\n51\n\n52\n\n54\n\n55\n\n60\n\n64\n\n65\n\n8\n30\n\n\n20\n\n99\n",
          [] { fs2steff(0); });
    faults(300, kFaults);
    visit("fs2steff two planes", "60\n\n99\n", [] { fs2steff(0); });

    // ---- optimal planes
    visit("stt2cps start-up", "", [] { stt2cps(4); });
    int none = 0;
    stttype(none, 1);
    visit("stt2cps refused: no axes", "", [] { stt2cps(0); });
    tensors(200, {});
    visit("stt2cps refused: no data", "", [] { stt2cps(0); });
    tensors(200, kTensors);
    visit("stt2cps every item", std::string(kShared) + "54\n\n55\n\n61\n\n62\n\n64\n\n65\n\n8\n30\n\n\n20\n\n99\n",
          [] { stt2cps(0); });

    expect_golden(transcript_, "tests/optimal/golden/menus_transcript.txt");
}

}  // namespace
}  // namespace vok::test
