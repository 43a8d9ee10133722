/*
 * Dirties fields across the console, fault, misfit and tensor blocks and opens the fault output
 * unit. It then checks that one vok_reset call restores the start-up values, prints nothing and
 * closes the unit. Values computed at start-up, such as the fault type count and the type index
 * entry, are captured first and must survive the reset unchanged.
 */
#include <gtest/gtest.h>

#include "console/blocks.hpp"
#include "console/fmt.hpp"
#include "faults/blocks.hpp"
#include "faults/fswrite.hpp"
#include "math/coord.hpp"
#include "misfit/blocks.hpp"
#include "misfit/fsinv.hpp"
#include "misfit/fsxstt.hpp"
#include "support/program_fixture.hpp"
#include "tensors/blocks.hpp"
#include "tensors/sttread.hpp"

namespace vok {
namespace {

using test::ProgramTest;

class ResetTest : public ProgramTest {};

// One call puts back every block that a run changes, runs the start-up of the
// handlers without a word, and closes an output file left open.
TEST_F(ResetTest, OneCallGivesBackTheStartUpStateSilently) {
    const int ntyp = fsblk1.ntypfs, idx300 = fsgenblk.idxtype[1];
    ASSERT_GT(ntyp, 0);
    ASSERT_EQ(fsxsttblk.kftm, 11);

    iocom.lwito(2) = false;
    dstatblk.ilist = 3;
    a2b.ab(1, 2) = 0.5f;
    fsblk1.nfs = 7;
    fsblk2.filefs = "x";
    fsgenblk.igen2 = 3;
    sttblk1.nstt = 4;
    sttreadset.r0arb = 0.9f;
    fsinvblk.pcdat2exp = 10.0f;
    fsxsttblk.kftm = 0;
    fsxsttblk.rfsxstt(1, 1, 1) = 2.0f;
    fsxsttblk.stamp(1).mode = 3;
    misfitcache.fs.n = 9;
    shell.comfile = "cmd";
    ASSERT_TRUE(unit_open(kUnitFsOut, std::string(std::getenv("TEST_TMPDIR")) + "reset_out.txt", OpenMode::write));
    // Both the open flag and the unit itself are set, so the checks show that reset clears the
    // flag and also really closes the unit.
    fsoutblk.out.open = true;

    vok_reset();
    EXPECT_EQ(out(), "");
    EXPECT_TRUE(iocom.lwito(2));
    EXPECT_EQ(dstatblk.ilist, 0);
    EXPECT_EQ(a2b.ab(1, 2), 0.0f);
    EXPECT_EQ(fsblk1.nfs, 0);
    EXPECT_EQ(fsblk1.ntypfs, ntyp);
    EXPECT_EQ(fsgenblk.igen2, 100);
    EXPECT_EQ(fsgenblk.idxtype[1], idx300);
    EXPECT_EQ(sttblk1.nstt, 0);
    // 0.5, 100 and 11 are start-up defaults rather than zero, so reset must restore them and not
    // simply clear the blocks.
    EXPECT_EQ(sttreadset.r0arb, 0.5f);
    EXPECT_EQ(fsinvblk.pcdat2exp, 100.0f);
    EXPECT_EQ(fsxsttblk.kftm, 11);
    EXPECT_EQ(fsxsttblk.rfsxstt(1, 1, 1), 0.0f);
    EXPECT_EQ(fsxsttblk.stamp(1).mode, 0);
    EXPECT_EQ(misfitcache.fs.n, 0);
    EXPECT_EQ(shell.comfile, "");
    EXPECT_FALSE(fsoutblk.out.open);
    EXPECT_FALSE(unit_is_open(kUnitFsOut));
}

}  // namespace
}  // namespace vok
