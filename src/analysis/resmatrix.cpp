// Result file: the misfit section and the tables of fault x tensor results.
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/resfile.hpp"
#include "console/arr.hpp"
#include "faults/blocks.hpp"
#include "math/angles.hpp"
#include "misfit/fsinv.hpp"
#include "misfit/fsxstt.hpp"

namespace vok {
namespace {

// Entry (datum i, tensor j, slot k) of the result table; 0 for an entry
// outside the table (a slot that is not laid out).
float result(int i, int j, int k) {
    return fsxsttblk.rfsxstt.valid(i, j, k) ? fsxsttblk.rfsxstt(i, j, k) : 0.0f;
}

// The columns of a table: n columns in blocks of ncol, nblk blocks, each
// column c headed by its index and id_of(c).
struct Columns {
    int n, ncol, nblk;
    int (*id_of)(int);
};

// One table of results: for each column block, a dash rule, the index head,
// the id head and one row per r in r1..r2 (its index, row_id(r) and the cells
// value(r, c) of the block's columns).
void matrix(const ResFile& f, const Columns& cols, int r1, int r2, int (*row_id)(int),
            const std::function<std::string(int r, int c)>& value) {
    for (int k = 1; k <= cols.nblk; ++k) {
        int c1 = 0, c2 = 0;
        res_block_cols(k, cols.ncol, cols.n, c1, c2);
        res_dashes(f);
        TableLine index(f, std::string(5, ' '), "\\indx");
        TableLine ids(f, cell_t("indx", 5), "id\\id");
        for (int c = c1; c <= c2; ++c) {
            index.add(cell_i(c, 7));
            ids.add(cell_i(cols.id_of(c), 7));
        }
        index.write();
        ids.write();
        for (int r = r1; r <= r2; ++r) {
            TableLine row(f, cell_i(r, 5), cell_i(row_id(r), 5));
            for (int c = c1; c <= c2; ++c) row.add(value(r, c));
            row.write();
        }
    }
}

void titles(const ResFile& f, const std::vector<std::string_view>& lines) {
    res_dashes(f);
    for (std::string_view l : lines) res_text(f, l);
}

constexpr std::string_view kPerStressFault = "PER  STRESS TENSOR    &    FAULT DATA";
constexpr std::string_view kStressLine = "     STRESS <-> LINE";
constexpr std::string_view kStressLineFaultCols = "     STRESS <-> LINE       FAULT <-> COLUMNS";

// One of the five tables per fault plane: its title lines, the slot of plane
// p holding its values, their decimals and whether they are radians shown in
// degrees.
struct PlaneTable {
    std::vector<std::string_view> title;
    int (*slot)(int p);
    int decimals;
    bool radians;
};

}  // namespace

void res_misfit_section(const ResFile& f) {
    res_equals(f);
    res_text(f, "MISFIT ANALYSIS");
    res_equals(f);
    // The stored set-up, listed only (mode 10 stores nothing).
    float pc = fsinvblk.pcdat2exp;
    int iglob = fsinvblk.iftmg2inva, ifp = fsinvblk.ifp2inva, iftm = fsinvblk.iftm2inva;
    sfsinv4(pc, iglob, ifp, iftm, f.unit, 10);
    res_text(f, "ANALYSIS PARAMETERS");
    res_label(f, "Analysed up to tensor :", f.nupto);

    const int nfs = std::clamp(fsblk1.nfs, 0, kMaxFs);
    const Columns tensors{f.nupto, f.ncolstt, f.nblkstt, res_tensor_id};
    const Columns faults{nfs, f.ncolfs, f.nblkfs, res_fault_id};
    const int kftm = fsxsttblk.kftm;

    if (option_in(f.iopt, {100, 101, 300, 301, 302})) {
        titles(f, {"INDIVIDUAL ERROR IN DEGREES & IN [0,180]", "PER  FAULT DATA       &    STRESS TENSOR",
                   "     FAULT <-> LINE        STRESS <-> COLUMNS"});
        matrix(f, tensors, f.ifs1, f.ifs2, res_fault_id,
               [kftm](int r, int c) { return cell_f(result(r, c, kftm), 7, 3); });
    }
    if (option_in(f.iopt, {200, 201, 202, 300, 301, 302})) {
        titles(f, {"INDIVIDUAL ERROR IN DEGREES & IN [0,180]", kPerStressFault,
                   "     STRESS <-> LINE       FAULT <-> COLUMNS"});
        matrix(f, faults, f.it1, f.it2, res_tensor_id,
               [kftm](int r, int c) { return cell_f(result(c, r, kftm), 7, 3); });
    }
    if (!option_in(f.iopt, {202, 302})) return;

    const PlaneTable tables[] = {
        {{"ANGLE BETWEEN SHEAR STRESS AND SLIP", "IN DEGREES & IN [0,180]", kPerStressFault, kStressLine},
         [](int p) { return fsxsttblk.kdrake.valid(p) ? fsxsttblk.kdrake(p) : 0; },
         3,
         false},
        {{"RAKE PREDICTED FROM SHEAR STRESS", "IN DEGREES & IN [-180,+180]", kPerStressFault, kStressLine},
         [](int p) { return fsxsttblk.kprake.valid(p) ? fsxsttblk.kprake(p) : 0; },
         2,
         true},
        {{"r0 TO MATCH RAKE WITH GIVEN ORIENTATION", "r0 = (sig1-sig2)/ (sig1-sig3) IN [0,1]",
          "with sig1 > sig2 > sig3", "r0 outside [0,1] => match is impossible", kPerStressFault, kStressLineFaultCols},
         [](int p) { return fsxsttblk.kr0match.valid(p) ? fsxsttblk.kr0match(p) : 0; },
         4,
         false},
        {{"NORMALISED SHEAR STRESS IN [0,1]", kPerStressFault, kStressLineFaultCols},
         [](int p) { return fsxsttblk.ktau.valid(p) ? fsxsttblk.ktau(p) : 0; },
         4,
         false},
        {{"NORMALISED NORMAL STRESS IN [0,1]", kPerStressFault, kStressLineFaultCols},
         [](int p) { return fsxsttblk.ksign.valid(p) ? fsxsttblk.ksign(p) : 0; },
         4,
         false},
    };
    const int np = std::clamp(fsblk1.nmultfs, 0, kMaxPlanFs);
    for (const PlaneTable& t : tables) {
        titles(f, t.title);
        for (int p = 1; p <= np; ++p) {
            res_dashes(f);
            res_text(f, np == 1 ? "FAULT PLANE <-> COLUMNS"
                                : (p == 1 ? "1st NODAL PLANE<-> COLUMNS" : "2nd NODAL PLANE<-> COLUMNS"));
            const int slot = t.slot(p);
            matrix(f, faults, f.it1, f.it2, res_tensor_id, [&t, slot](int r, int c) {
                const float v = result(c, r, slot);
                return cell_f(t.radians ? deg(v) : v, 7, t.decimals);
            });
        }
    }
}

}  // namespace vok
