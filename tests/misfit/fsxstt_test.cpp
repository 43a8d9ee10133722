/*
 * Tests sfsxstt and the reset of fsxsttblk. In modes 4 and 5, sfsxstt numbers the per-plane result
 * slots and kftm and announces this on each call; in the other modes tried it neither prints nor
 * sets anything. clear_slots zeroes every slot number first, so each case sees only what sfsxstt
 * sets. The reset must zero the whole rfsxstt table and the stamps, and leave the table usable.
 */
#include "misfit/fsxstt.hpp"

#include "support/console_fixture.hpp"

namespace vok {
namespace {

using test::count;

class SfsxsttTest : public test::ConsoleTest {
  protected:
    static void clear_slots() {
        Fsxsttblk& b = fsxsttblk;
        b.kdrake.fill(0);
        b.ktau.fill(0);
        b.ksign.fill(0);
        b.kprake.fill(0);
        b.kr0match.fill(0);
        b.kftm = 0;
    }
};

TEST_F(SfsxsttTest, ModesFourAndFiveSetTheSlotsEachTimeWithTheirAnnouncement) {
    for (int mode : {4, 5}) {
        SCOPED_TRACE(mode);
        clear_slots();
        sfsxstt(mode);
        // Called twice to show that the announcement and the numbering repeat on every call, not
        // only on the first.
        sfsxstt(mode);
        const std::string o = out();
        EXPECT_EQ(count(o, "@ subroutine sfsxstt"), 2);
        EXPECT_EQ(count(o, "\n INITIALIZING FAULT x TENSOR array\n"), 2);
        const Fsxsttblk& b = fsxsttblk;
        for (int p = 1; p <= 2; ++p) {
            // Plane p numbers its five slots in a row from 5(p-1)+1: plane 1 takes 1 to 5, plane 2
            // takes 6 to 10, and kftm follows at 11.
            const int base = 5 * (p - 1);
            EXPECT_EQ(b.kdrake(p), base + 1);
            EXPECT_EQ(b.ktau(p), base + 2);
            EXPECT_EQ(b.ksign(p), base + 3);
            EXPECT_EQ(b.kprake(p), base + 4);
            EXPECT_EQ(b.kr0match(p), base + 5);
        }
        EXPECT_EQ(b.kftm, 11);
    }
}

TEST_F(SfsxsttTest, OtherModesDoNothing) {
    for (int mode : {0, 1, 2, 3, 6, -5}) {
        SCOPED_TRACE(mode);
        clear_slots();
        sfsxstt(mode);
        EXPECT_EQ(out(), "");
        EXPECT_EQ(fsxsttblk.kdrake(1) + fsxsttblk.kdrake(2) + fsxsttblk.kftm, 0);
    }
}

// The reset zeros every entry of the table, its first and last, the ends
// of its pages and the parts no run touched, and the stamps.
TEST_F(SfsxsttTest, ResetZerosTheWholeTable) {
    Fsxsttblk& b = fsxsttblk;
    // Entries are set at both ends of each index and around 256 and 512 of the first. A
    // raw-pointer run from element (1, 300, 1) up to (1, 320, 1) is also set to -1.
    auto& x = b.rfsxstt;
    for (int k = 1; k <= kNSlotFsxStt; ++k)
        for (int t : {1, 2, 400, kMaxStt})
            for (int i : {1, 2, 255, 256, 257, 511, 512, kMaxFs}) x(i, t, k) = static_cast<float>(i + t + k);
    for (float* p = x.ptr(1, 300, 1); p < x.ptr(1, 320, 1); ++p) *p = -1.0f;
    b.stamp(7).mode = 4;
    b.reset();
    const float* p = x.ptr();
    // The check walks the whole storage as one flat array of kMaxFs × kMaxStt × kNSlotFsxStt
    // floats, so any entry that survives the reset is counted.
    const std::size_t n = static_cast<std::size_t>(kMaxFs) * kMaxStt * kNSlotFsxStt;
    std::size_t nonzero = 0;
    for (std::size_t i = 0; i < n; ++i) nonzero += p[i] != 0.0f;
    EXPECT_EQ(nonzero, 0u);
    EXPECT_EQ(b.stamp(7).mode, 0);
    // The table works as before after a reset.
    x(kMaxFs, kMaxStt, kNSlotFsxStt) = 3.0f;
    EXPECT_EQ(x(kMaxFs, kMaxStt, kNSlotFsxStt), 3.0f);
    b.reset();
    EXPECT_EQ(x(kMaxFs, kMaxStt, kNSlotFsxStt), 0.0f);
}

}  // namespace
}  // namespace vok
