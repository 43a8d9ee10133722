// The fault-slip data set: one set at a time, held in two shared blocks.
//
// fsblk1 holds the numbers (data columns, fault frames, variable tables,
// counts, type table, flags), fsblk2 the texts.  Every command that reads,
// generates, changes, writes, analyses or draws fault data works on these two
// blocks directly; there is no other copy of the set.
//
// Variables and columns.  The current data type (set by fstype only) defines
// nvarfs variables 1..nvarfs.  Variable v has the name varfsnam(v), the kind
// ivafstype(v) (1 real in rfs, 2 integer in ifs, 3 character in cfs) and the
// array column jfsacol(v) within the array of its kind; the value of variable
// v for datum i is rfs(i, jfsacol(v)), ifs(i, jfsacol(v)) or cfs(i, jfsacol(v)).
// The role members (ivazi, ivdip, ivrak, ividfs, ivccfs, ivazst, ivdipst,
// ivrkrg, ivlabfs) hold variable indices: the strike of the active plane of
// datum i is rfs(i, jfsacol(ivazi(iplanfs))).  Role members that the current
// type does not name keep what an earlier type left there: read them only as
// nmultfs, nccfs, nccolfs and the flags allow.
//
// Every type lays out its real variables first (real columns 1..nrcolfs in
// order), then the id (integer column 1), then the label of the two-plane
// types (character column 1); the one exception is type 200 (made only by
// extending type 150), whose id stays variable 6 while the rotated angles are
// variables 7..9 in real columns 6..8.  So the first nrcolfs entries of the
// variable tables are the real variables a column-file reader fills.
//
// Work columns.  No type uses real columns 10..13 or integer columns 2 and 3:
// a command may use them as scratch space; nothing in them outlives it.
//
// Units.  Strikes, dips, rakes, the rake-range half width, bedding strike and
// dip and the rotated angles are radians.  Coordinates are kept as given:
// x, y as longitude and latitude in degrees, z as depth in kilometres.
#pragma once

#include <array>
#include <string>

#include "console/arr.hpp"
#include "console/dataout.hpp"
#include "console/ftext.hpp"

