// The reset of every block of the column-file library.
#pragma once

namespace vok {

// The reading set-up (readrealsetup) to its start-up values.
void colfile_reset();

}  // namespace vok
