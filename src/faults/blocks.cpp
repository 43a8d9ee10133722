// The one instance of each fault-slip data set block, and their reset.
#include "faults/blocks.hpp"

#include "console/units.hpp"
#include "faults/fsrangene.hpp"
#include "faults/fsread.hpp"
#include "faults/fstype.hpp"
#include "faults/fswrite.hpp"

namespace vok {

// The single instances that every fault command reads and writes directly.
Fsblk1 fsblk1;
Fsblk2 fsblk2;
Fsgenblk fsgenblk;
Fsoutblk fsoutblk;

int fs_col(int iv, int kind) {
    const Fsblk1& b = fsblk1;
    if (iv < 1 || iv > b.nvarfs || iv > kMaxVarFs || b.ivafstype(iv) != kind) return 0;
    const int col = b.jfsacol(iv);
    // An unknown kind gives ncol 0, so every column is refused.
    const int ncol = kind == 1 ? kMaxRColFs : kind == 2 ? kMaxIColFs : kind == 3 ? kMaxCColFs : 0;
    return col >= 1 && col <= ncol ? col : 0;
}

// The open output file is closed before fsoutblk is replaced, so it is not dropped while still
// open. fstype then fills the type table and lays out type 0, and each handler runs its option 5
// under QuietConsole, so no start-up text is shown.
void faults_reset() {
    dataout_close_quietly(fsoutblk.out);
    fsblk1 = Fsblk1{};
    fsblk2 = Fsblk2{};
    fsgenblk = Fsgenblk{};
    fsoutblk = Fsoutblk{};
    QuietConsole quiet;
    int id = 0;
    fstype(id, 5);
    fsread0(5);
    fsrangene(5);
    fswrite0(5);
}

}  // namespace vok
