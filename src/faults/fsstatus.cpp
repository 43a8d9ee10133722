// Status report of the fault-slip data set.
#include "faults/fsstatus.hpp"

#include "console/datastatus.hpp"
#include "faults/blocks.hpp"

namespace vok {

// Reads fsblk1 and fsblk2 without changing them. When itypfs is not an index idtypfs accepts,
// index 0 is used in its place, so the id and name then come from table entry 0.
DataSummary fs_summary() {
    const Fsblk1& b = fsblk1;
    const Fsblk2& t = fsblk2;
    DataSummary s;
    s.name = "FAULT";
    s.type_index = b.idtypfs.valid(b.itypfs) ? b.itypfs : 0;
    s.type_id = b.idtypfs(s.type_index);
    s.type_name = t.typfsnam(s.type_index).str();
    s.file = t.filefs;
    s.title = t.titlefs.str();
    s.count = b.nfs;
    return s;
}

// Passes the summary, the variable and column tables and their capacities straight to datastatus4,
// which may change ilist.
void fs_status(int& ilist, int iunit, int mode) {
    const Fsblk1& b = fsblk1;
    const Fsblk2& t = fsblk2;
    const DataSummary s = fs_summary();
    datastatus4(s.name, s.type_name, s.type_id, s.file, s.title, s.count, kMaxFs, t.varfsnam.ptr(), b.nvarfs, kMaxVarFs,
                b.ivafstype.ptr(), b.jfsacol.ptr(), t.rfscolnam.ptr(), b.nrfscolnam, kMaxRColFs, t.ifscolnam.ptr(),
                b.nifscolnam, kMaxIColFs, t.cfscolnam.ptr(), b.ncfscolnam, kMaxCColFs, ilist, iunit, mode);
}

}  // namespace vok
