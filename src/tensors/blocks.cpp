// The one instance of each stress tensor data set block.
#include "tensors/blocks.hpp"

namespace vok {

Sttblk1 sttblk1;
Sttblk2 sttblk2;

}  // namespace vok
