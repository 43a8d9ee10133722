// Status report of the fault-slip data set.
#include "faults/fsstatus.hpp"

#include "console/datastatus.hpp"
#include "faults/blocks.hpp"

namespace vok {

void fs_status(int& ilist, int iunit, int mode) {
    const Fsblk1& b = fsblk1;
    const Fsblk2& t = fsblk2;
    const int ityp = b.idtypfs.valid(b.itypfs) ? b.itypfs : 0;
    datastatus4("FAULT", t.typfsnam(ityp).view(), b.idtypfs(ityp), t.filefs, t.titlefs.view(), b.nfs, kMaxFs,
                t.varfsnam.ptr(), b.nvarfs, kMaxVarFs, b.ivafstype.ptr(), b.jfsacol.ptr(), t.rfscolnam.ptr(),
                b.nrfscolnam, kMaxRColFs, t.ifscolnam.ptr(), b.nifscolnam, kMaxIColFs, t.cfscolnam.ptr(),
                b.ncfscolnam, kMaxCColFs, ilist, iunit, mode);
}

}  // namespace vok
