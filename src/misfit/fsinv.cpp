// Inversion parameters: defaults, checks against the loaded fault set, the
// menu, the listing and the set-up names.
#include "misfit/fsinv.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "console/boxes.hpp"
#include "console/convert.hpp"
#include "console/dialog.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"
#include "faults/blocks.hpp"
#include "faults/fsstatus.hpp"

namespace vok {

// The one stored block; sfsinv4 writes it on return in every mode except 10, and rfsinv1 reads the
// two set-up names from it.
Fsinvblk fsinvblk;

namespace {

constexpr RoutineId kSfsinv{"sfsinv     ", " 5.3", "09-04-2008"};

// fill_names copies entry k-1 into slot k, so the order here is the order of the plane choice
// codes 1..5.
constexpr std::string_view kFpName[] = {"1st  fault plane", "2nd  fault plane", "Both fault planes", "Best fault plane",
                                        "Input nb"};
constexpr std::string_view kFtmName[] = {"rake difference", "slip sense", "rake range difference"};
constexpr std::string_view kFtmgName[] = {"Average on % best", "Maximum on % best"};
// Short names, for the set-up names.
constexpr std::string_view kFpShort[] = {"P1   ", "P2   ", "P1+P2", "Pmini", "Pinpt"};
constexpr std::string_view kFtmShort[] = {"rake diff ", "dirct diff", "range diff"};
constexpr std::string_view kFtmgShort[] = {"% Avg", "% Max"};

// Used both as the mode 4/5 default and as the value a rejected percentage is reset to.
constexpr float kPcDefault = 100.0f;
// data_to_explain adds this before truncating, so a product that should be a whole number but
// rounds just below it still gives that number.
constexpr float kEpsCheck = 0.0001f;  // data checks
constexpr float kEpsEdit = 0.001f;    // menu edit of the percentage
// Answer code of the EXIT item; menu returns only on this code.
constexpr int kExit = 99;

const std::string kDashes33(33, '-');

// ---- line layouts ----------------------------------------------------------
std::string int_line(std::string_view label, int v) {
    // The label, then the integer in a field four wide.
    return Ln().j(label).a(fmt_i(v, 4)).s;
}
std::string real_line(std::string_view label, float x) {
    // The real number in a field seven wide with one decimal.
    return Ln().j(label).a(fmt_f(x, 7, 1)).s;
}
std::string text_line(std::string_view label, std::string_view t) {
    return Ln().j(label).a(t).s;
}
std::string flag_line(std::string_view label, bool b) {
    // Booleans show as T or F.
    return text_line(label, b ? "T" : "F");
}
void text(int unit, std::string_view t) {
    put(unit, Ln().a(t));
}
void label_int(int unit, std::string_view label, int v) {
    text(unit, int_line(label, v));
}
void label_text(int unit, std::string_view label, std::string_view t) {
    text(unit, text_line(label, t));
}
void label_real(int unit, std::string_view label, float x) {
    text(unit, real_line(label, x));
}
void switch_line(int unit, int v, std::string_view name21) {
    // Three blanks, the code in two columns, three blanks, then the name padded to 21.
    put(unit, "   " + fmt_i(v, 2) + "   " + pad(name21, 21));
}

// Names of a stored value; an index outside the table gives blanks.
template <int N>
std::string name_of(const Arr1<FText<21>, N>& names, int k) {
    // A zero stored value, as in the zeroed block before defaults, lists as 21 blanks, so the
    // columns still line up.
    return names.valid(k) ? names(k).str() : std::string(21, ' ');
}

// ---- defaults and names ------------------------------------------------------
void fill_names() {
    Fsinvblk& b = fsinvblk;
    for (int k = 1; k <= 5; ++k) b.namfp2inv(k) = kFpName[k - 1];
    for (int k = 1; k <= 3; ++k) b.namftm2inv(k) = kFtmName[k - 1];
    for (int k = 1; k <= 2; ++k) b.namftmg2inv(k) = kFtmgName[k - 1];
}

template <std::size_t N>
std::string_view short_of(const std::string_view (&t)[N], int k) {
    // Out-of-range codes give "?", so build_names never reads outside a table, even for a stored
    // 0.
    return k >= 1 && k <= static_cast<int>(N) ? t[k - 1] : std::string_view("?");
}

// The set-up names from the stored values.
void build_names() {
    Fsinvblk& b = fsinvblk;
    // Trimmed plane name, one blank, then the ten-character error-type name, e.g. ifp 1 and iftm 1
    // give "P1 rake diff ".
    b.namdaterr2inv =
        std::string(textlen_view(short_of(kFpShort, b.ifp2inva))) + " " + std::string(short_of(kFtmShort, b.iftm2inva));
    std::string pct(3, ' ');
    int n = 0;
    // The integer part of the percentage goes into pct, and n becomes the length used below: pc
    // 100 gives "100", then "100% Avg P1 rake diff ". A non-finite pc is written as 0.
    intg2char(pct, n, 3, std::isfinite(b.pcdat2exp) ? static_cast<int>(b.pcdat2exp) : 0);
    b.namsetup2inv = pct.substr(0, static_cast<std::size_t>(n)) +
                     std::string(textlen_view(short_of(kFtmgShort, b.iftmg2inva))) + " " + b.namdaterr2inv.str();
}

// ---- checks --------------------------------------------------------------------
// One range warning: the rejected value and the value after the reset.
void range_warning_int(std::string_view what, int bad, int reset) {
    warning_box(kSfsinv, {int_line("trying to set " + std::string(what) + " =", bad),
                          int_line("===> RESET " + std::string(what) + " =", reset)});
}

// The percentage is checked first, then plane, error type and global switch; each is reset to its
// default independently, with its own box.
void range_checks(float& pc, int& iglob, int& ifp, int& iftm) {
    if (!(pc >= 0.0f && pc <= 100.0f)) {  // also a percentage that is not a number
        // Formatted before the reset, so the box shows the rejected value.
        const std::string tried = real_line("trying to set % =", pc);
        pc = kPcDefault;
        warning_box(kSfsinv, {tried, real_line("===> RESET % =", pc)});
    }
    // The bound is kMaxPlaneChoice (4), so code 5 "Input nb" is always rejected here.
    if (ifp < 1 || ifp > kMaxPlaneChoice) {
        range_warning_int("ifp2inva", ifp, 1);
        ifp = 1;
    }
    if (iftm < 1 || iftm > 3) {
        range_warning_int("iftm2inva", iftm, 1);
        iftm = 1;
    }
    if (iglob < 1 || iglob > 2) {
        range_warning_int("iftmg2inva", iglob, 1);
        iglob = 1;
    }
}

// The first eight lines of both rake-range boxes.
std::vector<std::string> rake_range_lines() {
    // Shared by data_checks and choose_rake_range, which each append their own outcome lines;
    // lfsflag(4) is the flag reported as "Rake range".
    return {"trying to set:",
            int_line("iftm2inva   =", 3),
            text_line("ftm type    =", name_of(fsinvblk.namftm2inv, 3)),
            "with fault data:",
            flag_line("Rake range  =", fsblk1.lfsflag(4)),
            text_line("Data name   =", fs_summary().type_name),
            int_line("Data ID     =", fs_summary().type_id),
            "NEED DATA WITH RAKE RANGE"};
}

void data_checks(float pc, int& ifp, int& iftm) {
    // A plane choice above 1 needs nmultfs of at least 2; ifp is reset before the RESET lines are
    // added, so they report plane 1.
    if (ifp > 1 && fsblk1.nmultfs < 2) {
        std::vector<std::string> lines{text_line("trying to invert", name_of(fsinvblk.namfp2inv, ifp)),
                                       int_line("ifp2inva      =", ifp), int_line("with nmultfs =", fsblk1.nmultfs)};
        ifp = 1;
        lines.push_back(int_line("===> RESET ifp2inva =", ifp));
        lines.push_back(text_line("===> invert", name_of(fsinvblk.namfp2inv, ifp)));
        warning_box(kSfsinv, lines);
    }
    // Recomputed on every pass from the current nfs, warning or not, so it follows the data loaded
    // now.
    fsinvblk.nbdat2exp = data_to_explain(fsblk1.nfs, pc, kEpsCheck);
    // Error type 3 subtracts rake ranges, so it is refused when the data carry none.
    if (iftm == 3 && !fsblk1.lfsflag(4)) {
        std::vector<std::string> lines = rake_range_lines();
        iftm = 1;
        lines.insert(lines.end(), {"==>INCORRECT DATA TYPE", "==>RESET TO:", int_line("iftm2inva   =", iftm),
                                   text_line("ftm type    =", name_of(fsinvblk.namftm2inv, iftm))});
        warning_box(kSfsinv, lines);
    }
}

// ---- menu and listing --------------------------------------------------------
void switch_block(int unit, int ifp, int iftm, int iglob) {
    put(unit, " switch name of current set up");
    switch_line(unit, ifp, name_of(fsinvblk.namfp2inv, ifp));
    switch_line(unit, iftm, name_of(fsinvblk.namftm2inv, iftm));
    switch_line(unit, iglob, name_of(fsinvblk.namftmg2inv, iglob));
}

// The inversion menu; an answer that no item takes shows it again.
Menu inv_menu(float pc, int ifp, int iftm, int iglob) {
    const Fsinvblk& b = fsinvblk;
    // Unknown answers are silent, and menu's loop then rebuilds and shows the menu again.
    Menu m{kSfsinv, "your choice", kExit};
    m.unknown = Unknown::silent;
    m.text(kRule43).text("INVERSION PARAMETERS").text(kRule43);
    // The lambda captures the values by copy, which is why menu rebuilds the whole menu after
    // every answer.
    m.block([=] { switch_block(iocom.lunout, ifp, iftm, iglob); });
    m.text(kRule43).text("fault plane choice");
    // One-plane data show only item 101; otherwise 101..104. Item 105 is never shown, because k <=
    // 4 fails for it.
    const int nplanes = fsblk1.nmultfs < 2 ? 1 : kMaxPlaneChoice;
    for (int k = 1; k <= 5; ++k)  // the hidden ones are answered by a warning
        m.item(100 + k, pad(b.namfp2inv(k).view(), 21), "", 33, k <= nplanes).code_field(3);
    m.text(kRule43).text("fault plane error");
    for (int k = 1; k <= 3; ++k) m.item(200 + k, pad(b.namftm2inv(k).view(), 21), "", 33).code_field(3);
    m.text(kRule43).text("global error");
    for (int k = 1; k <= 2; ++k) m.item(300 + k, pad(b.namftmg2inv(k).view(), 21), "", 33).code_field(3);
    m.text(kDashes33);
    m.item(10, "% of data to explain ", fmt_f(pc, 7, 1), 33);
    m.text(kRule43);
    m.item(kExit, "EXIT ", "", 33);
    return m;
}

// A plane choice the loaded data cannot serve (or choice 5, which has no
// misfit rule) keeps the current one.
void choose_plane(int k, int& ifp) {
    // With nmultfs 0 even choice 1 is refused; with nmultfs 1 and k 2, the box appears and ifp
    // keeps its value.
    const int nm = fsblk1.nmultfs;
    if (k <= kMaxPlaneChoice && (nm >= 2 || (nm == 1 && k == 1))) {
        ifp = k;
        return;
    }
    warning_box(kSfsinv, {int_line("trying to set ifp2inva =", k), int_line("with  nmultfs =", nm), "===> NO ACTION"});
}

void choose_rake_range(int& iftm) {
    // Accepted only when the loaded data carry rake ranges; otherwise iftm is left unchanged and a
    // box explains why.
    if (fsblk1.lfsflag(4)) {
        iftm = 3;
        return;
    }
    std::vector<std::string> lines = rake_range_lines();
    lines.insert(lines.end(), {"==> INCORRECT DATA TYPE", "==> MODIFICATION NOT DONE", int_line("iftm2inva   =", iftm),
                               text_line("ftm type    =", name_of(fsinvblk.namftm2inv, iftm))});
    warning_box(kSfsinv, lines);
}

void menu(float& pc, int& ifp, int& iftm, int& iglob) {
    for (;;) {
        const int ans = inv_menu(pc, ifp, iftm, iglob).ask();
        if (ans == kExit) return;
        if (ans == 10) {
            // The answer is bounded to 0..100, and nbdat2exp is recomputed at once with the larger
            // edit epsilon.
            pc = ask_real("%  of data to explain", pc, 0.0f, 100.0f);
            fsinvblk.nbdat2exp = data_to_explain(fsblk1.nfs, pc, kEpsEdit);
        } else if (ans >= 101 && ans <= 105) {
            choose_plane(ans - 100, ifp);
        } else if (ans == 203) {
            choose_rake_range(iftm);
        } else if (ans == 201 || ans == 202) {
            iftm = ans - 200;
        } else if (ans == 301 || ans == 302) {
            iglob = ans - 300;
        }
    }
}

void listing(int unit) {
    const Fsinvblk& b = fsinvblk;
    text(unit, kRule43);
    text(unit, "INVERSION PARAMETERS");
    text(unit, kRule43);
    switch_block(unit, b.ifp2inva, b.iftm2inva, b.iftmg2inva);
    label_text(unit, "data   error:", b.namdaterr2inv.view());
    label_text(unit, "global error:", b.namsetup2inv.view());
    label_real(unit, "%  of data to explain:", b.pcdat2exp);
    label_int(unit, "nb of data to explain:", b.nbdat2exp);
    text(unit, kRule43);
}

}  // namespace

// Example: nfs 40, pc 25 gives 10.0001, which becomes 10.
int data_to_explain(int nfs, float pc, float eps) {
    const float x = static_cast<float>(nfs) * pc / 100.0f + eps;
    // The comparison is false for NaN, so a NaN percentage gives 0.
    if (!(x >= 0.0f)) return 0;  // also a percentage that is not a number
    // The cap keeps the conversion within int range for huge products.
    return static_cast<int>(std::min(x, 1.0e9f));
}

void sfsinv4(float& pc, int& iglob, int& ifp2inva, int& iftm2inva, int iunit, int mode) {
    Fsinvblk& b = fsinvblk;
    // Modes 2, 3 and 10 start from the block and ignore the caller's values.
    const bool stored = mode == 2 || mode == 3 || mode == 10;
    const bool defaults = mode == 4 || mode == 5;
    if (stored) {
        pc = b.pcdat2exp;
        ifp2inva = b.ifp2inva;
        iftm2inva = b.iftm2inva;
        iglob = b.iftmg2inva;
    } else if (defaults) {
        submenuhead(kSfsinv);
        text(iocom.lunout, "INITIALIZING INVERSION PARAMETERS");
        pc = kPcDefault;
        ifp2inva = iftm2inva = iglob = 1;
        b.nbdat2exp = 0;
        fill_names();
    } else {
        // Any other mode runs the caller's values through the range checks first.
        range_checks(pc, iglob, ifp2inva, iftm2inva);
    }
    // Listing returns before the store, so mode 10 changes nothing.
    if (mode == 10) {
        listing(iunit);
        return;
    }
    // Skipped for defaults, so nbdat2exp stays 0 after mode 4 or 5 unless the percentage is edited
    // in the menu.
    if (!defaults) data_checks(pc, ifp2inva, iftm2inva);
    // Modes 2 and 4, and any other even mode, open the menu; mode 10 has already returned.
    if (mode % 2 == 0) menu(pc, ifp2inva, iftm2inva, iglob);
    b.pcdat2exp = pc;
    b.ifp2inva = ifp2inva;
    b.iftm2inva = iftm2inva;
    b.iftmg2inva = iglob;
    // The names are rebuilt only after the values are stored, since build_names reads the block.
    build_names();
}

void rfsinv1(std::string& namsetup, std::string& namdaterr) {
    // Each result keeps the length of the caller's string, cut or blank-filled to it.
    namsetup = pad(fsinvblk.namsetup2inv.view(), namsetup.size());
    namdaterr = pad(fsinvblk.namdaterr2inv.view(), namdaterr.size());
}

}  // namespace vok
