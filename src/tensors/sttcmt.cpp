// Tensors from CMT catalogue records ("ndk" and "dek").
#include "tensors/sttread.hpp"

namespace vok {

// CMT records are not read yet: every read ends as an unreadable first
// record, so the command reports it and leaves the set empty.
SttReadResult sttread_cmt(int ifmt) {
    SttReadResult r;
    r.end = SttReadEnd::error;
    r.record = 1;
    r.why = ifmt == 2 ? "==> CMT ndk records cannot be read yet" : "==> CMT dek records cannot be read yet";
    return r;
}

}  // namespace vok
