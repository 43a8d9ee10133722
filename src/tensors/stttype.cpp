// Tensor data types: type table, type selection, the layouts of the Euler
// and axis families and the Sh/Sv extension (base id + 10).
#include "tensors/stttype.hpp"

#include <algorithm>
#include <string_view>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/typetable.hpp"
#include "console/units.hpp"
#include "tensors/blocks.hpp"

namespace vok {
namespace {

constexpr RoutineId kStttype{"stttype    ", " 8.4", "20-08-2007"};
constexpr std::string_view kDataName = "STRESS TENSOR";

constexpr int kIdNone = 0;
constexpr int kShSvStep = 10;  // extended id = base id + 10

enum class Kind { none, base, extended };
struct TypeEntry {
    int id;
    std::string_view name;
    Kind kind;
};
// The type table, by index 0..12.  Ids 20x hold the Euler angles first, 25x
// the axis azimuths and plunges first; the last digit counts coordinates.
constexpr TypeEntry kTypes[] = {
    {0, "STRESS (NONE YET)", Kind::none},
    {200, "Si(Euler)+r0", Kind::base},
    {202, "Si(Euler)+r0+2cc", Kind::base},
    {203, "Si(Euler)+r0+3cc", Kind::base},
    {210, "Si(Euler)+r0+aSh,iv", Kind::extended},
    {212, "Si(Euler)+r0+2cc+aSh,iv", Kind::extended},
    {213, "Si(Euler)+r0+3cc+aSh,iv", Kind::extended},
    {250, "Si(Az,Pl)+r0", Kind::base},
    {252, "Si(Az,Pl)+r0+2cc", Kind::base},
    {253, "Si(Az,Pl)+r0+3cc", Kind::base},
    {260, "Si(Az,Pl)+r0+aSh,iv", Kind::extended},
    {262, "Si(Az,Pl)+r0+2cc+aSh,iv", Kind::extended},
    {263, "Si(Az,Pl)+r0+3cc+aSh,iv", Kind::extended},
};
constexpr int kHighIndex = static_cast<int>(std::size(kTypes)) - 1;
static_assert(kHighIndex == kMaxTypStt);

bool is_base(int id) {
    return std::any_of(std::begin(kTypes), std::end(kTypes),
                       [id](const TypeEntry& t) { return t.id == id && t.kind == Kind::base; });
}

// Highest index that look-ups and the dialog may use: the filled part of the
// table, never past its storage.
int high_index() {
    return std::clamp(sttblk1.ntypstt, 0, kHighIndex);
}

void fill_table() {
    submenuhead(kStttype);
    say(Ln().a("INITIALIZING STRESS TENSOR DATA TYPE"));
    sttblk1.ntypstt = kHighIndex;
    for (int i = 0; i <= kHighIndex; ++i) {
        sttblk1.idtypstt(i) = kTypes[i].id;
        sttblk2.typsttnam(i) = kTypes[i].name;
    }
}

// The type table as the shared look-up and dialog see it.
TypeTable table() {
    return {kStttype, kDataName, sttblk2.typsttnam.ptr(0), sttblk1.idtypstt.ptr(0), high_index()};
}

void set_var(int v, std::string_view name, int kind, int col) {
    sttblk2.varsttnam(v) = name;
    sttblk1.ivastttype(v) = kind;
    sttblk1.jsttacol(v) = col;
}

void set_flags(bool axes, bool r0, bool shsv) {
    sttblk1.lsttflag(1) = axes;
    sttblk1.lsttflag(2) = r0;
    sttblk1.lsttflag(3) = shsv;
}

void empty_set() {
    sttblk2.titlestt = "none";
    sttblk2.filestt = "none";
    sttblk1.nstt = 0;
}

void layout_none() {
    Sttblk1& b = sttblk1;
    empty_set();
    set_flags(false, false, false);
    b.nrcolstt = b.nicolstt = b.nccolstt = b.nvarstt = b.nccstt = 0;
}

// Base types: Euler angles first (20x) or axis azimuths and plunges first
// (25x), with id % 10 coordinates.
void layout_base(int id) {
    Sttblk1& b = sttblk1;
    Arr1<FText<10>, kMaxVarStt>& nam = sttblk2.varsttnam;
    const bool euler = id < 250;
    const int ncc = id % 10;
    int first_cc = 0;  // variable of x
    int k = 0;         // variables before the first axis angle (Euler) or before theta (axis)
    if (euler) {
        constexpr std::string_view kCc[] = {"X-longitude", "Y-latitude", "Z-Depth"};
        constexpr std::string_view kAxes[] = {"az s1", "az s2", "az s3", "pl s1", "pl s2", "pl s3"};
        k = 4 + ncc;
        first_cc = 5;
        nam(1) = "theta";
        nam(2) = "phi";
        nam(3) = "psi";
        nam(4) = "r0";
        for (int c = 1; c <= ncc; ++c) nam(4 + c) = kCc[c - 1];
        for (int v = 1; v <= 6; ++v) nam(k + v) = kAxes[v - 1];
        b.ivtheta = 1;
        b.ivphi = 2;
        b.ivpsi = 3;
        b.ivr0 = 4;
        for (int i = 1; i <= 3; ++i) {
            b.ivazstt(i) = k + i;
            b.ivplstt(i) = k + 3 + i;
        }
        b.ivftm = k + 7;
    } else {
        constexpr std::string_view kCc[] = {"X-long", "Y-lat", "Z-Depth"};
        constexpr std::string_view kAxes[] = {"az s1", "pl s1", "az s2", "pl s2", "az s3", "pl s3"};
        k = 7 + ncc;
        first_cc = 8;
        for (int v = 1; v <= 6; ++v) nam(v) = kAxes[v - 1];
        nam(7) = "r0";
        for (int c = 1; c <= ncc; ++c) nam(7 + c) = kCc[c - 1];
        nam(k + 1) = "theta";
        nam(k + 2) = "phi";
        nam(k + 3) = "psi";
        for (int i = 1; i <= 3; ++i) {
            b.ivazstt(i) = 2 * i - 1;
            b.ivplstt(i) = 2 * i;
        }
        b.ivr0 = 7;
        b.ivtheta = k + 1;
        b.ivphi = k + 2;
        b.ivpsi = k + 3;
        b.ivftm = k + 4;
    }
    b.nccstt = ncc;
    for (int c = 1; c <= ncc; ++c) b.ivccstt(c) = first_cc + c - 1;
    nam(b.ivftm) = "ftm";
    set_flags(true, true, false);
    // The real variables end with ftm, each in the rstt column of its index.
    b.nrcolstt = b.ivftm;
    for (int v = 1; v <= b.nrcolstt; ++v) {
        b.ivastttype(v) = 1;
        b.jsttacol(v) = v;
    }
    b.nicolstt = 1;
    b.ividstt = b.nrcolstt + 1;
    set_var(b.ividstt, "id #", 2, 1);
    b.nccolstt = 1;
    b.ivlabstt = b.nrcolstt + 2;
    set_var(b.ivlabstt, "label", 3, 1);
    b.nvarstt = b.nrcolstt + b.nicolstt + b.nccolstt;
}

// Clears the variable and column tables above the counts of the layout
// just made, so that nothing of an earlier type shows through them.
void clear_above_counts() {
    Sttblk1& b = sttblk1;
    Sttblk2& t = sttblk2;
    for (int v = b.nvarstt + 1; v <= kMaxVarStt; ++v) {
        t.varsttnam(v) = "";
        b.ivastttype(v) = 0;
        b.jsttacol(v) = 0;
        b.jsttfcol(v) = 0;
    }
    for (int j = b.nrcolstt + 1; j <= kMaxRColStt; ++j) t.rsttcolnam(j) = "";
    for (int j = b.nicolstt + 1; j <= kMaxIColStt; ++j) t.isttcolnam(j) = "";
    for (int j = b.nccolstt + 1; j <= kMaxCColStt; ++j) t.csttcolnam(j) = "";
    b.nrsttcolnam = std::min(b.nrsttcolnam, b.nrcolstt);
}

// Makes the type at index current, emptying the set when it changes.
void set_type(int index, int mode) {
    Sttblk1& b = sttblk1;
    const int initial = b.itypstt;
    const int id = b.idtypstt(index);
    if (index == initial && mode != 4 && mode != 5 && id != kIdNone) return;
    if (id != kIdNone && !is_base(id)) {
        type_setting_refused(table(), initial, index);
        return;
    }
    if (index != initial) empty_set();
    b.itypstt = index;
    if (id == kIdNone)
        layout_none();
    else
        layout_base(id);
    clear_above_counts();
}

// Adds AzShmax (next real column), iSv and Vquality (next two integer
// columns) to the current base type; the tensors are kept.
void extend_type(int index) {
    Sttblk1& b = sttblk1;
    const int initial = b.itypstt;
    const int base = b.idtypstt(initial);
    if (!is_base(base) || b.idtypstt(index) != base + kShSvStep) {
        type_extension_failed(table(), initial, index);
        return;
    }
    const int n = b.nvarstt;
    b.itypstt = index;
    b.nvarstt = n + 3;
    b.lsttflag(3) = true;
    b.ivazsh = n + 1;
    b.ivisv = n + 2;
    b.ivvql = n + 3;
    b.nrcolstt += 1;
    set_var(b.ivazsh, "AzShmax", 1, b.nrcolstt);
    const int m = b.nicolstt;
    b.nicolstt = m + 2;
    set_var(b.ivisv, "iSv", 2, m + 1);
    set_var(b.ivvql, "Vquality", 2, m + 2);
}

}  // namespace

void stttype(int& id, int mode) {
    Sttblk1& b = sttblk1;
    int index = 0;
    switch (mode) {
        case 0:
        case 1:
        case 10:
        case 11:
            index = type_index(table(), id, "    ");
            break;
        case 2:
        case 3:
            index = std::clamp(b.itypstt, 0, high_index());
            break;
        case 4:
        case 5:
            fill_table();
            break;
        default:
            break;
    }
    if (mode >= 0 && mode <= 5) {
        if (mode % 2 == 0) index = type_select(table(), index, kTypeShowSelected);
        set_type(index, mode);
    } else if (mode == 10 || mode == 11) {
        if (mode == 10) index = type_select(table(), index, kTypeShowSelected);
        extend_type(index);
    }
    id = b.idtypstt(std::clamp(b.itypstt, 0, high_index()));
}

}  // namespace vok
