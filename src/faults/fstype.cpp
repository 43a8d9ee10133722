// Fault data types: type table, type selection, layouts and the extension of
// a set with bedding (150) to the back-tilted set (200).
#include "faults/fstype.hpp"

#include <algorithm>
#include <string_view>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/typetable.hpp"
#include "console/units.hpp"
#include "faults/blocks.hpp"

namespace vok {
namespace {

constexpr RoutineId kFstype{"fstype     ", " 4.3", "11-04-2009"};
constexpr std::string_view kDataName = "FAULT";

constexpr int kIdNone = 0;
constexpr int kIdBedding = 150;  // fault, slip and bedding
constexpr int kIdRotated = 200;  // 150 with its back-tilted copy as plane 2

struct TypeEntry {
    int id;
    std::string_view name;  // stored cut to 25 characters
};
// The type table, by index 0..10.
constexpr TypeEntry kTypes[] = {
    {0, "FAULT(NONE YET)"},         {100, "FAULT+SLIP"},
    {110, "FAULT+SLIP+RAKE.RANGE"}, {150, "FAULT+SLIP+STRATI"},
    {200, "(ORIG+ROT)(FS)+STRATI"}, {300, "FPS: FAULT PLANE SOLUTION"},
    {313, "FPS+3D coord"},          {320, "CPS: CONJUGATE PLANES+SLIP"},
    {323, "CPS+3D coord"},          {400, "FAULT PLANE"},
    {411, "FAULT PLANE+1D coord"},
};
constexpr int kHighIndex = static_cast<int>(std::size(kTypes)) - 1;
static_assert(kHighIndex == 10 && kHighIndex < kMaxTypFs);

// Highest index that look-ups and the dialog may use: the filled part of the
// table, never past its storage.
int high_index() {
    return std::clamp(fsblk1.ntypfs, 0, kHighIndex);
}

void fill_table() {
    submenuhead(kFstype);
    say(Ln().a("INITIALIZING FAULT DATA TYPE"));
    fsblk1.itypfs = 0;
    fsblk1.ntypfs = kHighIndex;
    for (int i = 0; i <= kHighIndex; ++i) {
        fsblk1.idtypfs(i) = kTypes[i].id;
        fsblk2.typfsnam(i) = kTypes[i].name;
    }
}

// The type table as the shared look-up and dialog see it.
TypeTable table() {
    return {kFstype, kDataName, fsblk2.typfsnam.ptr(0), fsblk1.idtypfs.ptr(0), high_index()};
}

void set_var(int v, std::string_view name, int kind, int col) {
    fsblk2.varfsnam(v) = name;
    fsblk1.ivafstype(v) = kind;
    fsblk1.jfsacol(v) = col;
}

void set_flags(bool slip, bool planes, bool bedding, bool rake_range) {
    fsblk1.lfsflag(1) = slip;
    fsblk1.lfsflag(2) = planes;
    fsblk1.lfsflag(3) = bedding;
    fsblk1.lfsflag(4) = rake_range;
}

void set_plane(int p, int iazi, int idip, int irak) {
    fsblk1.ivazi(p) = iazi;
    fsblk1.ivdip(p) = idip;
    fsblk1.ivrak(p) = irak;
}

// Kinds and columns of the real variables 1..nrcolfs, then the id in integer
// column 1 and, when wanted, the label in character column 1.
void finish_layout(std::string_view id_name, bool label) {
    Fsblk1& b = fsblk1;
    for (int v = 1; v <= b.nrcolfs; ++v) {
        b.ivafstype(v) = 1;
        b.jfsacol(v) = v;
    }
    b.nicolfs = 1;
    b.ividfs = b.nrcolfs + 1;
    set_var(b.ividfs, id_name, 2, 1);
    b.nccolfs = label ? 1 : 0;
    if (label) {
        b.ivlabfs = b.nrcolfs + b.nicolfs + 1;
        set_var(b.ivlabfs, "label", 3, 1);
    }
    b.nvarfs = b.nrcolfs + b.nicolfs + b.nccolfs;
}

void layout_none() {
    Fsblk1& b = fsblk1;
    fsblk2.titlefs = "none";
    fsblk2.filefs = "none";
    b.nfs = 0;
    b.nmultfs = b.nccfs = b.nrcolfs = b.nicolfs = b.nccolfs = b.nvarfs = b.iplanfs = 0;
    set_flags(false, false, false, false);
}

// Types with one plane: 100, 110, 150, 400, 411.
void layout_one_plane(int id) {
    Fsblk1& b = fsblk1;
    b.nmultfs = 1;
    b.nccfs = 0;
    b.iplanfs = 1;
    set_flags(true, true, false, false);
    b.ivazi(1) = 1;
    b.ivdip(1) = 2;
    fsblk2.varfsnam(1) = "strike";
    fsblk2.varfsnam(2) = "dip";
    if (id == 100 || id == 110 || id == 150) {
        b.ivrak(1) = 3;
        fsblk2.varfsnam(3) = "rake";
    }
    switch (id) {
        case 100:
            b.nrcolfs = 3;
            break;
        case 110:
            b.nrcolfs = 4;
            b.ivrkrg = 4;
            fsblk2.varfsnam(4) = "rake_range/2";
            b.lfsflag(4) = true;
            break;
        case 150:
            b.nrcolfs = 5;
            b.ivazst = 4;
            b.ivdipst = 5;
            fsblk2.varfsnam(4) = "strike_strati";
            fsblk2.varfsnam(5) = "dip_strati";
            b.lfsflag(3) = true;
            break;
        case 400:
            b.nrcolfs = 2;
            b.lfsflag(1) = false;
            break;
        default:  // 411: the single coordinate is the depth, whatever its name says
            b.nrcolfs = 3;
            b.nccfs = 1;
            b.ivccfs(1) = 3;
            fsblk2.varfsnam(3) = "X Coordinate";
            b.lfsflag(1) = false;
            break;
    }
    fsblk2.fsfsnam(1) = b.lfsflag(1) ? "input fault & slip data" : "input fault data";
    finish_layout("fault id", false);
}

// Types with two planes: 300, 313 (focal mechanisms), 320, 323 (conjugate
// planes); 313 and 323 carry x, y, z first.
void layout_two_planes(int id) {
    Fsblk1& b = fsblk1;
    const bool coords = id == 313 || id == 323;
    const bool fps = id == 300 || id == 313;
    const int k = coords ? 3 : 0;
    b.nmultfs = 2;
    set_flags(true, true, false, false);
    b.nrcolfs = 6 + k;
    b.nccfs = k;
    if (coords) {
        constexpr std::string_view kCoordNames[] = {"X Coordinate", "Y Coordinate", "Z Coordinate"};
        for (int c = 1; c <= 3; ++c) {
            b.ivccfs(c) = c;
            fsblk2.varfsnam(c) = kCoordNames[c - 1];
        }
    }
    constexpr std::string_view kPlaneNames[] = {"strike_1", "dip_1", "rake_1", "strike_2", "dip_2", "rake_2"};
    for (int v = 1; v <= 6; ++v) fsblk2.varfsnam(k + v) = kPlaneNames[v - 1];
    set_plane(1, k + 1, k + 2, k + 3);
    set_plane(2, k + 4, k + 5, k + 6);
    fsblk2.fsfsnam(1) = fps ? "1st nodal plane" : "1st conjugate plane";
    fsblk2.fsfsnam(2) = fps ? "2nd nodal plane" : "2nd conjugate plane";
    finish_layout(fps ? "fps id" : "cps id", true);
    b.iplanfs = 1;
}

void lay_out(int id) {
    if (id == kIdNone)
        layout_none();
    else if (id >= 300 && id < 400)
        layout_two_planes(id);
    else
        layout_one_plane(id);
}

// Clears the variable and column tables above the counts of the layout
// just made, so that nothing of an earlier type shows through them.
void clear_above_counts() {
    Fsblk1& b = fsblk1;
    Fsblk2& t = fsblk2;
    for (int v = b.nvarfs + 1; v <= kMaxVarFs; ++v) {
        t.varfsnam(v) = "";
        b.ivafstype(v) = 0;
        b.jfsacol(v) = 0;
        b.jfsfcol(v) = 0;
    }
    for (int j = b.nrcolfs + 1; j <= kMaxRColFs; ++j) t.rfscolnam(j) = "";
    for (int j = b.nicolfs + 1; j <= kMaxIColFs; ++j) t.ifscolnam(j) = "";
    for (int j = b.nccolfs + 1; j <= kMaxCColFs; ++j) t.cfscolnam(j) = "";
    b.nrfscolnam = std::min(b.nrfscolnam, b.nrcolfs);
}

// Makes the type at index current, emptying the set when it changes.
void set_type(int index, int mode) {
    Fsblk1& b = fsblk1;
    const int old = b.itypfs;
    const int id = b.idtypfs(index);
    if (index == old && mode != 4 && mode != 5 && id != kIdNone) return;
    if (id == kIdRotated) {
        type_setting_refused(table(), old, index);
        // Mode 4 has already made type 0 current over the earlier layout:
        // leave the empty set its own layout rather than a stale one.
        if (mode == 4) {
            layout_none();
            clear_above_counts();
        }
        return;
    }
    if (index != old) {
        fsblk2.titlefs = "none";
        fsblk2.filefs = "none";
        b.nfs = 0;
    }
    b.itypfs = index;
    lay_out(id);
    clear_above_counts();
}

// Adds the back-tilted strike, dip and rake of type 200 as plane 2 of a
// set of type 150, on the data in place.
void extend_to_rotated() {
    Fsblk1& b = fsblk1;
    constexpr std::string_view kRotNames[] = {"strike_rotated", "dip_rotated", "rake_rotated"};
    b.nrcolfs += 3;
    b.nmultfs = 2;
    b.iplanfs = 2;
    fsblk2.fsfsnam(2) = "rotated fault & slip data";
    set_plane(2, 7, 8, 9);
    for (int v = 7; v <= 9; ++v) {
        set_var(v, kRotNames[v - 7], 1, v - 1);
        fsblk2.rfscolnam(v - 1) = fsblk2.varfsnam(v).view();
    }
    b.nvarfs = b.nrcolfs + b.nicolfs + b.nccolfs;
}

void extend_type(int index) {
    Fsblk1& b = fsblk1;
    const int old = b.itypfs;
    if (b.idtypfs(index) == kIdRotated && b.idtypfs(old) == kIdBedding) {
        b.itypfs = index;
        extend_to_rotated();
        return;
    }
    type_extension_failed(table(), old, index);
}

}  // namespace

void fstype(int& id, int mode) {
    Fsblk1& b = fsblk1;
    int index = 0;
    switch (mode) {
        case 0:
        case 1:
        case 10:
        case 11:
            index = type_index(table(), id, " ");
            break;
        case 2:
        case 3:
            index = std::clamp(b.itypfs, 0, high_index());
            break;
        case 4:
        case 5:
            fill_table();
            break;
        default:
            id = b.idtypfs(std::clamp(b.itypfs, 0, high_index()));
            return;
    }
    if (mode % 2 == 0) index = type_select(table(), index, b.itypfs);
    if (mode >= 10)
        extend_type(index);
    else
        set_type(index, mode);
    id = b.idtypfs(index);
}

}  // namespace vok
