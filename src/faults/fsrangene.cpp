// Synthetic fault data generation (main menu 120).
#include "faults/fsrangene.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "console/boxes.hpp"
#include "console/datastatus.hpp"
#include "console/dialog.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/runinfo.hpp"
#include "console/typeselect.hpp"
#include "console/units.hpp"
#include "faultlib/frames.hpp"
#include "faults/blocks.hpp"
#include "faults/fscomplete.hpp"
#include "faults/fsstatus.hpp"
#include "faults/fstype.hpp"
#include "math/euler.hpp"

namespace vok {
namespace {

constexpr RoutineId kFsrangene{"fsrangene  ", " 1.0", "12-06-2007"};
constexpr int kIdPlaneOnly = 400;  // no slip: the rake goes to a work column
constexpr int kWorkCol = 10;       // real work column of the generation
const std::string kDashes35(35, '-');

// Table index of type id (index 1 when the table does not hold it).
int type_index(int id) {
    // Looks up id in the first ntypfs entries of the type table, with the count clamped to
    // 0..kMaxTypFs; the error flag that ival2ind1 sets is not read.
    int index = 0, ier = 0;
    ival2ind1(index, id, fsblk1.idtypfs.ptr(0), 0, std::clamp(fsblk1.ntypfs, 0, kMaxTypFs), ier);
    return index;
}

void set_defaults() {
    submenuhead(kFsrangene);
    say(Ln().a("INITIALIZING FAULT RANDOM GENERATION"));
    // Resets the whole generation block before the defaults are set, so nothing from an earlier
    // generation remains; the default count is 100, or kMaxFs if that is smaller.
    fsgenblk = Fsgenblk{};
    fsgenblk.igen2 = std::min(100, kMaxFs);
    // idxtype[k] is the table index of the k-th generatable id, so the type table must already
    // hold those ids.
    for (int k = 0; k < kNgenFs; ++k) fsgenblk.idxtype[static_cast<std::size_t>(k)] = type_index(kGenIdsFs[k]);
    fsgenblk.idgen = kGenIdsFs[0];
    fsgenblk.idxgen = fsgenblk.idxtype[0];
}

// The generation menu; its lines and tail only at output level 2.
Menu gen_menu() {
    Menu m{kFsrangene, "your choice", kMenuUnknown};
    m.body_at_level2 = m.tail_at_level2 = true;
    m.text(kRule43).text("SYNTHETIC FAULT DATA GENERATION").text(kRule43);
    m.block([] {
        int ilist = 0;
        fs_status(ilist, iocom.lunout, 1);
        typestatus1("NEW GENERATED", "FAULT", fsblk2.typfsnam(fsgenblk.idxgen).view(), fsblk1.idtypfs(fsgenblk.idxgen),
                    fsgenblk.idxgen, fsblk1.ntypfs, iocom.lunout, 3);
    });
    m.text(kDashes35);
    m.text("Can generate at most " + fmt_i(kMaxFs, 6) + " data");
    m.text("Initial index = " + fmt_i(fsgenblk.igen1, 6));
    m.text("Final   index = " + fmt_i(fsgenblk.igen2, 6));
    m.text(kDashes35);
    m.item(10, "Number of data to generate ", fmt_i(fsgenblk.igen2, 6), 35);
    m.item(20, "Set data type to generate ", "", 35);
    m.text(kRule43);
    m.item(100, "GENERATE SYNTHETIC DATA ", "", 35);
    m.item(99, "EXIT", "", 35);
    return m;
}

// Item 20: the type to generate, by its id; any other answer is a wrong type.
void choose_type() {
    Menu m{kFsrangene, "your choice", kMenuUnknown};
    m.head = MenuHead::none;
    m.tail = false;
    // Silent unknown answers still return from ask, so the check below decides: any answer that is
    // not a generatable id gives the warning and leaves idgen and idxgen unchanged.
    m.unknown = Unknown::silent;
    m.text(kRule43).text("TYPE OF DATA TO GENERATE").text(kRule43);
    m.text("Data type...................Command");
    for (int k = 0; k < kNgenFs; ++k) {
        const int idx = fsgenblk.idxtype[static_cast<std::size_t>(k)];
        m.item(fsblk1.idtypfs(idx), fsblk2.typfsnam(idx).view(), "", 35).code_field(3);
    }
    m.text(kRule43);
    const int ans = m.ask();
    if (std::find(std::begin(kGenIdsFs), std::end(kGenIdsFs), ans) == std::end(kGenIdsFs)) {
        warning_box(kFsrangene, {"WRONG TYPE ==> NO ACTION"});
        return;
    }
    fsgenblk.idgen = ans;
    fsgenblk.idxgen = type_index(ans);
}

// Item 100: replaces the set by data igen1..igen2 of type idgen.
void generate() {
    int id = fsgenblk.idgen;
    // fstype gets a copy of idgen, so fsgenblk.idgen stays as the user chose it.
    fstype(id, 1);
    Fsblk1& b = fsblk1;
    Fsblk2& t = fsblk2;
    t.filefs = "None_Generated";
    t.titlefs = "Synthetic";

    const int np = std::clamp(b.nmultfs, 1, kMaxPlanFs);
    // Decided from the type that fstype has just set, not from idgen.
    const bool slip = fs_summary().type_id != kIdPlaneOnly;
    int jazi[kMaxPlanFs + 1], jdip[kMaxPlanFs + 1], jrak[kMaxPlanFs + 1];
    for (int p = 1; p <= np; ++p) {
        jazi[p] = b.jfsacol(b.ivazi(p));
        jdip[p] = b.jfsacol(b.ivdip(p));
        // Without slip, the rake still needs a column because fsrand3 always draws three numbers
        // per datum; here it goes to work column 10 and is then discarded.
        jrak[p] = slip ? b.jfsacol(b.ivrak(p)) : kWorkCol;
    }
    t.ifscolnam(b.jfsacol(b.ividfs)) = "ID";
    if (np == 1) {
        t.rfscolnam(jazi[1]) = "Strike";
        t.rfscolnam(jdip[1]) = "Dip";
        if (slip) t.rfscolnam(jrak[1]) = "Rake";
    } else {
        static constexpr std::string_view kNames[2][3] = {{"Strike_1", "Dip_1", "Rake_1"},
                                                          {"Strike_2", "Dip_2", "Rake_2"}};
        for (int p = 1; p <= np; ++p) {
            t.rfscolnam(jazi[p]) = kNames[p - 1][0];
            t.rfscolnam(jdip[p]) = kNames[p - 1][1];
            t.rfscolnam(jrak[p]) = kNames[p - 1][2];
        }
    }
    say(Ln().a("Generating data"));

    const int i1 = std::max(fsgenblk.igen1, 1);
    // i2 is never below i1: an igen2 of 0 with igen1 of 1 gives one datum, and igen2 above kMaxFs
    // stops at kMaxFs.
    const int i2 = std::clamp(fsgenblk.igen2, i1, kMaxFs);
    const int n = i2 - i1 + 1;
    // Number of rows from row i1 to the last row, passed as the array dimension for the pointers
    // that start at row i1; for example, i1 = 1 gives kMaxFs.
    const int ndim = kMaxFs + 1 - i1;
    fsrand3(b.rfs.col(jazi[1]), b.rfs.col(jdip[1]), b.rfs.col(jrak[1]), kMaxFs, i1, i2);
    // nfs becomes i2, so rows 1..i1-1 are counted as data without being regenerated.
    b.nfs = i2;
    for (int i = i1; i <= i2; ++i) {
        b.ifs(i, b.jfsacol(b.ividfs)) = i;
        t.cfs(i, 1) = "";  // no label left over from an earlier set
    }

    // Frames of plane 1: Rz(strike) Rx(dip) Rz(-rake); a plane without slip
    // gets the frame of rake 0, so no frame of an earlier set remains.
    static std::array<float, kMaxFs> zeros{};
    const float* psi = zeros.data();
    if (slip) {
        // The frame turns by -rake, so the negated rake is stored in the work column and psi
        // points at its row i1.
        for (int i = i1; i <= i2; ++i) b.rfs(i, kWorkCol) = -b.rfs(i, jrak[1]);
        psi = b.rfs.ptr(i1, kWorkCol);
    }
    PauseOnce pause;
    // The frames of plane 1 are built from strike, dip and psi for the n data starting at row i1.
    eu2se123(b.egfs.ptr(1, 1, i1, 1), b.rfs.ptr(i1, jazi[1]), b.rfs.ptr(i1, jdip[1]), psi, n, ndim);
    // Only slip types with two planes get a second plane: its frame is derived from the frame of
    // plane 1, then turned back into strike, dip and rake.
    if (slip && np >= 2) {
        say(Ln().a("Computing 2nd nodal plane"));
        p1eg2p2(b.egfs.ptr(1, 1, i1, 2), b.egfs.ptr(1, 1, i1, 1), n, ndim);
        fs_frames_to_angles(b.rfs.ptr(i1, jazi[2]), b.rfs.ptr(i1, jdip[2]), b.rfs.ptr(i1, jrak[2]),
                            b.egfs.ptr(1, 1, i1, 2), n, ndim);
    }
    int ifile = 1;
    sinfinfo(t.filefs, t.titlefs.view(), ifile, 0);
}

}  // namespace

void fsrangene(int mode) {
    if (mode == 4 || mode == 5) {
        set_defaults();
        return;
    }
    while (true) {
        // The menu is rebuilt on each pass, so it shows the current count and type.
        switch (gen_menu().ask()) {
            case 10:
                fsgenblk.igen2 = ask_int("nb of data to generate", fsgenblk.igen2, 1, kMaxFs);
                break;
            case 20:
                choose_type();
                break;
            case 99:
                return;
            case 100:
                generate();
                break;
            // Any other answer shows the menu again; only 99 leaves the loop.
            default:
                break;
        }
    }
}

}  // namespace vok
