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

// Column-name line of variables vars: names trimmed, or in full 10 characters.
std::string name_line(const std::vector<int>& vars, bool full, std::vector<std::string> extra = {}) {
    std::vector<std::string> f;
    for (int v : vars) {
        std::string_view name = fsblk2.varfsnam(v).view();
        f.push_back(quoted(full ? name : trim_or_blank(name)));
    }
    for (std::string& e : extra) f.push_back(quoted(e));
    return tab_line(f);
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

}  // namespace

bool fs_write_adr(int unit, bool with_id) {
    Fsblk1& b = fsblk1;
    const int p = active_plane();
    const int vs = b.ivazi(p), vd = b.ivdip(p), vr = b.ivrak(p);
    Lines w(unit);
    w(title_line());
    std::vector<int> vars = {vs, vd, vr};
    if (with_id) vars.push_back(b.ividfs);
    w(name_line(vars, false, {"slip_azimuth", "slip_plunge"}));
    if (b.nfs > 0) {
        PauseOnce pause;
        sdr2ap(b.rfs.col(kColSlipAz), b.rfs.col(kColSlipPl), b.rfs.col(col(vs)), b.rfs.col(col(vd)),
               b.rfs.col(col(vr)), b.nfs);
    }
    for (int i = 1; i <= b.nfs; ++i) {
        std::vector<std::string> f = {angle(real(i, vs)), angle(real(i, vd)), angle(real(i, vr))};
        if (with_id) f.push_back(id3(datum_id(i)));
        f.push_back(angle(b.rfs(i, kColSlipAz)));
        f.push_back(angle(b.rfs(i, kColSlipPl)));
        w(tab_line(f));
    }
    return w.ok();
}

bool fs_write_ars(int unit) {
    const Fsblk1& b = fsblk1;
    const int np = std::clamp(b.nmultfs, 1, kMaxPlanFs);
    std::vector<int> vars;
    for (int p = np; p >= 1; --p) vars.insert(vars.end(), {b.ivazi(p), b.ivdip(p), b.ivrak(p)});
    vars.insert(vars.end(), {b.ivazst, b.ivdipst});
    Lines w(unit);
    w(title_line());
    std::vector<int> names = vars;
    names.push_back(b.ividfs);
    w(name_line(names, true));
    for (int i = 1; i <= b.nfs; ++i) {
        std::vector<std::string> f;
        for (int v : vars) f.push_back(angle(real(i, v)));
        f.push_back(id3(datum_id(i)));
        w(tab_line(f));
    }
    return w.ok();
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
    const int np = std::clamp(b.nmultfs, 1, kMaxPlanFs);
    const int ncc = std::clamp(b.nccfs, 0, 3);
    std::vector<int> angles, coords;
    for (int p = 1; p <= np; ++p) angles.insert(angles.end(), {b.ivazi(p), b.ivdip(p), b.ivrak(p)});
    for (int c = 1; c <= ncc; ++c) coords.push_back(b.ivccfs(c));
    Lines w(unit);
    w(title_line());
    std::vector<int> names = angles;
    names.insert(names.end(), coords.begin(), coords.end());
    names.insert(names.end(), {b.ividfs, b.ivlabfs});
    w(name_line(names, full_names));
    for (int i = 1; i <= b.nfs; ++i) {
        std::vector<std::string> f;
        for (int v : angles) f.push_back(angle(real(i, v)));
        for (int v : coords) f.push_back(fmt_f(real(i, v), 11, 4, Ovf::widen));
        f.push_back(id3(datum_id(i)));
        f.push_back(quoted(trim_or_blank(fsblk2.cfs(i, col(b.ivlabfs)).view())));
        w(tab_line(f));
    }
    return w.ok();
}

}  // namespace vok
