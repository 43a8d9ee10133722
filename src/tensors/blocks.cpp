// The one instance of each stress tensor data set block.
#include "tensors/blocks.hpp"

namespace vok {

Sttblk1 sttblk1;
Sttblk2 sttblk2;

int stt_col(int iv, int kind) {
    const Sttblk1& b = sttblk1;
    if (iv < 1 || iv > b.nvarstt || iv > kMaxVarStt || b.ivastttype(iv) != kind) return 0;
    const int col = b.jsttacol(iv);
    const int ncol = kind == 1 ? kMaxRColStt : kind == 2 ? kMaxIColStt : kind == 3 ? kMaxCColStt : 0;
    return col >= 1 && col <= ncol ? col : 0;
}

}  // namespace vok
