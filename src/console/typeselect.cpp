/*
 * Chooses a data-set type by id from parallel name and id tables at positions 0..imax, and
 * permutes the lines or columns of column-major float tables. typeselect1 first looks up the
 * incoming id with ival2ind1. If the id is absent, it resets to position 1 and reports this with
 * no_such_type_box. In even modes it then repeats a menu whose item codes are the ids themselves
 * until the answer is 99. ordercol and orderline copy each line or column into wtab first, so a
 * permutation never reads an entry that has already been overwritten.
 */
#include "console/typeselect.hpp"

#include <algorithm>
#include <string>

#include "console/boxes.hpp"
#include "console/datastatus.hpp"
#include "console/dialog.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"

namespace vok {

namespace {

constexpr RoutineId kTypeselect{"typeselect1", "1.0 ", "12-12-2026"};

constexpr int kNameDots = 32;  // a menu line's name and dots fill 32 columns

}  // namespace

void typeselect1(int& index, int& id, std::string_view dataname, const FText<25>* nametype, const int* idtype, int imax,
                 int nchar, int ihead, int mode) {
    if (imax < 0) return;  // no table
    const auto name = [&](int i) {
        // nchar is clamped into 0..25, the stored name width: nchar 40 shows 25 characters, and a
        // negative nchar shows an empty name.
        return nametype[i].view().substr(0, static_cast<std::size_t>(std::clamp(nchar, 0, 25)));
    };
    const int u = iocom.lunout;
    int ier = 0;
    ival2ind1(index, id, idtype, 0, imax, ier);
    if (ier != 0) {
        int rejected = id;
        // With imax 0 only the empty entry exists, so min picks position 0.
        index = std::min(1, imax);  // the first type after the empty one
        id = idtype[index];
        no_such_type_box(kTypeselect, dataname, rejected, index, id, name(index), " ");
    }
    if (mode % 2 != 0) return;

    for (;;) {
        // The items are the type ids; an answer that is none of them is
        // reported in two lines (no box) and the menu comes again.
        Menu m{kTypeselect};
        m.head = ihead == 1 ? MenuHead::sub : MenuHead::none;
        m.body_at_level2 = m.tail_at_level2 = true;
        m.unknown = Unknown::pass;
        // sel is a copy, so the status block shows the type that was selected when this menu pass
        // began.
        const int sel = index;
        m.block([&] { typestatus1("SELECTED", dataname, name(sel), idtype[sel], sel, imax, u, 2); });
        m.text("SELECT DATA TYPE:").text("Name" + std::string(21, ' ') + "ID=command");
        for (int i = 1; i <= imax; ++i)  // a long name keeps one dot
            m.item(idtype[i], textlen_view(name(i)), "", kNameDots + 3).code_field(3);
        m.text(kRule43);
        m.item(99, "EXIT ", "", 35);
        const int ans = m.ask();
        if (ans == 99) return;
        int found = 0;
        // An unknown answer leaves index and id unchanged before the menu comes again.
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

void no_such_type_box(const RoutineId& who, std::string_view dataname, int id, int index, int reset_id,
                      std::string_view name, std::string_view indent) {
    const std::string ind(indent);
    error_box(who, {std::string(dataname) + " data id = " + fmt_i(id, 4), "NO SUCH DATA TYPE AVALAIBLE",
                    "==> RESETTING TO:", ind + "index = " + fmt_i(index, 4), ind + "id    = " + fmt_i(reset_id, 4),
                    ind + "name  = " + std::string(name)});
}

void ival2ind1(int& index, int ival, const int* iarray, int imin, int imax, int& ier) {
    for (int i = imin; i <= imax; ++i) {
        // iarray[0] stands for position imin, and the loop returns the lowest matching position.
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
    // Every index is checked before anything moves, so a false result leaves tab untouched.
    for (int i = 0; i < nused; ++i)
        if (ind[i] < 1 || ind[i] > n) return false;
    for (int j = 0; j < mused; ++j) {
        // Line j+1 of column c sits at j + (c-1)*m; for example, with m 10 and ind[0] 3, tab[j+20]
        // goes to wtab[0].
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
