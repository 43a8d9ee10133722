// Output layouts of the fault-slip data set.
#include "faults/fslayouts.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/ftext.hpp"
#include "console/units.hpp"
#include "faultlib/etchecopar.hpp"
#include "faultlib/slipline.hpp"
#include "faults/blocks.hpp"
#include "math/angles.hpp"

namespace vok {
namespace {

constexpr char kTab = '\t';
constexpr int kColSlipAz = 10;  // work columns of the slip azimuth and plunge
constexpr int kColSlipPl = 11;

// Lines of one block: writing stops at the first line that fails.
class Lines {
  public:
    explicit Lines(int unit) : unit_(unit) {}
    void operator()(std::string_view line) {
        if (ok_) ok_ = unit_write(unit_, line);
    }
    bool ok() const { return ok_; }

  private:
    int unit_;
    bool ok_ = true;
};

// Fields joined by TABs, the whole preceded by one blank.
std::string tab_line(const std::vector<std::string>& fields) {
    std::string r = " ";
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k > 0) r += kTab;
        r += fields[k];
    }
    return r;
}

std::string title_line() {
    return " " + quoted(trim_or_blank(fsblk2.titlefs.view()));
}

std::string f61(float degrees) {
    return fmt_f(degrees, 6, 1, Ovf::widen);
}
// An angle held in radians, written in degrees.
std::string angle(float radians) {
    return f61(deg(radians));
}
std::string id3(int id) {
    return fmt_i(id, 3, Ovf::widen);
}

int col(int v) {
    return fsblk1.jfsacol(v);
}
float real(int i, int v) {
    return fsblk1.rfs(i, col(v));
}
int datum_id(int i) {
    return fsblk1.ifs(i, col(fsblk1.ividfs));
}

int active_plane() {
    return std::clamp(fsblk1.iplanfs, 1, std::clamp(fsblk1.nmultfs, 1, kMaxPlanFs));
}

// Strike, dip and rake of the active plane of datum i, degrees.
void sdr_deg(int i, float& strike, float& dip, float& rake) {
    const int p = active_plane();
    strike = deg(real(i, fsblk1.ivazi(p)));
    dip = deg(real(i, fsblk1.ivdip(p)));
    rake = deg(real(i, fsblk1.ivrak(p)));
}

// ---- column layouts ------------------------------------------------------
// A column layout is a list of fields: each a variable of the set and how
// its values are written, or a column computed for the file.
enum class Kind {
    angle,    // a real variable in radians, written in degrees (F6.1)
    coord,    // a real variable written as it is held (F11.4)
    id,       // the integer id (I3)
    label,    // the character label, between apostrophes
    slip_az,  // the slip azimuth of the active plane, from work column 10
    slip_pl,  // its plunge, from work column 11
};
struct Column {
    Kind kind;
    int var = 0;  // the variable; its name heads the column (none for the slip columns)
};

std::string column_name(const Column& f, bool full) {
    if (f.kind == Kind::slip_az) return quoted("slip_azimuth");
    if (f.kind == Kind::slip_pl) return quoted("slip_plunge");
    const std::string_view name = fsblk2.varfsnam(f.var).view();
    return quoted(full ? name : trim_or_blank(name));
}

std::string value(const Column& f, int i) {
    switch (f.kind) {
        case Kind::angle:
            return angle(real(i, f.var));
        case Kind::coord:
            return fmt_f(real(i, f.var), 11, 4, Ovf::widen);
        case Kind::id:
            return id3(fsblk1.ifs(i, col(f.var)));
        case Kind::label:
            return quoted(trim_or_blank(fsblk2.cfs(i, col(f.var)).view()));
        case Kind::slip_az:
            return angle(fsblk1.rfs(i, kColSlipAz));
        case Kind::slip_pl:
            return angle(fsblk1.rfs(i, kColSlipPl));
    }
    return {};
}

// Title, column names (trimmed, or in full 10 characters) and one line per
// datum of a column layout.
bool write_columns(int unit, const std::vector<Column>& fields, bool full_names) {
    Lines w(unit);
    w(title_line());
    std::vector<std::string> line;
    for (const Column& f : fields) line.push_back(column_name(f, full_names));
    w(tab_line(line));
    for (int i = 1; i <= fsblk1.nfs && w.ok(); ++i) {
        line.clear();
        for (const Column& f : fields) line.push_back(value(f, i));
        w(tab_line(line));
    }
    return w.ok();
}

