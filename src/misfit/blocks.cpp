// The misfit library's own blocks and the reset of all its blocks.
#include "misfit/blocks.hpp"

#include <algorithm>

#include "console/units.hpp"
#include "misfit/fsinv.hpp"
#include "misfit/fsxstt.hpp"

namespace vok {

Misfitcache misfitcache;

void Misfitcache::reset() {
    fs.n = fs.nplanes = 0;
    fs.has_rkrg = false;
    // fill_n over sizeof divided by sizeof(float) zeroes every float of these multidimensional
    // float arrays, starting from their first element.
    std::fill_n(&fs.e[0][0][0], sizeof fs.e / sizeof(float), 0.0f);
    std::fill_n(&fs.rake[0][0], sizeof fs.rake / sizeof(float), 0.0f);
    std::fill_n(fs.rkrg, kMaxFs, 0.0f);
    std::fill_n(&egfs[0][0], sizeof egfs / sizeof(float), 0.0f);
}

void misfit_reset() {
    fsinvblk = Fsinvblk{};
    fsxsttblk.reset();
    misfitcache.reset();
    // The handlers' mode 5 start-up runs while quiet is alive, after every block has been reset;
    // pc and the integer flags only receive outputs.
    QuietConsole quiet;
    sfsxstt(5);
    float pc = 0.0f;
    int iglob = 0, ifp = 0, iftm = 0;
    sfsinv4(pc, iglob, ifp, iftm, iocom.lunout, 5);
}

}  // namespace vok
