#include "console/typeselect.hpp"

#include <algorithm>
#include <string>

#include "console/boxes.hpp"
#include "console/datastatus.hpp"
#include "console/dialog.hpp"
#include "console/fmt.hpp"
#include "console/units.hpp"

namespace vok {

namespace {

constexpr RoutineId kTypeselect{"typeselect1", "1.0 ", "12-12-2026"};

constexpr int kNameDots = 32;  // a menu line's name and dots fill 32 columns

}  // namespace

void typeselect1(int& index, int& id, std::string_view dataname, const FText<25>* nametype, const int* idtype,
                 int imax, int nchar, int ihead, int mode) {
    if (imax < 0) return;  // no table
    const auto name = [&](int i) {
        return nametype[i].view().substr(0, static_cast<std::size_t>(std::clamp(nchar, 0, 25)));
    };
    const int u = iocom.lunout;
    int ier = 0;
    ival2ind1(index, id, idtype, 0, imax, ier);
    if (ier != 0) {
        int rejected = id;
        index = std::min(1, imax);  // the first type after the empty one
        id = idtype[index];
        errorhead(kTypeselect);
        put(u, Ln().a(std::string(dataname) + " data id =").i(rejected, 4));
        put(u, Ln().a("NO SUCH DATA TYPE AVALAIBLE"));
        put(u, Ln().a("==> RESETTING TO:"));
        put(u, Ln().a(" index =").i(index, 4));
        put(u, Ln().a(" id    =").i(id, 4));
        put(u, Ln().a(" name  =").a(name(index)));
        errortail00();
    }
    if (mode % 2 != 0) return;

    for (;;) {
        if (ihead == 1) submenuhead(kTypeselect);
        if (iocom.lwito(2)) {
            typestatus1("SELECTED", dataname, name(index), idtype[index], index, imax, u, 2);
            put(u, Ln().a("SELECT DATA TYPE:"));
            put(u, Ln().a("Name" + std::string(21, ' ') + "ID=command"));
            for (int i = 1; i <= imax; ++i) {
                std::string_view nm = textlen_view(name(i));
                int dots = std::max(1, kNameDots - static_cast<int>(nm.size()));  // a long name keeps one dot
                put(u, Ln().a(std::string(nm) + std::string(static_cast<std::size_t>(dots), '.') +
                              fmt_i(idtype[i], 3)));
            }
            put(u, Ln().a(std::string(43, '-')));
            put(u, Ln().a("EXIT ............................99"));
            menutail();
        }
        int ans = 99;
        inintegdef(ans, "your choice", ans, ier);
        if (ans == 99) return;
        int found = 0;
        ival2ind1(found, ans, idtype, 0, imax, ier);
        if (ier == 0) {
            index = found;
            id = ans;
        } else {
            put(u, Ln().a("UNKNOWN TYPE ID =").i(ans, 4));
            put(u, Ln().a("==> BACK TO MENU WITHOUT ACTION"));
        }
    }
}

void ival2ind1(int& index, int ival, const int* iarray, int imin, int imax, int& ier) {
    for (int i = imin; i <= imax; ++i) {
        if (iarray[i - imin] == ival) {
            index = i;
            ier = 0;
            return;
        }
    }
    index = imin;
    ier = 1;
}

bool ordercol(float* tab, float* wtab, const int* ind, int m, int n, int mused, int nused) {
    if (mused > m || nused > n) return false;
    for (int i = 0; i < nused; ++i)
        if (ind[i] < 1 || ind[i] > n) return false;
    for (int j = 0; j < mused; ++j) {
        for (int i = 0; i < nused; ++i) wtab[i] = tab[j + static_cast<std::ptrdiff_t>(ind[i] - 1) * m];
        for (int i = 0; i < nused; ++i) tab[j + static_cast<std::ptrdiff_t>(i) * m] = wtab[i];
    }
    return true;
}

bool orderline(float* tab, float* wtab, const int* ind, int m, int n, int mused, int nused) {
    if (mused > m || nused > n) return false;
    for (int i = 0; i < mused; ++i)
        if (ind[i] < 1 || ind[i] > m) return false;
    for (int j = 0; j < nused; ++j) {
        float* col = tab + static_cast<std::ptrdiff_t>(j) * m;
        for (int i = 0; i < mused; ++i) wtab[i] = col[ind[i] - 1];
        for (int i = 0; i < mused; ++i) col[i] = wtab[i];
    }
    return true;
}

}  // namespace vok
