#include "histo/common.hpp"

#include <algorithm>

#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"
#include "histo/table.hpp"

namespace vok::histo {

void text(std::string_view t) {
    say(t);
}

std::string li(std::string_view label, long long v, int w) {
    return Ln().a(label).i(v, w).s.substr(1);
}
std::string lr(std::string_view label, double x) {
    return Ln().a(label).f(x, 12, 3).s.substr(1);
}

void label_int(std::string_view label, long long v, int w) {
    say(li(label, v, w));
}
void label_real(std::string_view label, double x) {
    say(lr(label, x));
}

void range_line(int lo, int hi, std::string_view head) {
    say(Ln().a(head).i(lo, 3).a(",").i(hi, 3).a("]").s.substr(1));
}

int mode_after_error(int mode) {
    if (even(mode) || iocom.lcomfop) return mode;
    return mode - 1;
}

void nb_lines(Order o, int nb, std::string_view nb_label) {
    const int ncur = blkhst8.ncurhst0;
    switch (o) {
        case Order::A:
            label_int("maximum number of histograms =", kMaxHst);
            label_int("current number of histograms =", ncur);
            label_int(nb_label, nb);
            break;
        case Order::B:
            label_int(nb_label, nb);
            label_int("current number of histograms =", ncur);
            label_int("maximum number of histograms =", kMaxHst);
            break;
        case Order::C:
            label_int("current number of histograms =", ncur);
            label_int("maximum number of histograms =", kMaxHst);
            label_int(nb_label, nb);
            break;
    }
    range_line(1, ncur);
}

bool check_exit(const RoutineId& who, int nb, Order o, std::string_view closing, std::string_view nb_label) {
    if (nb_valid(nb)) return true;
    errorhead(who);
    nb_lines(o, nb, nb_label);
    text(closing);
    errortail00();
    return false;
}

bool check_reset(const RoutineId& who, int& nb, Order o) {
    if (nb_valid(nb)) return true;
    errorhead(who);
    nb_lines(o, nb);
    const bool any = blkhst8.ncurhst0 >= 1;
    if (any) {
        nb = blkhst8.ncurhst0;
        label_int("==> RESET histogram nb =", nb);
    } else {
        text("NO HISTOGRAM IN USE");
        text("==> NO ACTION");
    }
    errortail00();
    return any;
}

bool check_add_one(const RoutineId& who, int& nb, Order o, bool silent, void (*after)(int& nb, int mode)) {
    if (nb_valid(nb)) return false;
    errorhead(who);
    nb_lines(o, nb);
    int n = blkhst8.ncurhst0 + 1;
    const int mode = silent && iocom.lcomfop ? 1 : 0;
    shstnb(n, mode);
    nb = blkhst8.ncurhst0;
    if (after) after(nb, mode);
    label_int("==> RESET histogram nb =", nb);
    errortail00();
    return true;
}

int menu_pass(const RoutineId& who, const std::vector<std::string>& body) {
    submenuhead(who);
    if (iocom.lwito(2)) {
        for (const std::string& l : body) say(l);
        menutail();
    }
    return ask_int("your choice", 99);
}

int lowest_in_use() {
    const Vokhisblk& v = vokhisblk;
    const int hi = std::max(
        {v.ihstazi, v.ihstdip, v.ihstrak, v.ihstr0, v.ihstmis, v.ihstavm, v.ihstlon, v.ihstlat, v.ihstdep, v.ihstdip2});
    return std::clamp(hi, 1, kMaxHst);
}

void clear_counts(int nb) {
    Blkhst8& t = blkhst8;
    for (int j = 1; j <= kMaxHstBin; ++j) t.nycthst0.at(j, nb) = 0;
    t.ntothst0(nb) = 0;
    t.nrejhst0(nb) = 0;
    t.modehst0(nb) = 0;
    t.minihst0(nb) = 0;
    t.sumhst0(nb) = 0.0f;
    t.avghst0(nb) = 0.0f;
    t.itypehst0(nb) = 0;
}

void table_defaults() {
    Blkhst8& t = blkhst8;
    for (int k = 1; k <= kMaxHst; ++k) {
        t.itypehst0(k) = -1;
        t.ixhst0(k) = k;
        t.nbinhst0(k) = 1;
        t.xbndhst0(1, k) = 0.0f;
        t.xbndhst0(2, k) = 10.0f;
        t.nxtichst0(k) = 1;
        t.nxlabhst0(k) = 1;
        t.nyextyphst0(k) = 1;
        t.ymaxhst0(k) = 10.0f;
        t.yminhst0(k) = 0.0f;
        t.nytichst0(k) = 1;
        t.nylabhst0(k) = 1;
        t.ipltypehst0(k) = 1;
        t.iplstylehst0(k) = 11;
        t.iplflcolhst0(k) = 8;
        for (int l = 1; l <= kHstLabels; ++l) {
            t.labelhst0(l, k) = "-+-";
            t.onlabelhst0(l, k) = false;
        }
        t.labelhst0(5, k) = "X";
        t.labelhst0(8, k) = "N";
        t.onlabelhst0(5, k) = true;
        t.onlabelhst0(8, k) = true;
    }
}

}  // namespace vok::histo
