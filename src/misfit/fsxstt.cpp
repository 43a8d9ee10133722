// The fault x tensor result table and its slot names.
#include "misfit/fsxstt.hpp"

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/units.hpp"

namespace vok {

Fsxsttblk fsxsttblk;

void Fsxsttblk::reset() {
    rfsxstt.fill(0.0f);
    kdrake.fill(0);
    kr0match.fill(0);
    kftm = 0;
    ktau.fill(0);
    ksign.fill(0);
    kprake.fill(0);
    fsgen = 0;
    stamp.fill(FsxsttStamp{});
}

namespace {
constexpr RoutineId kSfsxstt{"sfsxstt    ", "1.00", "31-05-2001"};
}

void sfsxstt(int mode) {
    if (mode != 4 && mode != 5) return;
    submenuhead(kSfsxstt);
    put(iocom.lunout, Ln().a("INITIALIZING FAULT x TENSOR array"));
    Fsxsttblk& b = fsxsttblk;
    for (int p = 1; p <= 2; ++p) {
        const int base = 5 * (p - 1);
        b.kdrake(p) = base + 1;
        b.ktau(p) = base + 2;
        b.ksign(p) = base + 3;
        b.kprake(p) = base + 4;
        b.kr0match(p) = base + 5;
    }
    b.kftm = 11;
}

}  // namespace vok
