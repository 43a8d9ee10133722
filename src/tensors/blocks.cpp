// The one instance of each stress tensor data set block, and their reset.
#include "tensors/blocks.hpp"

#include "console/units.hpp"
#include "tensors/sttread.hpp"
#include "tensors/stttype.hpp"
#include "tensors/sttwrite.hpp"

namespace vok {

Sttblk1 sttblk1;
Sttblk2 sttblk2;
Sttoutblk sttoutblk;

void tensors_reset() {
    // Closed before sttoutblk is replaced, otherwise the open output file would be dropped with
    // the old block.
    dataout_close_quietly(sttoutblk.out);
    sttblk1 = Sttblk1{};
    sttblk2 = Sttblk2{};
    sttreadset = Sttreadset{};
    sttoutblk = Sttoutblk{};
    // Silences the console for the start-up handlers called below.
    QuietConsole quiet;
    int id = 0;
    stttype(id, 5);
    sttread0(5);
    sttwrite0(5);
}

int stt_col(int iv, int kind) {
    const Sttblk1& b = sttblk1;
    // iv is checked against kMaxVarStt before indexing ivastttype and jsttacol.
    if (iv < 1 || iv > b.nvarstt || iv > kMaxVarStt || b.ivastttype(iv) != kind) return 0;
    const int col = b.jsttacol(iv);
    // A kind outside 1..3 gets limit 0, so it never yields a column; integer column 4 passes the
    // limit.
    const int ncol = kind == 1 ? kMaxRColStt : kind == 2 ? kMaxIColStt : kind == 3 ? kMaxCColStt : 0;
    return col >= 1 && col <= ncol ? col : 0;
}

}  // namespace vok