namespace vok {

constexpr int kMaxFs = 800;      // data
constexpr int kMaxPlanFs = 2;    // planes per datum
constexpr int kMaxVarFs = 11;    // variables
constexpr int kMaxRColFs = 13;   // real columns (10..13 are work columns)
constexpr int kMaxIColFs = 3;    // integer columns (2 and 3 are work columns)
constexpr int kMaxCColFs = 1;    // character columns
constexpr int kMaxTypFs = 11;    // highest index of the type tables (index 11 is never filled)
constexpr int kMaxFmtFs = 20;    // format names
constexpr int kLenFsLabel = 21;  // label of a datum

// Numbers of the fault-slip data set.  Default values are the zeroed start-up
// storage; fstype(id, 5) then fills the type table and lays out type 0.
struct Fsblk1 {
    Arr2<float, kMaxFs, kMaxRColFs> rfs{};         // real data columns; row = datum
    Arr4<float, 3, 3, kMaxFs, kMaxPlanFs> egfs{};  // fault frame of each datum and plane
    Arr1<int, kMaxPlanFs> ivazi{};                 // variable of the strike of plane 1, 2
    Arr1<int, kMaxPlanFs> ivdip{};                 // variable of the dip of plane 1, 2
    Arr1<int, kMaxPlanFs> ivrak{};                 // variable of the rake of plane 1, 2 (none without slip)
    int ividfs = 0;                                // variable of the datum id
    Arr1<int, 3> ivccfs{};                         // variables of x, y, z (entries 1..nccfs valid)
    int ivazst = 0;                                // variable of the bedding strike
    int ivdipst = 0;                               // variable of the bedding dip
    int ivrkrg = 0;                                // variable of the rake range (half width)
    int ivlabfs = 0;                               // variable of the label
    Arr1<int, 8> isymbfs{};                        // plot symbol codes (set by the symbol settings)
    int nmultfs = 0;                               // planes per datum: 0, 1 or 2
    int iplanfs = 0;                               // active plane, 1..nmultfs (0 with type 0)
    int nccfs = 0;                                 // coordinate variables: 0, 1 or 3
    int nrfscolnam = 0;                            // real column names found by the last column-file read
    int nifscolnam = 0;                            // integer column names (stays 0)
    int ncfscolnam = 0;                            // character column names (stays 0)
    int nfs = 0;                                   // data held, 0..kMaxFs
    int nvarfs = 0;                                // variables of the current type, 0..kMaxVarFs
    int nrcolfs = 0;                               // real variables of the current type
    int nicolfs = 0;                               // integer variables (0 or 1)
    int nccolfs = 0;                               // character variables (0 or 1)
    int ntypfs = 0;                                // highest index of the type table (10 once filled)
    int itypfs = 0;                                // index of the current type, 0..ntypfs
    Arr1<int, kMaxTypFs + 1, 0> idtypfs{};         // type id of each table index
    int nfmtfs = 0;                                // entries in use in fmtfsnam
    Arr2<int, kMaxFs, kMaxIColFs> ifs{};           // integer data columns: 1 the datum id
    Arr1<int, kMaxVarFs> jfsacol{};                // array column of each variable
    Arr1<int, kMaxVarFs> jfsfcol{};                // file column of each variable in a column file
    Arr1<int, kMaxVarFs> ivafstype{};              // kind of each variable: 1 real, 2 integer, 3 character
    int ifmtfs = 0;                                // input format chosen in the reading menu
    int ifmtfsw = 0;                               // output format chosen in the writing menu
    Arr1<bool, 4> lfsflag{};                       // data carry: 1 slip, 2 planes, 3 bedding, 4 rake range
};
extern Fsblk1 fsblk1;

// Texts of the fault-slip data set.
struct Fsblk2 {
    FText<80> titlefs;  // title; "none" after a type change
    // Name of the file the data came from; "none" after a type change.  Kept
    // whole (a path is never cut); status blocks and listings cut what they show.
    std::string filefs;
    Arr1<FText<25>, kMaxPlanFs> fsfsnam{};               // name of each plane set
    Arr2<FText<kLenFsLabel>, kMaxFs, kMaxCColFs> cfs{};  // character data column: label of each datum
    Arr1<FText<25>, kMaxTypFs + 1, 0> typfsnam{};        // type name of each table index
    Arr1<FText<30>, kMaxFmtFs> fmtfsnam{};               // formats of the reading or writing menu that ran last
    Arr1<FText<10>, kMaxVarFs> varfsnam{};               // name of each variable
    Arr1<FText<10>, kMaxRColFs> rfscolnam{};             // name of each real array column
    Arr1<FText<10>, kMaxIColFs> ifscolnam{};             // name of each integer array column
    Arr1<FText<10>, kMaxCColFs> cfscolnam{};             // name of the character array column
};
extern Fsblk2 fsblk2;

// Array column of variable iv of the current type: jfsacol(iv) when iv is a
// laid-out variable (1..nvarfs) of the given kind (1 real, 2 integer,
// 3 character) and the column lies inside the array of that kind (rfs, ifs,
// cfs); 0 otherwise, so that a stale or missing variable index is never used
// to address the data.
int fs_col(int iv, int kind);

// Settings of the synthetic generation (main menu 120), kept for the run.
inline constexpr int kNgenFs = 3;                           // generable types
inline constexpr int kGenIdsFs[kNgenFs] = {100, 300, 400};  // their ids, in menu order
struct Fsgenblk {
    int igen1 = 1;                       // first datum filled
    int igen2 = 100;                     // last datum filled: the number of data
    std::array<int, kNgenFs> idxtype{};  // table indices of kGenIdsFs
    int idgen = kGenIdsFs[0];            // type to generate
    int idxgen = 0;                      // its table index
};
extern Fsgenblk fsgenblk;

// The output file of the fault writing command (main menu 101): closed at
// start-up, kept open between writes of one run of the command.
struct Fsoutblk {
    Fsoutblk();  // (src/faults/fswrite.cpp: the command's name, unit and default file name)
    DataOutput out;
};
extern Fsoutblk fsoutblk;

// Every block of the fault library to its start-up value (an open output
// file is closed first), then the start-up of its handlers without a word.
void faults_reset();

}  // namespace vok
