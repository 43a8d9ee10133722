// The one instance of each fault-slip data set block.
#include "faults/blocks.hpp"

namespace vok {

Fsblk1 fsblk1;
Fsblk2 fsblk2;

}  // namespace vok
