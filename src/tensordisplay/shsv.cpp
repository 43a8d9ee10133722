// Sh/Sv computation and the table of shallow vertical axes.
#include "tensordisplay/shsv.hpp"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "console/boxes.hpp"
#include "console/check.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"
#include "math/angles.hpp"
#include "tensordisplay/blocks.hpp"
#include "tensors/blocks.hpp"
#include "tensors/sttstatus.hpp"
#include "tensors/stttype.hpp"

namespace vok {
namespace {

constexpr RoutineId kStt2shv{"stt2shv    ", " 1.0", "12-12-2026"};
constexpr RoutineId kSiap2sv{"siap2sv    ", " 1.0", "12-12-2026"};

// A number line of the computation's boxes: the label, one blank, the number
// right-aligned in 10.
std::string num_line(std::string_view label, int v) {
    return std::string(label) + " " + fmt_i(v, 10);
}

// Tensor i (1-based) without an Sh/Sv description.
void no_description(float* azsh, int* isv, int* ivql, int i, int ishmax) {
    // Zeroing ivql as well means that writepbsv2, which lists the tensors with ivql below 1,
    // includes the undescribed tensor in the low-plunge listing.
    error_box(kSiap2sv, {"Out of range value", num_line("iShmax  =", ishmax), num_line("iSv     =", isv[i - 1]),
                         num_line("data nb =", i)});
    azsh[i - 1] = 0.0f;
    isv[i - 1] = 0;
    ivql[i - 1] = 0;
}

// The type ids that the computation extends, and their extended ids.
bool base_type(int id) {
    // An extended id is a base id plus 10; for example, extended_type(212) tests base_type(202)
    // and is true.
    return id == 200 || id == 202 || id == 203 || id == 250 || id == 252 || id == 253;
}
bool extended_type(int id) {
    return base_type(id - 10);
}

int type_id() {
    const Sttblk1& b = sttblk1;
    // An invalid type index gives 0, which is neither a base nor an extended id, so compute_item
    // refuses it.
    return b.idtypstt.valid(b.itypstt) ? b.idtypstt(b.itypstt) : 0;
}
std::string type_line() {
    const Sttblk1& b = sttblk1;
    const int ityp = b.idtypstt.valid(b.itypstt) ? b.itypstt : 0;
    return "DATA TYPE = " + std::string(sttblk2.typsttnam(ityp).trimmed());
}

// The data columns of the Sh/Sv variables and of the axes; false when the
// current type does not lay them all out.
struct ShsvCols {
    int azsh = 0, isv = 0, ivql = 0;
    std::array<int, 3> az{}, pl{};
};
bool shsv_cols(ShsvCols& c) {
    const Sttblk1& b = sttblk1;
    // Both status flags 1 and 3 must be set. From the uses below, second argument 1 looks up rstt
    // columns and 2 looks up istt columns, and a lookup of 0 means the type has no such column.
    if (!b.lsttflag(1) || !b.lsttflag(3)) return false;
    c.azsh = stt_col(b.ivazsh, 1);
    c.isv = stt_col(b.ivisv, 2);
    c.ivql = stt_col(b.ivvql, 2);
    bool ok = c.azsh != 0 && c.isv != 0 && c.ivql != 0;
    for (int k = 1; k <= 3; ++k) {
        c.az[static_cast<std::size_t>(k - 1)] = stt_col(b.ivazstt(k), 1);
        c.pl[static_cast<std::size_t>(k - 1)] = stt_col(b.ivplstt(k), 1);
        ok = ok && c.az[static_cast<std::size_t>(k - 1)] != 0 && c.pl[static_cast<std::size_t>(k - 1)] != 0;
    }
    // On false, c may be partly filled, so callers must not use it.
    return ok;
}

void compute(const ShsvCols& c) {
    Sttblk1& b = sttblk1;
    say(kRule43);
    say("Projecting S1,S2,S3 -> Sh1,Sh2,Sv");
    // The threshold passes in radians, so plsvminr must be kept in step with plsvmin; stt2shv does
    // this wherever the degrees change.
    siap2sv2(b.rstt.col(c.azsh), b.istt.col(c.isv), b.istt.col(c.ivql), b.rstt.col(c.az[0]), b.rstt.col(c.pl[0]),
             b.rstt.col(c.az[1]), b.rstt.col(c.pl[1]), b.rstt.col(c.az[2]), b.rstt.col(c.pl[2]), shsvpar.plsvminr,
             b.nstt);
    say("nb of projected data = " + fmt_i(b.nstt, 6));
    say(kRule43);
}

// The listing of shallow vertical axes; rule: the dashes first (item 110).
void listing(bool rule) {
    ShsvCols c;
    if (!shsv_cols(c)) {
        warning_box(kStt2shv, {type_line(), "NO Sv PLUNGE LISTING FOR THIS DATA TYPE", "===> NO ACTION"});
        return;
    }
    const Sttblk1& b = sttblk1;
    if (rule) say(kRule43);
    say("minimum Sv plunge required = " + fmt_f(shsvpar.plsvmin, 10, 3));
    say("data with plunge lower than minimum:");
    writepbsv2(b.rstt.col(c.azsh), b.istt.col(c.isv), b.istt.col(c.ivql), b.rstt.col(c.az[0]), b.rstt.col(c.pl[0]),
               b.rstt.col(c.az[1]), b.rstt.col(c.pl[1]), b.rstt.col(c.az[2]), b.rstt.col(c.pl[2]), b.nstt,
               iocom.lunout);
}

// Item 100: false when nothing was computed.
bool compute_item() {
    const int id = type_id();
    if (base_type(id)) {
        // The type is switched to its extended id before the columns are looked up, so shsv_cols
        // below sees the extended type's layout.
        int ext = id + 10;
        stttype(ext, 11);
    } else if (extended_type(id)) {
        warning_box(kStt2shv, {type_line(), "Sh-Sv ALREADY COMPUTED", "=> CALCULATION WILL OVERWRITE THEM"});
        // Answering no leaves the stored Sh and Sv values untouched.
        if (!ask_yes("to overwrite current Sh, Sv data", false)) {
            say("==> NO ACTION");
            return false;
        }
    } else {
        warning_box(kStt2shv, {type_line(), "NO Sh-Sv COMPUTATION FROM THIS DATA TYPE", "===> NO ACTION"});
        return false;
    }
    ShsvCols c;
    if (!shsv_cols(c)) {
        warning_box(kStt2shv, {type_line(), "NO Sh-Sv COMPUTATION FROM THIS DATA TYPE", "===> NO ACTION"});
        return false;
    }
    compute(c);
    return true;
}

int menu_choice() {
    submenuhead(kStt2shv);
    if (iocom.lwito(2)) {
        say(kRule43);
        say("PARAMS");
        say(dotted("Minimum Sv plunge ", 50, 30) + " " + fmt_f(shsvpar.plsvmin, 10, 3));
        say(dotted("List low plunge ", 51, 30) + " " + (shsvpar.llistlowpl ? "T" : "F"));
        int ilist = 0;
        stt_status(ilist, iocom.lunout, 1);
    }
    Menu m{kStt2shv, "your choice", kMenuUnknown};
    m.head = MenuHead::none;
    m.unknown = Unknown::silent;  // any other number: the menu again
    m.body_at_level2 = true;
    m.text(kRule43).item(100, "COMPUTE Sv,Sh ", "", 30).item(110, "LIST LOW PLUNGE ", "", 30);
    m.item(99, "EXIT ", "", 30).text(kRule43);
    // Items 50 and 51 have no text in the menu body, so they answer the parameter lines printed
    // above, which appear only when iocom.lwito(2) is set.
    m.item(50, "", "", 30, false).item(51, "", "", 30, false);
    return m.ask();
}

}  // namespace

void siap2sv2(float* azsh, int* isv, int* ivql, const float* az1, const float* pl1, const float* az2, const float* pl2,
              const float* az3, const float* pl3, float plmin, int n) {
    const Anglerad a;
    const float* az[3] = {az1, az2, az3};
    const float* pl[3] = {pl1, pl2, pl3};
    PauseOnce once;
    // The order per tensor is: reject non-finite angles, take the absolute plunges, check their
    // range, then choose the steepest axis as vertical and derive the Sh azimuth from the
    // shallowest.
    for (int i = 1; i <= n; ++i) {
        const std::size_t r = static_cast<std::size_t>(i - 1);
        bool numbers = true;
        float plsr[3];
        for (int k = 0; k < 3; ++k) {
            numbers = numbers && std::isfinite(az[k][r]) && std::isfinite(pl[k][r]);
            plsr[k] = std::fabs(pl[k][r]);
        }
        if (!numbers) {
            isv[r] = 0;
            // isv is zeroed first so that the error box shows iSv = 0.
            no_description(azsh, isv, ivql, i, 0);
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            int ier = 0;
            // A plunge outside 0 to pi/2 plus a small margin is reported, but the tensor is still
            // processed.
            crevin2("plunge", plsr[k], 0.0f, a.pi2r + kBoundEps, "siap2sv", 1, ier);
            if (ier != 0)
                error_box(kSiap2sv,
                          {"Out of range plunge for", num_line("iSi     =", k + 1), num_line("data nb =", i)});
        }
        // Steepest and shallowest axes; strict comparisons let the lower
        // index win among equal plunges.
        int steep = 0, shallow = 0;
        // minpl starts at 2, above the checked range of pi/2. If every plunge is 0, steep stays 0,
        // so isv becomes 0 while shallow is 1.
        float maxpl = 0.0f, minpl = 2.0f;
        for (int k = 0; k < 3; ++k) {
            if (plsr[k] > maxpl) {
                steep = k + 1;
                maxpl = plsr[k];
            }
            if (plsr[k] < minpl) {
                shallow = k + 1;
                minpl = plsr[k];
            }
        }
        // Example with plunges of 10, 70 and 15 degrees: steep is 2 and shallow is 1, so isv is 2
        // and azsh is the S1 azimuth. With 60, 20 and 5 degrees: steep is 1, shallow is 3, and
        // azsh is the S3 azimuth plus 90 degrees.
        isv[r] = steep;
        if (shallow == 1)
            azsh[r] = az1[r];
        else if (shallow == 2 && steep == 1)
            azsh[r] = az2[r];
        else if (shallow == 2 && steep == 3)
            azsh[r] = az2[r] + a.pi2r;
        else if (shallow == 3)
            azsh[r] = az3[r] + a.pi2r;
        else {
            // This branch is reached only when no plunge is below 2, so shallow stays 0 and the
            // box shows iShmax = 0.
            no_description(azsh, isv, ivql, i, shallow);
            continue;
        }
        // The tensor counts as well described (1) when its steepest plunge reaches plmin; a plunge
        // equal to plmin counts.
        ivql[r] = plmin > maxpl ? 0 : 1;
    }
    // Into [0, pi); a tiny negative value that the reduction rounds to pi
    // itself is the direction 0.
    modulr(azsh, azsh, a.pir, n);
    // Example: an S3 azimuth of 170 degrees plus 90 gives 260 degrees, which the reduction brings
    // to 80.
    for (int i = 0; i < n; ++i)
        if (azsh[i] >= a.pir) azsh[i] = 0.0f;
}

void writepbsv2(const float* azsh, const int* isv, const int* ivql, const float* az1, const float* pl1,
                const float* az2, const float* pl2, const float* az3, const float* pl3, int n, int iunit) {
    const bool console = iunit == kUnitConsole;
    // For the console, columns are separated by bars and the header is framed by dashed rules; for
    // any other unit they are separated by tabs, with no rules.
    const char sep = console ? '|' : '\t';
    const std::string rule = " " + std::string(74, '-');
    std::string head = " " + fmt_a("data nb", 7) + sep + fmt_a("isv", 3);
    for (std::string_view t : {"azshmax", "azim.S1", "plung.S1", "azim.S2", "plung.S2", "azim.S3", "plung.S3"})
        head += sep + fmt_a(t, 8);
    if (console) put(iunit, rule);
    put(iunit, head);
    if (console) put(iunit, rule);
    for (int i = 0; i < n; ++i) {
        if (ivql[i] >= 1) continue;
        std::string row = " " + fmt_i(i + 1, 7) + sep + fmt_i(isv[i], 3);
        // Angles are stored in radians and printed in degrees; the data number is 1-based.
        for (float v : {azsh[i], az1[i], pl1[i], az2[i], pl2[i], az3[i], pl3[i]}) row += sep + fmt_f(deg(v), 8, 1);
        put(iunit, row);
    }
}

void stt2shv(int mode) {
    Shsvpar& p = shsvpar;
    // Modes 4 and 5 only reset the parameters and return without opening the menu or needing any
    // tensors.
    if (mode == 4 || mode == 5) {
        submenuhead(kStt2shv);
        say("INITIALIZING S1,2,3 -> SH,h,v");
        p = Shsvpar{};
        say("Sv plunge threshold = " + fmt_f(p.plsvmin, 10, 3));
        p.plsvminr = rad(p.plsvmin);
        return;
    }
    if (sttblk1.nstt < 1) {
        warning_box(kStt2shv,
                    {"Number of saved tensors = " + fmt_i(sttblk1.nstt, 6), "==> CANNOT PROCEED", "==> EXITING"});
        return;
    }
    for (;;) {
        switch (menu_choice()) {
            case 50:
                // The threshold is limited to 0 to 90 degrees, and its radian copy is refreshed
                // straight away for siap2sv2.
                p.plsvmin = ask_real("Minimum Sv plunge (deg)", p.plsvmin, 0.0f, 90.0f);
                p.plsvminr = rad(p.plsvmin);
                break;
            case 51:
                p.llistlowpl = ask_yes("list low plunge", p.llistlowpl);
                break;
            case 100:
                // The listing follows only a computation that actually ran. Its leading rule is
                // omitted because compute already ended with one.
                if (compute_item() && p.llistlowpl) listing(false);
                break;
            case 110:
                listing(true);
                break;
            case 99:
                return;
            default:
                // Any other choice simply shows the menu again; only item 99 leaves the loop.
                break;
        }
    }
}

}  // namespace vok
