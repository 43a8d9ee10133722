// The fault x tensor result table and its slot names.
#include "misfit/fsxstt.hpp"

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <cstring>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/units.hpp"

namespace vok {

Fsxsttblk fsxsttblk;

namespace {

// Zeros n floats from x.  The whole pages inside go back to the system,
// which gives zero pages again when they are next touched: a reset costs
// nothing for the parts of the table that no run used (at start-up, none).
void zero_floats(float* x, std::size_t n) {
    char* a = reinterpret_cast<char*>(x);
    char* z = a + n * sizeof(float);
#if defined(__linux__)
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t pa = (reinterpret_cast<std::uintptr_t>(a) + page - 1) / page * page;
    const std::uintptr_t pz = reinterpret_cast<std::uintptr_t>(z) / page * page;
    // Anonymous private memory: after MADV_DONTNEED the pages read as zeros.
    if (page > 0 && pa < pz && madvise(reinterpret_cast<void*>(pa), pz - pa, MADV_DONTNEED) == 0) {
        std::memset(a, 0, static_cast<std::size_t>(reinterpret_cast<char*>(pa) - a));
        std::memset(reinterpret_cast<char*>(pz), 0, static_cast<std::size_t>(z - reinterpret_cast<char*>(pz)));
        return;
    }
#endif
    std::memset(a, 0, static_cast<std::size_t>(z - a));
}

}  // namespace

void Fsxsttblk::reset() {
    zero_floats(rfsxstt.ptr(), static_cast<std::size_t>(kMaxFs) * kMaxStt * kNSlotFsxStt);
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
