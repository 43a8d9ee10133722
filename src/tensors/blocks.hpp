// The stress tensor data set: at most 800 reduced stress tensors, held in two
// shared blocks.
//
// sttblk1 holds the numbers (data columns, stress frames, type and variable
// tables, counts, flags), sttblk2 the texts.  Every command that reads, makes,
// changes, draws or writes tensors works on these two blocks directly.
//
// Variables and columns.  The current data type (laid out by stttype only)
// defines nvarstt variables 1..nvarstt.  Variable v has the name varsttnam(v),
// the kind ivastttype(v) (1 real in rstt, 2 integer in istt, 3 character in
// cstt) and the array column jsttacol(v) within the array of its kind.  The
// variable indices ivtheta..ividstt are meaningful only while the type is not
// 0; ivazsh, ivisv, ivvql only while lsttflag(3) holds; ivccstt(1..nccstt)
// only.  Entries above nvarstt keep what an earlier type left there.
//
// Every type other than 0 carries both forms of a tensor: the Euler angles
// theta, phi, psi and the azimuth and plunge of S1, S2, S3, with the stress
// frame in sgstt (column d of sgstt(., ., i) is the unit vector of Sd in
// North, East, Down components).  The type says which form comes first.
//
// Work columns.  rstt columns 16 and 17 and istt column 4 are never laid out
// (the largest layout uses 15 real and 3 integer columns): a command may use
// them as scratch space; nothing in them outlives it.
//
// Units.  Angles in rstt are radians (Euler angles, axis azimuths and
// plunges, AzShmax); r0 = (s1 - s2)/(s1 - s3) lies in [0, 1]; the misfit ftm
// is in degrees; coordinates are kept as given.
#pragma once

#include <string>

#include "console/arr.hpp"
#include "console/dataout.hpp"
#include "console/ftext.hpp"

namespace vok {

constexpr int kMaxStt = 800;      // tensors
constexpr int kMaxVarStt = 20;    // variables (the largest layout uses 19)
constexpr int kMaxRColStt = 17;   // real columns (16 and 17 are work columns)
constexpr int kMaxIColStt = 4;    // integer columns (4 is a work column)
constexpr int kMaxCColStt = 2;    // character columns (2 is never laid out)
constexpr int kMaxTypStt = 12;    // highest index of the type tables
constexpr int kMaxFmtStt = 10;    // format names
constexpr int kLenSttLabel = 25;  // label of a tensor

// Numbers of the stress tensor data set.  Default values are the zeroed
// start-up storage; stttype(id, 5) then fills the type table and lays out
// type 0.
struct Sttblk1 {
    Arr2<float, kMaxStt, kMaxRColStt> rstt{};  // real data columns; row = tensor slot
    Arr3<float, 3, 3, kMaxStt> sgstt{};        // stress frame of each tensor
    int ivtheta = 0;                           // variable of the Euler angle theta
    int ivphi = 0;                             // variable of phi
    int ivpsi = 0;                             // variable of psi
    Arr1<int, 3> ivazstt{};                    // variables of the azimuths of S1, S2, S3
    Arr1<int, 3> ivplstt{};                    // variables of the plunges of S1, S2, S3
    int ivr0 = 0;                              // variable of r0
    int ivftm = 0;                             // variable of the misfit ftm
    Arr1<int, 3> ivccstt{};                    // variables of x, y, z (entries 1..nccstt valid)
    int ivlabstt = 0;                          // variable of the label
    Arr1<int, 6> isymbstt{};                   // stereonet symbols: S1, S2, S3 lower and upper hemisphere
    int ivazsh = 0;                            // variable of AzShmax (while lsttflag(3))
    int ivisv = 0;                             // variable of iSv (while lsttflag(3))
    int ivvql = 0;                             // variable of Vquality (while lsttflag(3))
    int ividstt = 0;                           // variable of the tensor id
    int nccstt = 0;                            // coordinates of the current type: 0, 2 or 3
    int nrsttcolnam = 0;                       // real column names held in rsttcolnam
    int nisttcolnam = 0;                       // integer column names (stays 0)
    int ncsttcolnam = 0;                       // character column names (stays 0)
    int nstt = 0;                              // tensors held, 0..kMaxStt
    int nvarstt = 0;                           // variables of the current type, 0..19
    int nrcolstt = 0;                          // real variables (columns in use in rstt)
    int nicolstt = 0;                          // integer variables (columns in use in istt)
    int nccolstt = 0;                          // character variables (columns in use in cstt)
    int ntypstt = 0;                           // highest type index (12 once filled)
    Arr1<int, kMaxTypStt + 1, 0> idtypstt{};   // type id of each table index
    int itypstt = 0;                           // index of the current type, 0..ntypstt
    int nfmtstt = 0;                           // entries in use in fmtsttnam
    Arr2<int, kMaxStt, kMaxIColStt> istt{};    // integer data columns: 1 id, 2 iSv, 3 Vquality
    Arr1<int, kMaxVarStt> jsttacol{};          // array column of each variable
    Arr1<int, kMaxVarStt> jsttfcol{};          // file column of each variable in a column file
    Arr1<int, kMaxVarStt> ivastttype{};        // kind of each variable: 1 real, 2 integer, 3 character
    int ifmtstt = 0;                           // input format chosen in the reading menu
    int ifmtsttw = 0;                          // output layout chosen in the writing menu
    Arr1<bool, 3> lsttflag{};                  // 1 stress axes, 2 r0, 3 Sh/Sv variables present
};
extern Sttblk1 sttblk1;

// Texts of the stress tensor data set.
struct Sttblk2 {
    FText<80> titlestt;  // title ("none" when empty)
    // Name of the file the set was read from or its producer's name ("none"
    // when empty).  Kept whole (a path is never cut); status blocks and
    // listings cut what they show.
    std::string filestt;
    Arr2<FText<kLenSttLabel>, kMaxStt, kMaxCColStt> cstt{};  // character data columns: 1 the label
    Arr1<FText<25>, kMaxTypStt + 1, 0> typsttnam{};          // type name of each table index
    Arr1<FText<30>, kMaxFmtStt> fmtsttnam{};                 // formats or layouts counted by nfmtstt
    Arr1<FText<10>, kMaxVarStt> varsttnam{};                 // name of each variable
    Arr1<FText<10>, kMaxRColStt> rsttcolnam{};               // name of each real data column
    Arr1<FText<10>, kMaxIColStt> isttcolnam{};               // name of each integer data column
    Arr1<FText<10>, kMaxCColStt> csttcolnam{};               // name of each character data column
};
extern Sttblk2 sttblk2;

// Array column of variable iv of the current type: jsttacol(iv) when iv is
// a laid-out variable (1..nvarstt) of the given kind (1 real, 2 integer,
// 3 character) and the column lies inside the array of that kind (rstt,
// istt, cstt); 0 otherwise, so that a stale or missing variable index is
// never used to address the data.
int stt_col(int iv, int kind);

// The output file of the tensor writing command (main menu 201): closed at
// start-up, kept open between writes of one run of the command.
struct Sttoutblk {
    Sttoutblk();  // (src/tensors/sttwrite.cpp: the command's name, unit and default file name)
    DataOutput out;
};
extern Sttoutblk sttoutblk;

// Every block of the tensor library to its start-up value (an open output
// file is closed first), then the start-up of its handlers without a word.
void tensors_reset();

}  // namespace vok
