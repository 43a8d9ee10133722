// Result file: line kinds, table lines and the two data-set sections.
#include <algorithm>
#include <string>
#include <string_view>

#include "analysis/resfile.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"
#include "faults/blocks.hpp"
#include "faults/fsstatus.hpp"
#include "math/angles.hpp"
#include "tensors/blocks.hpp"
#include "tensors/sttstatus.hpp"

namespace vok {
namespace {

// Length of the equals and dash rules.
constexpr int kRuleLength = 92;
// TableLine::add starts a continuation line after every 500 value cells.
constexpr int kWrap = 500;  // value cells per table line

// Angle of variable iv of datum i in degrees (0 for a missing variable).
float fs_deg(int i, int iv) {
    // A zero column means the type lacks the variable, so the cell shows 0.
    const int j = fs_col(iv, 1);
    return j == 0 ? 0.0f : deg(fsblk1.rfs(i, j));
}

// Value of real tensor variable iv of tensor j, in degrees when an angle.
float stt_value(int j, int iv, bool angle) {
    const int c = stt_col(iv, 1);
    if (c == 0) return 0.0f;
    const float v = sttblk1.rstt(j, c);
    return angle ? deg(v) : v;
}

std::string stt_label(int j) {
    const int c = stt_col(sttblk1.ivlabstt, 3);
    // The 20 blanks keep the label column as wide as a stored label.
    if (c == 0) return std::string(20, ' ');
    // Cuts the label to at most 20 characters; a shorter label stays short.
    return std::string(sttblk2.cstt(j, c).view().substr(0, 20));
}

}  // namespace

void res_put(const ResFile& f, std::string_view line) {
    put(f.unit, line);
}
void res_equals(const ResFile& f) {
    res_put(f, std::string(kRuleLength, '='));
}
void res_dashes(const ResFile& f) {
    res_put(f, std::string(kRuleLength, '-'));
}
void res_short(const ResFile& f) {
    res_put(f, " " + std::string(kRule43));
}
void res_text(const ResFile& f, std::string_view text) {
    res_put(f, Ln().a(text));
}
void res_label(const ResFile& f, std::string_view label, int v) {
    // The label is padded or cut to 23 characters, and the integer is widened if it needs more
    // than 5.
    res_put(f, Ln().a(fmt_a(label, 23)).a(cell_i(v, 5)));
}

std::string cell_i(long long v, int w) {
    // Ovf::widen prints a number that overflows w in full rather than cutting it.
    return fmt_i(v, w, Ovf::widen);
}
std::string cell_f(float v, int w, int d) {
    return fmt_f(v, w, d, Ovf::widen);
}
std::string cell_t(std::string_view title, int w) {
    return fmt_a(title, w);
}

// The first stored line holds the leading blank and the two leading cells joined by the file's
// separator.
TableLine::TableLine(const ResFile& f, std::string_view first, std::string_view second) : f_(f) {
    std::string s = " ";
    s += first;
    s += f.sep;
    s += second;
    lines_.push_back(std::move(s));
}

TableLine& TableLine::add(std::string_view cell) {
    // Example: when the 501st value cell arrives (nvalues_ = 500), a new empty line opens. The
    // first line therefore keeps cells 1 to 500.
    if (nvalues_ > 0 && nvalues_ % kWrap == 0) lines_.emplace_back();
    std::string& s = lines_.back();
    s += f_.sep;
    // The separator goes before each cell, so a continuation line starts with it.
    s += cell;
    ++nvalues_;
    return *this;
}

void TableLine::write() {
    // Each wrapped piece goes out as its own line, in order.
    for (const std::string& s : lines_) res_put(f_, s);
}

bool option_in(int iopt, std::initializer_list<int> options) {
    return std::find(options.begin(), options.end(), iopt) != options.end();
}

int res_fault_id(int i) {
    const int c = fs_col(fsblk1.ividfs, 2);
    // Returns 0 when the fault type has no id column.
    return c == 0 ? 0 : fsblk1.ifs(i, c);
}

int res_tensor_id(int j) {
    const int c = stt_col(sttblk1.ividstt, 2);
    return c == 0 ? 0 : sttblk1.istt(j, c);
}

void res_block_cols(int k, int ncol, int n, int& first, int& last) {
    // Example: ncol 10 and n 25 give block 2 columns 11 to 20 and block 3 columns 21 to 25,
    // because min cuts the last block short.
    first = ncol * (k - 1) + 1;
    last = std::min(ncol * k, n);
}

// Head of a data-set section: its title between equals rules, the data
// status block, and the range of rows written.
void section_head(const ResFile& f, std::string_view title, void (*status)(int&, int, int), std::string_view params,
                  std::string_view first, std::string_view last, int r1, int r2) {
    res_equals(f);
    res_text(f, title);
    res_equals(f);
    int ilist = 0;
    // The status routine writes the data status block to the file's unit; ilist starts at 0 on
    // each call.
    status(ilist, f.unit, 1);
    res_short(f);
    res_text(f, params);
    res_label(f, first, r1);
    res_label(f, last, r2);
}

void res_fault_section(const ResFile& f) {
    section_head(f, "FAULT & SLIP DATA", fs_status, "FAULT DATA PARAMETERS",
                 "initial fault data    :", "final   fault data    :", f.ifs1, f.ifs2);
    // The table of angles follows only for these output options.
    if (!option_in(f.iopt, {101, 301, 302})) return;

    const Fsblk1& b = fsblk1;
    // The clamp bounds the plane loop by kMaxPlanFs even if nmultfs is bad.
    const int np = std::clamp(b.nmultfs, 0, kMaxPlanFs);
    res_dashes(f);
    TableLine title(f, cell_t("index", 5), cell_t("id", 5));
    // The title has at least one strike, dip and rake group even when np is 0, while the rows have
    // np groups.
    for (int k = 1; k <= std::max(np, 1); ++k)
        title.add(cell_t("strike", 6)).add(cell_t("dip", 6)).add(cell_t("rake", 6));
    title.write();
    for (int i = f.ifs1; i <= f.ifs2; ++i) {
        TableLine row(f, cell_i(i, 5), cell_i(res_fault_id(i), 5));
        for (int p = 1; p <= np; ++p)
            row.add(cell_f(fs_deg(i, b.ivazi(p)), 6, 1))
                .add(cell_f(fs_deg(i, b.ivdip(p)), 6, 1))
                .add(cell_f(fs_deg(i, b.ivrak(p)), 6, 1));
        row.write();
    }
}

void res_tensor_section(const ResFile& f) {
    section_head(f, "STRESS TENSOR", stt_status, "STRESS TENSORS PARAMETERS",
                 "initial stress tensor :", "final   stress tensor :", f.it1, f.it2);
    if (!option_in(f.iopt, {201, 202, 301, 302})) return;

    const Sttblk1& b = sttblk1;
    constexpr std::string_view kAxes[] = {"S1azimuth", "S1plunge", "S2azimuth", "S2plunge", "S3azimuth", "S3plunge"};
    // Euler angles and r0 of tensor j, then its six axis angles, in degrees.
    const auto euler = [&](TableLine& row, int j) {
        row.add(cell_f(stt_value(j, b.ivtheta, true), 8, 3))
            .add(cell_f(stt_value(j, b.ivphi, true), 8, 3))
            .add(cell_f(stt_value(j, b.ivpsi, true), 8, 3))
            .add(cell_f(stt_value(j, b.ivr0, false), 8, 5));
    };
    const auto axes = [&](TableLine& row, int j) {
        float v[6];
        for (int k = 1; k <= 3; ++k) {
            // Interleaves azimuth and plunge for each axis in the order S1, S2, S3, matching
            // kAxes.
            v[2 * k - 2] = stt_value(j, b.ivazstt(k), true);
            v[2 * k - 1] = stt_value(j, b.ivplstt(k), true);
        }
        for (float x : v) row.add(cell_f(x, 8, 3));
    };
    const auto head = [&]() { return TableLine(f, cell_t("index", 5), cell_t("id", 5)); };
    const auto row_of = [&](int j) { return TableLine(f, cell_i(j, 5), cell_i(res_tensor_id(j), 5)); };

    res_dashes(f);
    // The tabulated layout writes one wide table. The printed layout writes two narrower ones:
    // Euler angles, r0 and label, then the axes with r0 repeated.
    if (f.tabul) {
        TableLine title = head();
        for (std::string_view t : {"theta", "phi", "psi", "r0"}) title.add(cell_t(t, 8));
        for (std::string_view t : kAxes) title.add(cell_t(t, 8));
        title.add(cell_t("label", 20)).write();
        for (int j = f.it1; j <= f.it2; ++j) {
            TableLine row = row_of(j);
            euler(row, j);
            axes(row, j);
            row.add(stt_label(j)).write();
        }
        return;
    }
    TableLine title = head();
    for (std::string_view t : {"theta", "phi", "psi", "r0"}) title.add(cell_t(t, 8));
    title.add(cell_t("label", 20)).write();
    for (int j = f.it1; j <= f.it2; ++j) {
        TableLine row = row_of(j);
        euler(row, j);
        row.add(stt_label(j)).write();
    }
    res_dashes(f);
    TableLine title2 = head();
    for (std::string_view t : kAxes) title2.add(cell_t(t, 8));
    title2.add(cell_t("r0", 8)).write();
    for (int j = f.it1; j <= f.it2; ++j) {
        TableLine row = row_of(j);
        axes(row, j);
        // r0 is repeated here so that the axes table can be read alone.
        row.add(cell_f(stt_value(j, b.ivr0, false), 8, 5)).write();
    }
}

}  // namespace vok
