// Status report of the stress tensor data set.
#include "tensors/sttstatus.hpp"

#include "console/datastatus.hpp"
#include "tensors/blocks.hpp"

namespace vok {

DataSummary stt_summary() {
    const Sttblk1& b = sttblk1;
    const Sttblk2& t = sttblk2;
    DataSummary s;
    s.name = "STRESS TENSOR";
    // An itypstt that idtypstt does not accept falls back to index 0, so the id and name look-ups
    // below stay inside the type table.
    s.type_index = b.idtypstt.valid(b.itypstt) ? b.itypstt : 0;
    s.type_id = b.idtypstt(s.type_index);
    s.type_name = t.typsttnam(s.type_index).str();
    s.file = t.filestt;
    s.title = t.titlestt.str();
    s.count = b.nstt;
    return s;
}

void stt_status(int& ilist, int iunit, int mode) {
    const Sttblk1& b = sttblk1;
    const Sttblk2& t = sttblk2;
    // The heading fields come from stt_summary, so this block and the summary always agree; the
    // variable and column tables are passed straight from sttblk1 and sttblk2, each with its
    // maximum size.
    const DataSummary s = stt_summary();
    datastatus4(s.name, s.type_name, s.type_id, s.file, s.title, s.count, kMaxStt, t.varsttnam.ptr(), b.nvarstt,
                kMaxVarStt, b.ivastttype.ptr(), b.jsttacol.ptr(), t.rsttcolnam.ptr(), b.nrsttcolnam, kMaxRColStt,
                t.isttcolnam.ptr(), b.nisttcolnam, kMaxIColStt, t.csttcolnam.ptr(), b.ncsttcolnam, kMaxCColStt, ilist,
                iunit, mode);
}

}  // namespace vok
