/*
 * Restores readrealsetup to a value-initialised Readrealsetup, its start-up state.
 */
#include "colfile/blocks.hpp"

#include "colfile/colfile.hpp"

namespace vok {

void colfile_reset() {
    readrealsetup = Readrealsetup{};
}

}  // namespace vok
