/*
 * Defines the two global histogram blocks and resets them to program-start values.
 */
#include "histo/blocks.hpp"

#include "histo/vokhst.hpp"

namespace vok {

Blkhst8 blkhst8;
Vokhisblk vokhisblk;

void histo_reset() {
    blkhst8 = Blkhst8{};
    vokhisblk = Vokhisblk{};
    svokhst(5);
}

}  // namespace vok
