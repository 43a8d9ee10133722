// Stereonet stage of the fault display pages.
#include <algorithm>
#include <string>
#include <vector>

#include "console/menu.hpp"
#include "faultdisplay/beachball.hpp"
#include "faultdisplay/blocks.hpp"
#include "faultdisplay/fs2steplt1.hpp"
#include "faultdisplay/stages.hpp"
#include "faults/blocks.hpp"
#include "faults/fsstatus.hpp"
#include "plot/attributes.hpp"
#include "plot/layout.hpp"
#include "plot/transform.hpp"
#include "stereo/faultnets.hpp"
#include "stereo/frame.hpp"

namespace vok {
namespace {

// Page 316 needs focal mechanisms or conjugate planes: slip, two planes and
// one of their type ids.
bool beach_ball_data() {
    const Fsblk1& b = fsblk1;
    const int id = fs_summary().type_id;
    return b.lfsflag(1) && b.nmultfs == 2 && (id == 300 || id == 313 || id == 320 || id == 323);
}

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
              b.rfs.ptr(1, pass.jazi(2)), b.rfs.ptr(1, pass.jdip(2)), b.rfs.ptr(1, pass.jrak(2)), labels, kMaxFs, n, 32,
              0, 0);
}

// Notes where the texts of the net just drawn in subplot isub end on the
// right, when the net stands in the left column of the page.
void note_left_column(FsdPass& pass, int isub) {
    if (isub < 1 || isub > 3) return;
    float left = 0, right = 0;
    repstereo_extent(left, right);
    pass.row_right(isub) = std::max(pass.row_right(isub), right);
}

// One net of the data of plane p from the angles (kind 1 planes with their
// slips, 2 poles, 3 slips; planes without slip through the planes-only net),
// with the symbol pair of the kind and the ids when lfsdid is 1.
void angles_net(FsdPass& pass, int kind, int isub, int p) {
    const Fsblk1& b = fsblk1;
    const int n = b.nfs < 0 ? 0 : (b.nfs > kMaxFs ? kMaxFs : b.nfs);
    int k = kind;  // the net may replace a kind it does not know
    const int* isymb = b.isymbfs.ptr(2 * kind - 1);
    const std::string title1 = fsblk2.titlefs.str(), title2 = fsblk2.filefs;
    if (b.lfsflag(1))
        spfsadri(k, isub, isymb, fsdispblk.lfsdid, b.rfs.ptr(1, pass.jazi(p)), b.rfs.ptr(1, pass.jdip(p)),
                 b.rfs.ptr(1, pass.jrak(p)), b.ifs.ptr(1, pass.jidfs), n, title1, title2);
    else
        spfadi(k, isub, isymb, fsdispblk.lfsdid, b.rfs.ptr(1, pass.jazi(p)), b.rfs.ptr(1, pass.jdip(p)),
               b.ifs.ptr(1, pass.jidfs), n, title1, title2);
    note_left_column(pass, isub);
}

// A net drawn from the fault frames (fs2steplt1), noted like the others.
void frames_net(FsdPass& pass, int isub, int iplane, int kind, int n) {
    fs2steplt1(isub, iplane, fsdispblk.lfsdid, kind, 1, n);
    note_left_column(pass, isub);
}

// Pages 300 and 301 set the nets of the two planes side by side, with the
// same labels.  When in some row the labels of the left net would come
// closer than kPanelsApart to those of the right one, the text height of
// the page's nets is lowered (to 0.6 of it at most) until they keep apart.
// Returns the text height in force before, which the caller puts back.
float side_by_side_height(const FsdPass& pass, int n) {
    float h0 = 0;
    stextsize(h0, 3);
    const std::string title = fsblk2.titlefs.str();
    for (float f = 1.0f; f > 0.575f; f -= 0.05f) {
        float h = h0 * f;
        stextsize(h, 1);
        bool apart = true;
        for (int k = 1; k <= 3 && apart; ++k) {
            if (pass.choice == 300)
                spfslabels(k, true, n, title, fsblk2.filefs);
            else
                fs2steplt1_labels(k, n);
            float l1 = 0, r1 = 0, l2 = 0, r2 = 0;
            int s1 = pass.isubplt(k, 1), s2 = pass.isubplt(k, 2);
            ssubplot(s1, 1);
            repstereo_extent(l1, r1);
            ssubplot(s2, 1);
            repstereo_extent(l2, r2);
            apart = l2 - r1 >= kPanelsApart;
        }
        if (apart) break;
    }
    return h0;
}

// The page's nets: the first branch whose page and data condition hold.
void page_nets(FsdPass& pass) {
    const Fsblk1& b = fsblk1;
    const int page = pass.choice;
    const bool slip = b.lfsflag(1), plane = b.lfsflag(2);
    const int active = b.iplanfs >= 1 && b.iplanfs <= kMaxPlanFs ? b.iplanfs : 1;
    const int np = b.nmultfs == 2 ? 2 : 1;
    for (int k = 1; k <= 3; ++k) {
        pass.isubplt(k, 1) = 4 - k;
        pass.isubplt(k, 2) = 7 - k;
        pass.row_right(k) = FsdPass::kNothingLeft;
    }
    const int n = b.nfs < 0 ? 0 : (b.nfs > kMaxFs ? kMaxFs : b.nfs);
    auto in = [page](std::initializer_list<int> pages) {
        for (int q : pages)
            if (q == page) return true;
        return false;
    };
    if (in({100, 101, 105, 150, 151}) && plane) {
        const int k0 = in({101, 151}) ? 2 : 1;
        if (in({100, 101, 105})) {
            for (int k = k0; k <= (slip ? 3 : 2); ++k) angles_net(pass, k, pass.isubplt(k, 1), active);
        } else if (slip) {
            for (int k = k0; k <= 3; ++k) frames_net(pass, pass.isubplt(k, 1), 0, k, n);
        }
    } else if (in({310, 311, 314, 315}) && slip) {
        const int k0 = in({311, 315}) ? 2 : 1;
        for (int k = k0; k <= 3; ++k) frames_net(pass, pass.isubplt(k, 1), 10, k, n);
    } else if (page == 316) {
        if (beach_ball_data())
            beach_balls(pass);
        else
            say("No beach ball plots for this type of data");
    } else if (in({300, 301}) && slip) {
        float h0 = 0;
        if (np == 2)
            h0 = side_by_side_height(pass, n);
        else
            stextsize(h0, 3);
        for (int p = 1; p <= np; ++p)
            for (int k = 1; k <= 3; ++k) {
                if (page == 300)
                    angles_net(pass, k, pass.isubplt(k, p), p);
                else
                    frames_net(pass, pass.isubplt(k, p), p, k, n);
            }
        stextsize(h0, 1);
    } else if (in({110, 111, 120, 121}) && plane) {
        angles_net(pass, in({110, 120}) ? 1 : 2, 18, active);
    }
}

}  // namespace

void stereo_stage(FsdPass& pass) {
    page_nets(pass);
}

}  // namespace vok
