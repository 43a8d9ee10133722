// Status report of the stress tensor data set.
#include "tensors/sttstatus.hpp"

#include "console/datastatus.hpp"
#include "tensors/blocks.hpp"

namespace vok {

void stt_status(int& ilist, int iunit, int mode) {
    const Sttblk1& b = sttblk1;
    const Sttblk2& t = sttblk2;
    const int ityp = b.idtypstt.valid(b.itypstt) ? b.itypstt : 0;
    datastatus4("STRESS TENSOR", t.typsttnam(ityp).view(), b.idtypstt(ityp), t.filestt, t.titlestt.view(),
                b.nstt, kMaxStt, t.varsttnam.ptr(), b.nvarstt, kMaxVarStt, b.ivastttype.ptr(),
                b.jsttacol.ptr(), t.rsttcolnam.ptr(), b.nrsttcolnam, kMaxRColStt, t.isttcolnam.ptr(),
                b.nisttcolnam, kMaxIColStt, t.csttcolnam.ptr(), b.ncsttcolnam, kMaxCColStt, ilist, iunit,
                mode);
}

}  // namespace vok
