// Fixture of the misfit tests: empty data sets, the result slots and the
// inversion parameters at their start-up values, boxes that do not pause,
// and helpers that place chosen fault frames and tensors.
#pragma once

#include <string>

#include "console/units.hpp"
#include "misfit/blocks.hpp"
#include "misfit/fsinv.hpp"
#include "misfit/fsxstt.hpp"
#include "misfit/random_sets.hpp"
#include "support/console_fixture.hpp"

namespace vok::test {

class MisfitTest : public ConsoleTest {
  protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        iocom.lpause = false;
        faults_reset();
        tensors_reset();
        misfit_reset();
        out();
    }

    // Stores the inversion parameters through the checks (mode 1).
    static void params(float pc, int ifp = 1, int iftm = 1, int iglob = 1) {
        sfsinv4(pc, iglob, ifp, iftm, kUnitConsole, 1);
    }

    // Fault frame of datum i, plane p: slip e1, normal e3 (need not be unit),
    // e2 = e3 x e1; rake in degrees.
    static void set_datum(int i, int p, Vec e1, Vec e3, double rake_deg = 0.0) {
        e1 = unit(e1);
        e3 = unit(e3);
        store_frame(fsblk1.egfs.ptr(1, 1, i, p), e1, cross(e3, e1), e3);
        fsblk1.rfs(i, p == 1 ? kRakeVar1 : kRakeVar2) = static_cast<float>(rake_deg * M_PI / 180.0);
    }
    // Tensor slot t with S1 = North, S2 = East, S3 = Down and the given r0.
    static void set_tensor(int t, double r0) {
        store_frame(sttblk1.sgstt.ptr(1, 1, t), {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
        sttblk1.rstt(t, kR0Var) = static_cast<float>(r0);
    }

    static float& slot(int i, int t, int k) { return fsxsttblk.rfsxstt(i, t, k); }
    static float misfit(int t) { return sttblk1.rstt(t, kFtmVar); }
    static std::string misfit_name() { return sttblk2.varsttnam(kFtmVar).str(); }
};

}  // namespace vok::test
