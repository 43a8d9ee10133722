// Column data-file reader: the one way column text files enter the program.
//
// A column data file holds some header lines (among them a title line and a
// column-name line), then one data record per line:
//
//   line 1   'Title of the data set'
//   line 2   'header1'   'header2'   'header3'
//   line 3   65.3   5   6.3
//
// Values are in free format (src/console/fmt.hpp): blanks, TABs or a comma
// separate them; numbers are integers, decimals or E/D exponent forms; texts
// stand between apostrophes (a bare text ends at its first separator).  Every
// read takes its values from one line: a data line holding fewer values than
// the highest file column needed, an empty field, a repeat count, a "/",
// NaN or Inf is an unreadable record.  Blank data lines are skipped with a
// notice.  At most 99 file columns can be read.
//
// Modes (argument inter) of readreal6, sfheader1 and scol2var2: 4 and 5 set
// the defaults (4 also shows the dialogs); 2 and 3 start from the set-up
// stored in readrealsetup by the last reading; 0 and 1 from the caller's
// values; even modes show the dialogs, odd modes are silent.
#pragma once

#include <string>
#include <string_view>

#include "console/arr.hpp"
#include "console/ftext.hpp"

namespace vok {

inline constexpr int kMaxFileCol = 99;      // file columns that can be read
inline constexpr int kMaxHeaderLine = 999;  // lines to show or to skip (shown in 3 characters)

// Names of variables and of the caller's array columns (10 characters at every caller).
using ColName = FText<10>;
// Names of file columns and stored variable names (11 characters).
using FileColName = FText<11>;

// The reader's settings, kept for the whole run: the header set-up and the
// variable-to-column correspondence of the last reading.  Zero and blank
// until the first reading sets them.
struct Readrealsetup {
    int nlindisp = 0;                          // file lines the header display shows
    int iskip = 0;                             // header lines without data
    int ititle = 0;                            // line of the title, 0 = none
    int iheader = 0;                           // line of the column names, 0 = none
    Arr1<int, kMaxFileCol> jcola{};            // array column of each variable
    Arr1<int, kMaxFileCol> jfcola{};           // file column of each variable
    int nvarread = 0;                          // variables to read
    int nfcolmax = 0;                          // highest file column needed, <= 99
    Arr1<float, kMaxFileCol> rr{};             // values of the record being read, by file column
    Arr1<FileColName, kMaxFileCol> namvara{};  // variable names
    Arr1<FileColName, kMaxFileCol> namfcol{};  // names of file columns 1 to nfcolmax
};
extern Readrealsetup readrealsetup;

// Reads a column data file into the caller's real array.
//   ier       out: 0 data read (and in modes 4, 5); 1 the user gave up, or the file could not be opened
//   title     out: the title from the title line, or "Untitled"; its size is the text's length
//   filename  in/out: the file to open (the default under a command file); the file opened
//   prompt    the words of the file-opening dialog
//   iunit     the unit the file is opened on
//   nlindisp, iskip, ititle, iheader  in/out: the header set-up (see sfheader1)
//   jcol, jfcol, namvar  in/out: array column, file column and name of each variable (maxvar entries)
//   nvar      in/out: the number of variables to read
//   rdat      out: column-major array of maxlin lines and maxcol columns, rdat(1,1) first;
//             record i goes to line i, variable v to column jcol(v)
//   namrcol   out: name of each of the maxcol array columns
//   nlin      out: number of records read
//   ncol      out: the highest array column that received a variable
//   imodcor   editing level of the correspondence dialog (see scol2var2)
//   inter     mode
// A failed or abandoned reading leaves title, rdat, namrcol, nlin and ncol as
// they were; the header set-up and the correspondence keep the user's changes.
// After a failure the user may try again on the same file, take another, or
// give up.  Requires maxcol >= 1.
void readreal6(int& ier, std::string& title, std::string& filename, std::string_view prompt, int iunit, int& nlindisp,
               int& iskip, int& ititle, int& iheader, int* jcol, int* jfcol, ColName* namvar, int& nvar, int maxvar,
               float* rdat, ColName* namrcol, int& nlin, int& ncol, int maxlin, int maxcol, int imodcor, int inter);

// Header set-up dialog: lines to show (0 to 999), lines to skip before the
// data (0 to 999), line of the title and line of the column names (0 = none,
// at most iskip).  Values out of their intervals are reset with a warning;
// lowering iskip resets a title or name line beyond it to 0.  While the
// dialog runs, the first nlindisp lines of the file open on iunit are shown
// with their roles.  ier: 1 when the last display failed (the file has fewer
// lines than those to skip, or a line could not be read), else 0.  The
// values are returned and stored in readrealsetup; the file is left rewound.
void sfheader1(int& ier, int& nlindisp, int& iskip, int& ititle, int& iheader, std::string_view filename, int iunit,
               int inter);

// Shows the first nlindisp lines of the file open on iunit, each with its role
// (header to skip, title, column names, data), and rewinds the file.  The
// file ending within those lines is an error (ier 1) only when it holds fewer
// than iskip lines; a line that cannot be read is one.
void showfhead1(int& ier, std::string_view filename, int iunit, int nlindisp, int iskip, int ititle, int iheader);

// Reads the title from line ititle of the file open on iunit (its first
// free-format value; a longer title is cut to title.size()), rewinds the
// file and, in even modes, reports it.  ier: 0 read (a title line without a
// value gives "Untitled" with a warning); 1 the title line could not be read;
// 2 a line before it could not be read.  ititle below 1: "Untitled" with a
// warning, the file untouched.
void getftitle1(int& ier, std::string& title, std::string_view filename, int iunit, int ititle, int mode);

// Reads the names of file columns 1 to n (n is cut to maxfcol) from line
// iheader of the file open on iunit: the first n free-format values of that
// line, each cut to 11 characters.  Names the line lacks keep their default
// "File.col." and the number, with a warning.  ier as getftitle1; iheader
// below 1 gives the defaults with a warning.  Mode 0 lists the names.
void getfnamcol(int& ier, FileColName* namfcol, int maxfcol, int n, std::string_view filename, int iunit, int iheader,
                int mode);

// Variable-to-column correspondence dialog.  For each of the nvar variables
// it fixes the file column (1 to 99) and the array column (1 to maxcol);
// columns out of range are reset with a warning.  Editing level imodcor:
// 1 the file columns may change, 2 also the array columns, 3 also the names,
// 4 also the number of variables (item 200); other values nothing.  At most
// min(maxvar, 98) variables, so the answer 99 always leaves.  namrcol gets
// the names of all maxcol array columns (the file column names of the
// variables stored there, "Nodata." and the number elsewhere), ncol the
// highest array column used.  ier 1 when the title (even modes) or the
// column names of the open file could not be read.  The correspondence is
// stored in readrealsetup on leaving.
void scol2var2(int& ier, int* jcol, int* jfcol, ColName* namvar, int& nvar, int maxvar, ColName* namrcol, int& ncol,
               int maxcol, std::string_view filename, int iunit, int imodcor, int inter);

// Reads the data records of the file open on iunit into rdat (maxlin lines,
// maxcol columns, column-major) as readrealsetup says: iskip header lines,
// then one record per line, file column jfcola(v) of each record into array
// column jcola(v).  ier: 0 read; 2 read after lowering an array column above
// maxcol; 1 a header line or a record could not be read (the file is then
// left open and rewound, and rdat and nlin are not touched).  On success the
// file is closed.  Odd modes give a short report, even modes a full one.
void getfreal(int& ier, int& nlin, int& ncol, float* rdat, int maxlin, int maxcol, std::string_view filename, int iunit,
              int mode);

}  // namespace vok
