// Stereonet of one fault set from its frames (see fs2steplt1.hpp).
#include "faultdisplay/fs2steplt1.hpp"

#include <algorithm>
#include <string>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "faults/blocks.hpp"
#include "faults/fsstatus.hpp"
#include "plot/transform.hpp"
#include "stereo/frame.hpp"
#include "stereo/greatcircle.hpp"
#include "stereo/marks.hpp"
#include "stereo/projection.hpp"

namespace vok {
namespace {

constexpr RoutineId kFs2steplt1{"fs2steplt1 ", " 4.3", "02-04-2009"};
constexpr int kSlipCol = 1, kNormalCol = 3;  // frame columns of the slip and the normal
constexpr int kWorkX = 10, kWorkY = 11;      // real work columns of the projected points
constexpr int kWorkHemi = 2;                 // integer work column of the hemisphere flags

// Index 0 is never used: kind is clamped to 1..4 before the lookup.
const char* const kKindName[5] = {"", "FAULT+SLIP", "POLES", "SLIPS", "PLANES"};

std::string type_name() {
    return fmt_a(fs_summary().type_name, 25);
}
std::string type_id() {
    return fmt_i(fs_summary().type_id, 6);
}

void set_corner(int index, std::string text) {
    int on = 1;
    srepstereolabel1(text, on, index, 1);
}

}  // namespace

void fs2steplt1_labels(int kind, int count) {
    // The frame labels are set here and not drawn; repstereo in fs2steplt1 draws them.
    srepstereo0(7);
    set_corner(4, kKindName[std::clamp(kind, 1, 4)]);
    set_corner(5, fsblk2.titlefs.str());
    set_corner(6, fsblk2.filefs);
    set_corner(3, "N = " + std::to_string(count));
}

void fs2steplt1(int isub, int iplane, int ilabel, int kind, int ifirst, int ilast) {
    Fsblk1& b = fsblk1;
    // Flag 2 marks planes and flag 1 marks slip; without planes there is nothing to project.
    if (!b.lfsflag(2)) {
        warning_box(kFs2steplt1, {"Data name = " + type_name(), "Data ID   = " + type_id(),
                                  "CANNOT DISPLAY THIS DATA TYPE", "===> EXITING WITHOUT ACTION"});
        return;
    }
    int k = kind;
    if (k < 1 || k > 4) {
        warning_box(kFs2steplt1, {"Plot type   = " + fmt_i(k, 6), "UNKNOWN TYPE", "===> REPLACING BY",
                                  "Plot type   = " + fmt_i(1, 6)});
        k = 1;
    }
    if ((k == 1 || k == 3) && !b.lfsflag(1)) {
        warning_box(kFs2steplt1,
                    {"Plot type = " + fmt_i(k, 6), "Data name = " + type_name(), "Data ID   = " + type_id(),
                     "CANNOT DISPLAY SLIP FOR THIS DATA TYPE", "===> REPLACING BY", "Plot type   = " + fmt_i(4, 6)});
        k = 4;
    }
    // When iplane is 0 or less, the active plane is drawn. When iplane is above np, every plane is
    // drawn: np = 2 and iplane = 3 give planes 1..2.
    const int np = std::clamp(b.nmultfs, 1, kMaxPlanFs);
    int p1 = iplane, p2 = iplane;
    if (iplane <= 0) p1 = p2 = std::clamp(b.iplanfs, 1, np);
    if (iplane > np) {
        p1 = 1;
        p2 = np;
    }
    // i2 is kept at least i1 - 1, so a reversed range such as ifirst = 5, ilast = 3 gives n = 0.
    // The frame and its labels are still drawn, then the routine returns.
    const int i1 = std::clamp(ifirst, 1, kMaxFs), i2 = std::clamp(ilast, i1 - 1, kMaxFs);
    const int n = i2 - i1 + 1;
    int sub = isub;
    ssubplot(sub, 1);

    // The count shown is data times planes drawn.
    fs2steplt1_labels(k, n * (p2 - p1 + 1));
    repstereo();
    if (n < 1) return;

    const int jid = b.jfsacol.valid(b.ividfs) ? std::clamp(b.jfsacol(b.ividfs), 1, kMaxIColFs) : 1;
    // For each plane, the frame column col is projected into the shared work columns and drawn at
    // once, before the next plane overwrites them.
    auto marks = [&](int col) {
        for (int p = p1; p <= p2; ++p) {
            spmg2cc(b.rfs.ptr(i1, kWorkX), b.rfs.ptr(i1, kWorkY), b.ifs.ptr(i1, kWorkHemi), b.egfs.ptr(1, 1, i1, p), n,
                    col);
            if (ilabel == 1)
                daxi1(b.rfs.ptr(i1, kWorkX), b.rfs.ptr(i1, kWorkY), b.ifs.ptr(i1, kWorkHemi), b.ifs.ptr(i1, jid), n);
            else
                dax1(b.rfs.ptr(i1, kWorkX), b.rfs.ptr(i1, kWorkY), b.ifs.ptr(i1, kWorkHemi), n);
        }
    };
    // Kind 2 uses symbols 3 and 4, and kind 1 or 3 uses 1/2 or 5/6. Kind 1 draws slips first, then
    // the planes as great circles.
    if (k == 2) {
        int s = b.isymbfs(3), a = b.isymbfs(4);
        sdspaxsymb(s, a, 1);
        marks(kNormalCol);
    }
    if (k == 1 || k == 3) {
        int s = b.isymbfs(k == 1 ? 1 : 5), a = b.isymbfs(k == 1 ? 2 : 6);
        sdspaxsymb(s, a, 1);
        marks(kSlipCol);
    }
    if (k == 1 || k == 4) {
        int ngc = 40;
        sdspgc(ngc, 1);
        for (int p = p1; p <= p2; ++p) dspmg2gc(b.egfs.ptr(1, 1, i1, p), n, 3);
    }
}

}  // namespace vok
