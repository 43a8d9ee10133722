/*
 * Puts the angle blocks, a2b and the random generator back to start-up values, then reruns
 * trigoset while a QuietConsole is alive.
 */
#include "math/blocks.hpp"

#include "console/units.hpp"
#include "math/angles.hpp"
#include "math/coord.hpp"
#include "math/random.hpp"

namespace vok {

void math_reset() {
    anglerad = Anglerad{};
    angleradi = Angleradi{};
    anglerads = Anglerads{};
    a2b = A2b{};
    random_seed(kRandomStartSeed);
    QuietConsole quiet;
    trigoset();
}

}  // namespace vok
