// Output layouts of the stress tensor data set.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/fmt.hpp"
#include "console/ftext.hpp"
#include "console/units.hpp"
#include "math/angles.hpp"
#include "tensors/blocks.hpp"
#include "tensors/sttwrite.hpp"

namespace vok {
namespace {

// Every written field, header name or value, is followed by this tab, so the quoted label always
// ends the line.
constexpr char kTab = '\t';

// The fields a layout can hold, each with its column name and field kind.
enum class Fd { theta, phi, psi, r0, x, y, z, id, a1, p1, a2, p2, a3, p3, azsh, isv, vql };
// The kind picks how a value is written: id, isv and vql as integers from istt, coord with 4
// decimals, angle converted from radians to degrees, r0 as stored.
enum class Kind { angle, r0, coord, id, isv, vql };

struct FieldDef {
    std::string_view name;  // the column name written
    Kind kind;
};
// Indexed by Fd.
constexpr FieldDef kFields[] = {
    {"theta", Kind::angle},      {"phi", Kind::angle},       {"psi", Kind::angle},        {"r0", Kind::r0},
    {"x-long", Kind::coord},     {"y-lat", Kind::coord},     {"z-depth", Kind::coord},    {"id", Kind::id},
    {"S1.azimuth", Kind::angle}, {"S1.plunge", Kind::angle}, {"S2.azimuth", Kind::angle}, {"S2.plunge", Kind::angle},
    {"S3.azimuth", Kind::angle}, {"S3.plunge", Kind::angle}, {"AzShmax", Kind::angle},    {"iSv", Kind::isv},
    {"Svqual", Kind::vql},
};
// Indexes kFields by the enumerator's value, so kFields must list its entries in exactly the order
// of Fd.
const FieldDef& def(Fd f) {
    return kFields[static_cast<int>(f)];
}

struct LayoutDef {
    std::string_view name;
    std::vector<Fd> fields;  // before the label
};
const std::vector<Fd> kEu = {Fd::theta, Fd::phi, Fd::psi};
const std::vector<Fd> kAxes = {Fd::a1, Fd::p1, Fd::a2, Fd::p2, Fd::a3, Fd::p3};

// Joins the parts in the order given, so a layout's field order is the order of its parts.
std::vector<Fd> cat(std::initializer_list<std::vector<Fd>> parts) {
    std::vector<Fd> r;
    for (const std::vector<Fd>& p : parts) r.insert(r.end(), p.begin(), p.end());
    return r;
}

// Indexed by SttLayout.
const LayoutDef& layout(SttLayout l) {
    // Built once, on the first call; its entries must follow the order of the SttLayout
    // enumerators, and each name must match the order of its fields.
    static const LayoutDef kLayouts[] = {
        {"3(eu),r0,id,3(a,p),label", cat({kEu, {Fd::r0, Fd::id}, kAxes})},
        {"3(a,p),r0,id,3(eu),label", cat({kAxes, {Fd::r0, Fd::id}, kEu})},
        {"3(eu),r0,x,y,id,3(a,p),label", cat({kEu, {Fd::r0, Fd::x, Fd::y, Fd::id}, kAxes})},
        {"3(a,p),r0,x,y,id,3(eu),label", cat({kAxes, {Fd::r0, Fd::x, Fd::y, Fd::id}, kEu})},
        {"3(eu),r0,x,y,z,id,3(a,p),label", cat({kEu, {Fd::r0, Fd::x, Fd::y, Fd::z, Fd::id}, kAxes})},
        {"3(eu),r0,3(a,p),azsh,isv,vql,id,label", cat({kEu, {Fd::r0}, kAxes, {Fd::azsh, Fd::isv, Fd::vql, Fd::id}})},
        {"3(eu),r0,x,y,3(a,p),azsh,isv,vql,id,label",
         cat({kEu, {Fd::r0, Fd::x, Fd::y}, kAxes, {Fd::azsh, Fd::isv, Fd::vql, Fd::id}})},
        {"3(eu),r0,x,y,z,3(a,p),azsh,isv,vql,id,label",
         cat({kEu, {Fd::r0, Fd::x, Fd::y, Fd::z}, kAxes, {Fd::azsh, Fd::isv, Fd::vql, Fd::id}})},
    };
    return kLayouts[static_cast<int>(l)];
}

// The array column of a field in the current type (rstt, istt by its kind),
// 0 when the type does not lay it out.
int column(Fd f) {
    const Sttblk1& b = sttblk1;
    // Coordinate k exists only when the type lays out at least k coordinates; otherwise the field
    // gets column 0 and is written as zero.
    auto cc = [&](int k) { return k <= b.nccstt ? stt_col(b.ivccstt(k), 1) : 0; };
    // The AzShmax, iSv and Svqual fields are looked up only when lsttflag(3) is set; without it
    // they are written as zeros.
    auto sh = [&](int iv, int kind) { return b.lsttflag(3) ? stt_col(iv, kind) : 0; };
    switch (f) {
        case Fd::theta:
            return stt_col(b.ivtheta, 1);
        case Fd::phi:
            return stt_col(b.ivphi, 1);
        case Fd::psi:
            return stt_col(b.ivpsi, 1);
        case Fd::r0:
            return stt_col(b.ivr0, 1);
        case Fd::x:
            return cc(1);
        case Fd::y:
            return cc(2);
        case Fd::z:
            return cc(3);
        case Fd::id:
            return stt_col(b.ividstt, 2);
        case Fd::a1:
            return stt_col(b.ivazstt(1), 1);
        case Fd::p1:
            return stt_col(b.ivplstt(1), 1);
        case Fd::a2:
            return stt_col(b.ivazstt(2), 1);
        case Fd::p2:
            return stt_col(b.ivplstt(2), 1);
        case Fd::a3:
            return stt_col(b.ivazstt(3), 1);
        case Fd::p3:
            return stt_col(b.ivplstt(3), 1);
        case Fd::azsh:
            return sh(b.ivazsh, 1);
        case Fd::isv:
            return sh(b.ivisv, 2);
        case Fd::vql:
            return sh(b.ivvql, 2);
    }
    // Reached only for a value outside Fd, which then reads as a field the type does not lay out.
    return 0;
}

bool integer_kind(Kind k) {
    return k == Kind::id || k == Kind::isv || k == Kind::vql;
}

// A field of kind k of tensor i, from the column j that column() gave (0:
// the type has none, a zero is written).
std::string value(Kind k, int i, int j) {
    const Sttblk1& b = sttblk1;
    if (integer_kind(k)) {
        // iSv gets width 2 and the other integer fields width 4. For example, id 17 with width 4
        // is written as "  17".
        const int n = j > 0 ? b.istt(i, j) : 0;
        return fmt_i(n, k == Kind::isv ? 2 : 4, Ovf::widen);
    }
    const float x = j > 0 ? b.rstt(i, j) : 0.0f;
    if (k == Kind::coord) return fmt_f(x, 11, 4, Ovf::widen);
    // An angle of 0.5236 rad becomes 30.000 degrees, written in 8 characters with 3 decimals. r0
    // uses the same width but is not converted.
    return fmt_f(k == Kind::angle ? deg(x) : x, 8, 3, Ovf::widen);
}

}  // namespace

std::string_view stt_layout_name(SttLayout l) {
    return layout(l).name;
}

bool stt_write_block(int unit, SttLayout l) {
    const Sttblk1& b = sttblk1;
    const LayoutDef& lay = layout(l);
    // The first line is the title, trimmed and quoted. Each later write is tried only while the
    // earlier ones succeeded.
    bool ok = unit_write(unit, " " + quoted(trim_or_blank(sttblk2.titlestt.view())));

    std::string names = " ";
    for (Fd f : lay.fields) names += "'" + std::string(def(f).name) + "'" + kTab;
    ok = ok && unit_write(unit, names + "'label'");

    // Columns looked up once per block.
    std::vector<int> cols;
    // Looks up each column once here rather than once per tensor. cols[k] is paired with
    // lay.fields[k] by position.
    for (Fd f : lay.fields) cols.push_back(column(f));
    const int jlab = stt_col(b.ivlabstt, 3);
    std::string line;
    for (int i = 1; i <= b.nstt && ok; ++i) {
        line = " ";
        for (std::size_t k = 0; k < cols.size(); ++k) line += value(def(lay.fields[k]).kind, i, cols[k]) + kTab;
        // With no label column, an empty label goes through trim_or_blank like any other label.
        const std::string label = jlab > 0 ? sttblk2.cstt(i, jlab).str() : std::string();
        // The loop condition checks ok, so the first failed line write ends the block, and the
        // function returns false.
        ok = unit_write(unit, line + quoted(trim_or_blank(label)));
    }
    return ok;
}

}  // namespace vok
