// The one instance of each fault-slip data set block, and their reset.
#include "faults/blocks.hpp"

#include "console/units.hpp"
#include "faults/fsrangene.hpp"
#include "faults/fsread.hpp"
#include "faults/fstype.hpp"
#include "faults/fswrite.hpp"

namespace vok {

Fsblk1 fsblk1;
Fsblk2 fsblk2;
Fsgenblk fsgenblk;
Fsoutblk fsoutblk;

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
