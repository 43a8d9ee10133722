/*
 * Prints the status report of a data set and the current data type on an output unit. datastatus4
 * gathers its arguments into a Report, and report() prints the status block and, depending on
 * ilist, the variable table and the three array column tables. In even modes display_menu lets the
 * user change ilist, and the loop prints the report again. The final ilist is kept in
 * dstatblk.ilist, which modes 2 and 3 read back and modes 0 and 1 fall back on. typestatus_lines
 * builds the type lines by level, and typestatus1 prints them.
 */
#include "console/datastatus.hpp"

#include <string>

#include "console/blocks.hpp"
#include "console/boxes.hpp"
#include "console/dialog.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"

namespace vok {

namespace {

constexpr RoutineId kDatastatus{"datastatus ", "1.0 ", "12-12-2026"};
constexpr RoutineId kTypestatus{"typestatus1", "1.0 ", "12-12-2026"};

const std::string kBox = "|-----------------------------------------|";

// The arguments of datastatus4 in one value, so each helper takes a single parameter; namcol and
// maxcol are indexed by kind minus 1: 0 real, 1 integer, 2 character.
struct Report {
    std::string_view dataname, typname, filename, title;
    int type_id, ndata, maxdata;
    const FText<10>* namvar;
    int nvar, maxvar;
    const int* jtype;
    const int* jcol;
    const FText<10>* namcol[3];
    int maxcol[3];
};

// Name of column c of the array of kind k (1..3); "?" outside the array.
std::string_view column_name(const Report& r, int k, int c) {
    // The kind k must already be 1..3, which variables_table checks and array_table gets from its
    // loop; a null name array also gives "?". For example, c = 0, or c = 12 with maxcol 10, shows
    // "?".
    if (c < 1 || c > r.maxcol[k - 1] || !r.namcol[k - 1]) return "?";
    return r.namcol[k - 1][c - 1].view();
}

void block(const Report& r, int u) {
    put(u, Ln().a(kRule43));
    put(u, Ln().a(std::string(textlen_view(r.dataname)) + " DATA STATUS"));
    put(u, Ln().a(kRule43));
    put(u, Ln().a("type name      :").a(textlen_view(r.typname)));
    put(u, Ln().a("type index     :").i(r.type_id, 5));
    put(u, Ln().a("nb of variables:").i(r.nvar, 5));
    put(u, Ln().a("nb of data     :").i(r.ndata, 5));
    put(u, Ln().a("max nb of data :").i(r.maxdata, 5));
    put(u, Ln().a("input file name:").a(textlen_view(r.filename)));
    put(u, Ln().a("title          :").a(textlen_view(r.title)));
}

void variables_table(const Report& r, int u) {
    put(u, Ln().a(kBox));
    put(u, Ln().a("|              DATA <-> ARRAY LINE        |"));
    put(u, Ln().a(kBox));
    put(u, Ln().a("|Number of data = nb of lines = " + fmt_i(r.ndata, 9) + " |"));
    put(u, Ln().a(kBox));
    put(u, Ln().a("|          VARIABLE <-> ARRAY NB + COLUMN |"));
    put(u, Ln().a("|--------------------|--------------------|"));
    put(u, Ln().a("|nb|      name       |n|co|    name       |"));
    put(u, Ln().a("|--|-----------------|-|--|---------------|"));
    // At most maxvar variables are listed, even when nvar is larger. A variable whose kind is
    // outside 1..3 is skipped, so the numbers in the first column can have gaps.
    const int n = r.nvar < r.maxvar ? r.nvar : r.maxvar;
    for (int v = 1; v <= n; ++v) {
        int k = r.jtype[v - 1];
        if (k < 1 || k > 3) continue;
        int c = r.jcol[v - 1];
        put(u, Ln().a("|" + fmt_i(v, 2) + "|" + fmt_a(r.namvar[v - 1].view(), 17) + "|" + fmt_i(k, 1) + "|" +
                      fmt_i(c, 2) + "|" + fmt_a(column_name(r, k, c), 15) + "|"));
    }
}

void array_table(const Report& r, int k, int u) {
    put(u, Ln().a(kBox));
    put(u, Ln().a("|              ARRAY " + fmt_i(k, 1) + " COLUMNS            |"));
    put(u, Ln().a(kBox));
    put(u, Ln().a("|co|      name       |co|      name       |"));
    put(u, Ln().a("|--|-----------------|--|-----------------|"));
    const int n = r.maxcol[k - 1];
    // Two columns per row, c and c + 1. With n = 5 the rows hold (1,2), (3,4) and then 5 alone,
    // because c < n fails for c = 5.
    for (int c = 1; c <= n; c += 2) {
        std::string s = "|" + fmt_i(c, 2) + "|" + fmt_a(column_name(r, k, c), 17) + "|";
        if (c < n) s += fmt_i(c + 1, 2) + "|" + fmt_a(column_name(r, k, c + 1), 17) + "|";
        put(u, Ln().a(s));
    }
}

// ilist 0 gives the block alone, 1 adds the variables, 2 adds the arrays, and 3 adds both; any
// other value (possible in modes above 5) gives the block alone.
void report(const Report& r, int ilist, int u) {
    block(r, u);
    if (ilist == 1 || ilist == 3) variables_table(r, u);
    if (ilist == 2 || ilist == 3)
        for (int k = 1; k <= 3; ++k) array_table(r, k, u);
}

// The display set-up menu after a report in an even mode: false to leave,
// true to show the report again (ilist may have changed).
bool display_menu(int& ilist) {
    // Both menus take only their items: the dialog rejects any other answer.
    Menu m{kDatastatus};
    m.head = MenuHead::none;
    m.lo = 99;
    m.hi = 100;
    m.text(kRule43).item(100, "Change display and show again", "", 36).item(99, "EXIT AND PROCEED ", "", 36);
    // Any answer but 100 ends the display without a second report.
    if (m.ask() != 100) return false;
    // The second menu offers the current ilist as its default; its answer, 0..3, becomes the new
    // ilist, and the caller prints the report again.
    Menu d{kDatastatus, "your choice", ilist};
    d.head = MenuHead::none;
    d.tail = false;
    d.lo = 0;
    d.hi = 3;
    d.text(kRule43).text("           DISPLAY SET UP").text("current = " + fmt_i(ilist, 5)).text(kRule43);
    d.text("Format......................Command");
    d.item(0, "Basic", "", 35).item(1, "Basic + Variables list ", "", 35).item(2, "Basic + Array list ", "", 35);
    d.item(3, "Basic + Variables + Array list ", "", 35);
    d.text(kRule43);
    ilist = d.ask();
    return true;
}

}  // namespace

void datastatus4(std::string_view dataname, std::string_view typname, int type_id, std::string_view filename,
                 std::string_view title, int ndata, int maxdata, const FText<10>* namvar, int nvar, int maxvar,
                 const int* jtype, const int* jcol, const FText<10>* namcol1, int, int maxrcol,
                 const FText<10>* namcol2, int, int maxicol, const FText<10>* namcol3, int, int maxccol, int& ilist,
                 int iunit, int mode) {
    const int u = iocom.lunout;
    // Initialisation only: both ilist and the stored value become 0, and no report is printed.
    if (mode == 4 || mode == 5) {
        submenuhead(kDatastatus);
        put(u, Ln().a("INITIALIZING DATA STATUS DISPLAY"));
        put(u, Ln().a("ilist =").i(0, 5));
        menutail();
        ilist = dstatblk.ilist = 0;
        return;
    }
    if (mode == 0 || mode == 1) {
        if (ilist < 0 || ilist > 3) {
            // The warning text is built before ilist is reset, so it shows the wrong value that
            // was given.
            const std::string wrong = Ln().j("Wrong values of ilist").i(ilist, 5).s;
            ilist = dstatblk.ilist;
            warning_box(kDatastatus, {wrong, Ln().j("===> RESET to last value: ilist =").i(ilist, 5).s});
        }
    } else if (mode == 2 || mode == 3) {
        ilist = dstatblk.ilist;
    }
    const Report r{dataname,
                   typname,
                   filename,
                   title,
                   type_id,
                   ndata,
                   maxdata,
                   namvar,
                   nvar,
                   maxvar,
                   jtype,
                   jcol,
                   {namcol1, namcol2, namcol3},
                   {maxrcol, maxicol, maxccol}};
    const bool even = mode % 2 == 0;
    for (;;) {
        // In odd modes a block-only report (ilist 0) gets no menu head, and the line after the
        // report leaves out the tail to match.
        if (even || ilist >= 1) submenuhead(kDatastatus);
        report(r, ilist, iunit);
        if (!even) {
            if (ilist != 0) menutail();
            break;
        }
        if (!display_menu(ilist)) break;
    }
    // Stored for the next call: modes 2 and 3 take it as they are, and modes 0 and 1 use it to
    // replace a value out of range.
    dstatblk.ilist = ilist;
}

std::vector<std::string> typestatus_lines(std::string_view title, std::string_view dataname, std::string_view typname,
                                          int id, int index, int imax, int ilevel) {
    const int lv = ilevel <= 0 ? 2 : ilevel;  // level 0 and below print as level 2
    std::vector<std::string> l;
    // Each line without the leading blank that say() and put() add.
    auto add = [&l](const Ln& ln) { l.push_back(ln.s.substr(1)); };
    // Example: lv = 3 gives a rule, the title line, a rule, then the type name, id, index and
    // maximum index, with no closing rule; lv = 6 gives only the type name, id and index.
    if (lv >= 2 && lv <= 4) l.emplace_back(kRule43);
    if (lv <= 3) {
        l.push_back(std::string(textlen_view(title)) + " " + std::string(textlen_view(dataname)) + " DATA TYPE");
        l.emplace_back(kRule43);
    }
    if (lv <= 7) add(Ln().a("Type name    :").a(textlen_view(typname)));
    if (lv <= 6) {
        add(Ln().a("Type ID      :").i(id, 3));
        add(Ln().a("Type index   :").i(index, 3));
    }
    if (lv <= 5) add(Ln().a("Maximum index:").i(imax, 3));
    if (lv == 2) l.emplace_back(kRule43);
    return l;
}

void typestatus1(std::string_view title, std::string_view dataname, std::string_view typname, int id, int index,
                 int imax, int iunit, int ilevel) {
    // At level 1 the lines have no opening or closing rule (lv is not 2..4, nor 2), so the menu
    // head and tail frame them instead.
    if (ilevel == 1) submenuhead(kTypestatus);
    for (const std::string& line : typestatus_lines(title, dataname, typname, id, index, imax, ilevel))
        put(iunit, Ln().a(line));
    if (ilevel == 1) menutail();
}

}  // namespace vok
