/*
 * Defines the two run-wide settings blocks and resets both to their member defaults.
 */
#include "faultdisplay/blocks.hpp"

namespace vok {

Fsdispblk fsdispblk;
Fpsbchblk fpsbchblk;

void faultdisplay_reset() {
    fsdispblk = Fsdispblk{};
    fpsbchblk = Fpsbchblk{};
}

}  // namespace vok