// The three angles of plane p.
void add_plane(std::vector<Column>& fields, int p) {
    const Fsblk1& b = fsblk1;
    fields.insert(fields.end(), {{Kind::angle, b.ivazi(p)}, {Kind::angle, b.ivdip(p)}, {Kind::angle, b.ivrak(p)}});
}

}  // namespace

bool fs_write_adr(int unit, bool with_id) {
    Fsblk1& b = fsblk1;
    const int p = active_plane();
    if (b.nfs > 0) {
        PauseOnce pause;
        sdr2ap(b.rfs.col(kColSlipAz), b.rfs.col(kColSlipPl), b.rfs.col(col(b.ivazi(p))), b.rfs.col(col(b.ivdip(p))),
               b.rfs.col(col(b.ivrak(p))), b.nfs);
    }
    std::vector<Column> fields;
    add_plane(fields, p);
    if (with_id) fields.push_back({Kind::id, b.ividfs});
    fields.insert(fields.end(), {{Kind::slip_az}, {Kind::slip_pl}});
    return write_columns(unit, fields, false);
}

bool fs_write_ars(int unit) {
    const Fsblk1& b = fsblk1;
    std::vector<Column> fields;
    for (int p = std::clamp(b.nmultfs, 1, kMaxPlanFs); p >= 1; --p) add_plane(fields, p);
    fields.insert(fields.end(), {{Kind::angle, b.ivazst}, {Kind::angle, b.ivdipst}, {Kind::id, b.ividfs}});
    return write_columns(unit, fields, true);
}

bool fs_write_etc_tab(int unit) {
    Lines w(unit);
    w(title_line());
    w(tab_line({"'strike'", "'dip'", "'dd'", "'slip'", "'sd'", "'typ'", "'nb'"}));
    const auto letter = [](char c) { return quoted(std::string(1, c)); };
    for (int i = 1; i <= fsblk1.nfs; ++i) {
        float strike, dip, rake, erake;
        char dq, rq, ft;
        sdr_deg(i, strike, dip, rake);
        ak2etd(dq, erake, rq, ft, strike, dip, rake);
        // Data lines have no leading blank: drop the one tab_line gives.
        w(tab_line({f61(strike), f61(dip), letter(dq), f61(erake), letter(rq), letter(ft), id3(datum_id(i))})
              .substr(1));
    }
    return w.ok();
}

bool fs_write_etc_faille(int unit) {
    Lines w(unit);
    w(" " + std::string(trim_or_blank(fsblk2.titlefs.view())));
    // Integers rounded half away from zero, after the letters were taken
    // from the unrounded angles.
    const auto nint = [](float x, int width) { return fmt_i(nint_shown(x), width, Ovf::widen); };
    const auto blanks = [](int n) { return std::string(static_cast<std::size_t>(n), ' '); };
    for (int i = 1; i <= fsblk1.nfs; ++i) {
        float strike, dip, rake, erake;
        char dq, rq, ft;
        sdr_deg(i, strike, dip, rake);
        ak2etd(dq, erake, rq, ft, strike, dip, rake);
        // Columns: strike 3-5, dip 10-11, dip quadrant 17, Etchecopar rake
        // 21-22, rake quadrant 26, slip azimuth 29-31 (left blank), fault
        // type 35, id 70-72.
        std::string r = blanks(2) + nint(strike, 3) + blanks(4) + nint(dip, 2) + blanks(5) + dq + blanks(3) +
                        nint(erake, 2) + blanks(3) + rq + blanks(8) + ft + blanks(34) + id3(datum_id(i));
        w(r);
    }
    w("  450");
    return w.ok();
}

bool fs_write_two_planes(int unit, bool full_names) {
    const Fsblk1& b = fsblk1;
    std::vector<Column> fields;
    for (int p = 1; p <= std::clamp(b.nmultfs, 1, kMaxPlanFs); ++p) add_plane(fields, p);
    for (int c = 1; c <= std::clamp(b.nccfs, 0, 3); ++c) fields.push_back({Kind::coord, b.ivccfs(c)});
    fields.insert(fields.end(), {{Kind::id, b.ividfs}, {Kind::label, b.ivlabfs}});
    return write_columns(unit, fields, full_names);
}

}  // namespace vok
