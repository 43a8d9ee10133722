// Fixture of the histogram tests: a scripted console, boxes that do not
// pause, a fresh plot core, and the table as the start-up leaves it (ten
// application histograms).
#pragma once

#include <string>
#include <vector>

#include "histo/blocks.hpp"
#include "plot/blocks.hpp"
#include "support/console_fixture.hpp"

namespace vok::test {

class HistoTest : public ConsoleTest {
  protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        plot_reset();  // the colour table that the fill colours are checked against
        histo_reset();
        iocom.lpause = false;
        out();
    }
    // Sets axis ix of histogram nb directly: nbin equal bins from lo to hi.
    static void axis(int nb, int ix, float lo, float hi, int nbin) {
        Blkhst8& t = blkhst8;
        t.ixhst0(nb) = ix;
        t.nbinhst0(ix) = nbin;
        for (int i = 1; i <= nbin + 1; ++i)
            t.xbndhst0(i, ix) = lo + (hi - lo) * static_cast<float>(i - 1) / static_cast<float>(nbin);
    }
    static std::vector<int> counts(int nb, int n) {
        std::vector<int> c;
        for (int j = 1; j <= n; ++j) c.push_back(blkhst8.nycthst0(j, nb));
        return c;
    }
};

}  // namespace vok::test
