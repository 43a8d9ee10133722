// Random fault orientations.
#include <algorithm>

#include "faults/fsrangene.hpp"
#include "math/angles.hpp"
#include "math/random.hpp"

namespace vok {

void fsrand3(float* azi, float* dip, float* rak, int nmax, int i1, int i2) {
    const int first = std::max(i1, 1);
    const int last = std::min(i2, nmax);
    const float twopi = anglerad.pi2pr;
    const float pi = anglerad.pir;
    for (int i = first; i <= last; ++i) {
        azi[i - 1] = twopi * rand(0);
        dip[i - 1] = acos_c(1.0f - rand(0));
        rak[i - 1] = twopi * rand(0) - pi;
    }
    // Only u = 1 reaches 2 pi and only u = 0 reaches -pi: both name the
    // direction that the other end of the range already holds.
    for (int i = first; i <= last; ++i) {
        if (azi[i - 1] >= twopi) azi[i - 1] -= twopi;
        if (rak[i - 1] <= -pi) rak[i - 1] += twopi;
    }
}

}  // namespace vok
