/*
 * Holds the data status block and resets all four console blocks to their start-up values.
 */
#include "console/blocks.hpp"

#include "console/boxes.hpp"
#include "console/runinfo.hpp"

namespace vok {

Dstatblk dstatblk;

void console_reset() {
    iocom = Iocom{};
    runinfocom = Runinfocom{};
    fiocom = Fiocom{};
    dstatblk = Dstatblk{};
}

}  // namespace vok
