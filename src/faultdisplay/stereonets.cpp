// Stereonet stage of the fault display pages.
#include <string>
#include <vector>

#include "console/menu.hpp"
#include "faultdisplay/beachball.hpp"
#include "faultdisplay/stages.hpp"
#include "faults/blocks.hpp"
#include "faults/fsstatus.hpp"

namespace vok {
namespace {

// Page 316 needs focal mechanisms or conjugate planes: slip, two planes and
// one of their type ids.
bool beach_ball_data() {
    const Fsblk1& b = fsblk1;
    const int id = fs_summary().type_id;
    return b.lfsflag(1) && b.nmultfs == 2 && (id == 300 || id == 313 || id == 320 || id == 323);
}

}  // namespace

// Page 316: the beach balls of both nodal planes, with the data labels
// (blank when the type has no label column).
void beach_balls(const FsdPass& pass) {
    const Fsblk1& b = fsblk1;
    const int n = b.nfs < 0 ? 0 : (b.nfs > kMaxFs ? kMaxFs : b.nfs);
    std::vector<std::string> labels(static_cast<std::size_t>(n));
    const int jlab = b.jfsacol.valid(b.ivlabfs) ? b.jfsacol(b.ivlabfs) : 0;
    if (b.ivafstype.valid(b.ivlabfs) && b.ivafstype(b.ivlabfs) == 3 && jlab >= 1 && jlab <= kMaxCColFs)
        for (int i = 1; i <= n; ++i) labels[static_cast<std::size_t>(i - 1)] = fsblk2.cfs(i, jlab).str();
    fpsbchbll(b.rfs.ptr(1, pass.jazi(1)), b.rfs.ptr(1, pass.jdip(1)), b.rfs.ptr(1, pass.jrak(1)),
              b.rfs.ptr(1, pass.jazi(2)), b.rfs.ptr(1, pass.jdip(2)), b.rfs.ptr(1, pass.jrak(2)), labels, kMaxFs, n,
              32, 0, 0);
}

void stereo_stage(FsdPass& pass) {
    if (pass.choice != 316) return;
    if (beach_ball_data())
        beach_balls(pass);
    else
        say("No beach ball plots for this type of data");
}

}  // namespace vok
