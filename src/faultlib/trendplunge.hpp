// Reader of fault-slip records given by dip direction, dip, slip trend, slip
// plunge, movement number and id.
#pragma once

#include "faultlib/readend.hpp"

namespace vok {

// Reads records of six free-format values (format 1, the only one) from the
// open unit iunit up to the end of the input or nmax data:
//   dip direction, dip (0..90), trend of the slip line, its plunge (0..dip),
//   movement number (1 reverse, 2 normal, 3 dextral, 4 sinistral), id.
// Degrees in the file; stored in radians: strr = dip direction - 90 (not
// reduced), dipr, rakr (Aki and Richards, from dap2r) and the id.
// A record with a bad movement number, dip or plunge is reported and skipped.
// An up-dip trend is reversed (warning); a slip line 3 degrees or more out of
// its plane is reported (warning; error at 10 degrees or more) and stored.
// Returns the number of data stored and how the read ended: error at an
// unreadable record (the data before it are kept) or for a format other than
// 1 (nothing read), limit when nmax data were stored and more follow.
// altered: a trend reversed, a line 10 degrees or more out of its plane or a
// dap2r error.
RecordsRead rtpfs2ak(float* strr, float* dipr, float* rakr, int* id, int nmax, int iunit, int iformat);

}  // namespace vok
