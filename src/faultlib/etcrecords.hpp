// Readers of fault records in the Etchecopar notation, to A&R strike, dip and
// rake in degrees.
//
// Two layouts.  "Etchecopar's faille" (iformat 1): one record per datum in
// fixed columns, ended by a record whose strike field holds 450:
//   strike 3-5, dip 10-11, dip-quadrant letter 17, Etchecopar rake 21-22,
//   rake-quadrant letter 26, slip azimuth 29-31, fault-type letter 35, id 70-72.
// Integer fields are right-justified; an all-blank field reads 0, a field that
// is not an integer (a blank inside it included) makes the record unreadable.
// A short line reads as blanks past its end; a line of blanks is passed over.
// The slip is given by the slip azimuth when column 26 is blank and the rake
// field reads 0, else by the rake and its letter.
// "Tabulated modified Etchecopar" (iformat 2): one free-format list per datum
// up to the end of the input: strike, dip, dip-quadrant letter, then the id for
// planes; or the rake (or slip azimuth when item 5 is 'A' or 'a'), rake-quadrant
// letter, fault-type letter, id for fault-slip data; and the bedding strike,
// dip and dip-quadrant letter after the id for remfss02ak.
//
// Each reader reads forward from the open unit iunit (header lines already
// passed), converts every datum with addh2ad, arrhft2r or adaft2r, and stores
// up to nmax data from element 1 of its arrays, and returns their number and
// how the read ended: error at an unreadable record (the data before it are
// kept) or for an iformat other than 1 or 2 (nothing read); limit when nmax
// data were stored and the file holds more (a warning says so).  altered:
// some data were repaired (reported per datum), or a faille file ended
// without 450.
#pragma once

#include "faultlib/readend.hpp"

namespace vok {

// Fault planes: strike, dip and id of each datum.
RecordsRead retfp2ak(float* strike, float* dip, int* id, int nmax, int iunit, int iformat);

// Striated faults: strike, dip, rake and id.
RecordsRead retfs2ak(float* strike, float* dip, float* rake, int* id, int nmax, int iunit, int iformat);

// Striated faults with the bedding (tabulated layout only): strike, dip, rake,
// bedding strike and dip, id.
RecordsRead remfss02ak(float* strike, float* dip, float* rake, float* bstrike, float* bdip, int* id, int nmax,
                       int iunit);

}  // namespace vok
