// Variable-to-column correspondence: which file column each variable is read
// from and which array column it is stored in.
#include <algorithm>
#include <string>

#include "colfile/colfile.hpp"
#include "colfile/common.hpp"
#include "console/check.hpp"
#include "console/dialog.hpp"
#include "console/menu.hpp"

namespace vok {

using colfile::boxline;
using colfile::file_line;
using colfile::numbered;
using colfile::pair;

namespace {

// Identifies this routine in the heads of its menus and warning and error boxes.
constexpr RoutineId kScol2var{"scol2var   ", " 3.2", "15-01-2008"};

// The answer 99 leaves the dialog, so no variable may carry that number.
constexpr int kMaxVar = kMaxFileCol - 1;

// A name in 10 characters: blank-padded on the right or cut.
std::string name10(std::string_view s) {
    // Table cells use it so every row lines up under the ten-character headers of the
    // correspondence and array tables.
    return pad(s, 10);
}

// Array column names: "Nodata." and the number, then the name of the file
// column of each variable stored there (the later variable wins).
void name_array_columns(View1<ColName> namrcol, View1<int> jcol, View1<int> jfcol, int nvar, int maxcol) {
    const Readrealsetup& b = readrealsetup;
    // Every column gets its default first, so a column that no variable uses still has a name in
    // the array table.
    for (int j = 1; j <= maxcol; ++j) namrcol(j) = numbered("Nodata.", j);
    // Variables are taken in order, so a later one sharing a column overwrites: variables 2 and 5
    // both stored in column 3 leave column 3 named after the file column of variable 5. jcol must
    // already lie in 1..maxcol and every name up to the highest file column must be set.
    for (int i = 1; i <= nvar; ++i) namrcol(jcol(i)) = b.namfcol(jfcol(i)).view();
}

// File column of variable i: 1 to 99, else reset to 1 with a warning.
void check_file_column(int i, int& jf) {
    if (jf >= 1 && jf <= kMaxFileCol) return;
    // The bound shown is the side that was passed: jf = 0 shows the minimum 1, jf above
    // kMaxFileCol shows the maximum.
    const Ln bound =
        jf > kMaxFileCol ? pair("max file col nb to read =", kMaxFileCol) : pair("min file col nb to read =", 1);
    // Built before the reset so the box shows the value as read.
    const Ln read = pair("    file col nb to read =", jf);
    // Both sides reset to 1, even a value above the maximum.
    jf = 1;
    warning_box(kScol2var, {boxline(pair("            variable nb =", i)), boxline(read), boxline(bound),
                            boxline(pair("====> RESET file col nb =", jf))});
}

// Array column of variable i: 1 to maxcol, else pulled to the nearer bound with a warning.
void check_array_column(int i, int& jc, int maxcol) {
    // The box shows jc as read, so it is written before the correction below.
    if (jc >= 1 && jc <= maxcol) return;
    warning_box(kScol2var,
                {boxline(pair("               variable nb =", i)), boxline(pair("    array col nb to store  =", jc)),
                 boxline(jc > maxcol ? pair("max array col nb available =", maxcol)
                                     : pair("min array col nb available =", 1))});
    // jc = 0 becomes 1; with maxcol = 4, jc = 7 becomes 4.
    jc = jc > maxcol ? maxcol : 1;
}

// Variable i is read from file column i and stored in array column i, each capped at its maximum:
// with maxcol = 4, variable 6 gets file column 6 and array column 4.
void set_defaults(View1<int> jcol, View1<int> jfcol, View1<ColName> namvar, int i, int maxcol) {
    jfcol(i) = std::min(i, kMaxFileCol);
    jcol(i) = std::min(i, maxcol);
    namvar(i) = numbered("Variable.", i);
}

// The counts shown in the status part of the menu; nfcolmax is the highest file column in use and
// ncol the highest array column.
struct Show {
    int limit, nvar, maxcol, ncol, nfcolmax, ilist, imodcor;
};

// The correspondence menu: the status, the table (its rows are items when
// the editing level allows changes) and the commands; an answer that no item
// takes shows it again.
Menu show(const Show& s, View1<int> jcol, View1<int> jfcol, View1<ColName> namvar, View1<ColName> namrcol,
          std::string_view filename, std::string_view title) {
    const Readrealsetup& b = readrealsetup;
    // Only levels 1 to 4 turn rows into items; any other level shows a read-only table.
    const bool editable = s.imodcor >= 1 && s.imodcor <= 4;
    Menu m{kScol2var};
    m.unknown = Unknown::silent;
    const auto say = [&m](std::string_view t) { m.text(t); };
    // Shadows colfile::pair inside this function: menu text takes a plain string with the number
    // right-aligned in 3 characters.
    const auto pair = [](std::string_view label, int n) { return std::string(label) + " " + fmt_i(n, 3); };
    say("        PROGRAM            <-->  INPUT FILE");
    say(kRule43);
    say("VARIABLE <--> ARRAY COLUMN <--> FILE COLUMN");
    say("RECORD   <--> ARRAY LINE   <--> FILE LINE");
    say(" CAN ALTER THE COLUMN CORRESPONDANCE ONLY ");
    say(kRule43);
    say("    Input file status");
    say("Input file name: " + std::string(textlen_view(filename)));
    say("Title: " + std::string(textlen_view(title)));
    say("    Number of variable status");
    say(pair("Could read up to     :", s.limit));
    say(pair("Planning to read     :", s.nvar));
    say("    Number of array columns status");
    say(pair("Can use up to        :", s.maxcol));
    say(pair("Planning to use up to:", s.ncol));
    say("    Number of input file columns status");
    say(pair("Can read up to       :", kMaxFileCol));
    say(pair("Planning to read     :", s.nfcolmax));
    say("    Listing type");
    say(pair("ilist                :", s.ilist));
    if (s.ilist == 1) {
        say("|-----------------------------------------|");
        say("|               ARRAY STATUS              |");
        say("|-----------------------------------------|");
        say("|  ARRAY col  |                           |");
        say("|-------------|---------------------------|");
        say("|nb|   name   |                           |");
        say("|--|----------|---------------------------|");
        // All maxcol columns are listed, so unused ones appear with their "Nodata." name.
        for (int j = 1; j <= s.maxcol; ++j) say("|" + fmt_i(j, 2) + "|" + name10(namrcol(j).view()) + "|");
    }
    say("|-----------------------------------------|");
    say("|          CORRESPONDANCE STATUS          |");
    say("|-----------------------------------------|");
    say("|   VARIABLE  |  ARRAY col  |  FILE col   |");
    say("|-------------|-------------|-------------|");
    say("|nb|   name   |nb|   name   |nb|   name   |");
    say("|--|----------|--|----------|--|----------|");
    for (int i = 1; i <= s.nvar; ++i) {
        // The lookups rely on the column checks of the current pass having brought jcol and jfcol
        // into range.
        std::string row = "|" + fmt_i(i, 2) + "|" + name10(namvar(i).view()) + "|" + fmt_i(jcol(i), 2) + "|" +
                          name10(namrcol(jcol(i)).view()) + "|" + fmt_i(jfcol(i), 2) + "|" +
                          name10(b.namfcol(jfcol(i)).view()) + "|";
        // Each row is item i, so answering a variable's number opens modify for that variable.
        if (editable)
            m.item(i, row).code_field(2).no_dots();
        else
            say(row);
    }
    if (editable) {
        say("------------------------------------------- |");
        say("Command to modify correspondance <----------+");
    } else {
        say(kRule43);
    }
    // Offered only at level 4, which is also the only level at which the dialog acts on answer
    // 200.
    if (s.imodcor == 4) m.item(200, "Change nb of variables to read", "", 36);
    m.item(300, "Change listing type ", "", 36);
    m.item(99, "SET UP IS OK, EXIT AND PROCEED ", "", 36);
    return m;
}

// Shows variable k and asks the changes the editing level allows.
void modify(int k, View1<int> jcol, View1<int> jfcol, View1<ColName> namvar, View1<ColName> namrcol, int maxcol,
            int imodcor) {
    const Readrealsetup& b = readrealsetup;
    say("Modifying correspondance");
    say(Ln().a("Variable name  =").a(namvar(k).view()));
    say(pair("Array col nb   =", jcol(k)));
    say(Ln().a("Array col name =").a(namrcol(jcol(k)).view()));
    say(pair("File col nb    =", jfcol(k)));
    say(Ln().a("File col name  =").a(b.namfcol(jfcol(k)).view()));
    // Level 3 and up may rename.
    if (imodcor >= 3) {
        namvar(k) = ask_text("New variable name", namvar(k).str());
    }
    // Level 2 and up may move the array column; the file column below can be changed at any
    // editable level. The asked bounds keep both values in range, so the next pass raises no
    // warning for them.
    if (imodcor >= 2) jcol(k) = ask_int("New array column nb", jcol(k), 1, maxcol);
    jfcol(k) = ask_int("New file column nb", jfcol(k), 1, kMaxFileCol);
}

}  // namespace

// inter picks the source of the correspondence (0-1 the caller's arrays, 2-3 the stored set-up,
// 4-5 defaults); even values also read the title and run the menu. ier becomes 1 when the title or
// column headers could not be read, and on return the set-up holds the correspondence.
void scol2var2(int& ier, int* jcol_p, int* jfcol_p, ColName* namvar_p, int& nvar, int maxvar, ColName* namrcol_p,
               int& ncol, int maxcol, std::string_view filename, int iunit, int imodcor, int inter) {
    Readrealsetup& b = readrealsetup;
    // The loops index these from 1 up to the given sizes.
    View1<int> jcol{jcol_p, maxvar};
    View1<int> jfcol{jfcol_p, maxvar};
    View1<ColName> namvar{namvar_p, maxvar};
    View1<ColName> namrcol{namrcol_p, maxcol};
    // Caps the variable count: a negative maxvar gives 0, one above kMaxVar gives kMaxVar.
    const int limit = std::clamp(maxvar, 0, kMaxVar);
    ier = 0;
    int ilist = 0;
    int st = 0;

    // 1. Entry: whose correspondence.
    if (inter == 0 || inter == 1) {
        // The message line is built first so it shows the count asked; nvar = -2 becomes 0.
        if (nvar > limit || nvar < 0) {
            const Ln tried = pair("Trying to set nvar =", nvar).a("variables");
            nvar = std::clamp(nvar, 0, limit);
            warning_box(kScol2var, {boxline(tried), boxline(pair("Max nb of variables =", limit)),
                                    boxline(pair("===> RESET nvar =", nvar))});
        }
    } else if (inter == 2 || inter == 3) {
        // The stored count is clamped and written back before the copy, so the copy never runs
        // past limit entries.
        if (b.nvarread > limit || b.nvarread < 0) {
            const Ln set = pair("Currently set nvar =", b.nvarread).a("variables");
            b.nvarread = std::clamp(b.nvarread, 0, limit);
            error_box(kScol2var, {boxline(set), boxline(pair("Max nb of variables =", limit)),
                                  boxline(pair("===> RESET nvar =", b.nvarread))});
        }
        nvar = b.nvarread;
        for (int i = 1; i <= nvar; ++i) {
            jcol(i) = b.jcola(i);
            jfcol(i) = b.jfcola(i);
            namvar(i) = b.namvara(i).view();
        }
    } else if (inter == 4 || inter == 5) {
        submenuhead(kScol2var);
        say("INITIALIZING VARIABLES<->COLUMNS");
        nvar = 0;
        // Every entry up to maxvar is reset, not only the nvar in use.
        for (int i = 1; i <= maxvar; ++i) set_defaults(jcol, jfcol, namvar, i, maxcol);
        b.nvarread = 0;
        // The stored tables are reset over all kMaxFileCol entries, whatever maxvar is.
        for (int i = 1; i <= kMaxFileCol; ++i) {
            b.jfcola(i) = i;
            b.jcola(i) = std::min(i, maxcol);
            b.namvara(i) = numbered("Variable.", i);
        }
        ncol = 0;
        for (int j = 1; j <= maxcol; ++j) namrcol(j) = numbered("Nodata.", j);
    } else {
        // The reported value still runs through the parity test below: -1 % 2 is -1, so -1 takes
        // the odd path and -2 the even one.
        cinvin(inter, 0, 5, kScol2var.name, "inter", st);
        nvar = std::clamp(nvar, 0, limit);  // the tables hold no more
    }
    const bool even = inter % 2 == 0;

    // 2. File and title.
    const bool open = unit_is_open(iunit);
    // Kept when the file is not open; getftitle1 pads its own default to this length.
    std::string title = pad("Untitled", 50);
    if (even) {
        if (open) {
            getftitle1(st, title, filename, iunit, b.ititle, 1);
            // A title failure is recorded but the dialog goes on.
            if (st != 0) ier = 1;
        } else if (inter == 4) {
            submenuhead(kScol2var);
            say("Input file not yet open");
            say(Ln().a("===> initializing title =").a(textlen_view(title)));
        } else {
            warning_box(kScol2var, {"Input file is not opened", "===> cannot read title",
                                    "setting title = " + std::string(textlen_view(title))});
        }
    }

    // 3. Dialog passes.
    while (true) {
        {
            // The inner braces limit it to the two checking loops.
            PauseOnce once;  // one pause for all the column warnings of a pass
            // Recomputed every pass after correction; it is the number of column names asked from
            // the file below.
            b.nfcolmax = 0;
            for (int i = 1; i <= nvar; ++i) {
                check_file_column(i, jfcol(i));
                b.nfcolmax = std::max(b.nfcolmax, jfcol(i));
            }
            // jcol {2, 5, 3} gives ncol = 5.
            ncol = 0;
            for (int i = 1; i <= nvar; ++i) {
                check_array_column(i, jcol(i), maxcol);
                ncol = std::max(ncol, jcol(i));
            }
        }

        bool defaults = true;
        if (open) {
            getfnamcol(st, b.namfcol.ptr(), kMaxFileCol, b.nfcolmax, filename, iunit, b.iheader, 0);
            // Defaults are used unless the headers were read.
            defaults = st != 0;
            if (defaults) {
                ier = 1;
                error_box(kScol2var, {"COULD NOT READ COLUMN HEADERS", file_line("IN FILE:", filename, ""),
                                      "===> setting default header"});
            }
        } else if (inter == 4 || inter == 5) {
            submenuhead(kScol2var);
            say("Input file not yet open");
            say("===> initializing header");
        } else {
            warning_box(kScol2var,
                        {"Input file is not opened", "===> cannot read header", "===> setting default header"});
        }
        // Fills names up to nfcolmax, so the lookups in the table and in name_array_columns always
        // find a name.
        if (defaults)
            for (int i = 1; i <= b.nfcolmax; ++i) b.namfcol(i) = numbered("File.col.", i);

        // Renamed every pass so the menu reflects the edits of the last pass.
        name_array_columns(namrcol, jcol, jfcol, nvar, maxcol);
        // Odd modes make one pass: check, name and store, without the menu.
        if (!even) break;

        const int ans =
            show({limit, nvar, maxcol, ncol, b.nfcolmax, ilist, imodcor}, jcol, jfcol, namvar, namrcol, filename, title)
                .ask();
        // Growing the count gives defaults to the new entries only: 3 to 5 resets entries 4 and 5.
        // Shrinking leaves the dropped entries as they were.
        if (ans == 200 && imodcor == 4) {
            const int old = nvar;
            nvar = ask_int("total nb of variables to store", nvar, 0, limit);
            for (int i = old + 1; i <= nvar; ++i) set_defaults(jcol, jfcol, namvar, i, maxcol);
        } else if (ans >= 1 && ans <= nvar && imodcor >= 1 && imodcor <= 4) {
            modify(ans, jcol, jfcol, namvar, namrcol, maxcol, imodcor);
        } else if (ans == 300) {
            ilist = ask_int("Show array status ? (0/1)", ilist, 0, 1);
        } else if (ans == 99) {
            // Any other answer simply runs another pass, with the checks again.
            break;
        }
    }

    // 4. Leaving: store the correspondence.
    b.nvarread = nvar;
    // Runs in every mode, so the stored correspondence is always the checked one.
    for (int i = 1; i <= nvar; ++i) {
        b.jcola(i) = jcol(i);
        b.jfcola(i) = jfcol(i);
        b.namvara(i) = namvar(i).view();
    }
}

}  // namespace vok
