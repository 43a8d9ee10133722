// Blocks of the console library that the handlers keep between calls, and
// the reset of every console block.
#pragma once

namespace vok {

// The data status display (datastatus4).
struct Dstatblk {
    int ilist = 0;  // list mode of the last report, for modes 2 and 3
};
extern Dstatblk dstatblk;

// Every console block (iocom, runinfocom, fiocom, dstatblk) to its start-up
// value.  Units, scripts and capture are left alone (units_reset).
void console_reset();

}  // namespace vok
