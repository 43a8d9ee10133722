// Records of the map line files: the fixed-column and free-format layouts
// of the six kinds, read from a file open on a unit.  Every coordinate is
// handed on in decimal degrees, as read.
//
// A read ends in one of four states: data read, end of the file, the end of
// the file inside a group of records that belong together (a UTIG curve
// short of continuation records), or a read error (a field that is not a
// number, a failing input operation).
#pragma once

#include <string>
#include <vector>

namespace vok {

enum class LineRead { ok, eof, cut, error };

// A real of a fixed-column field (columns a..b, 1-based) with d implied
// decimals: blanks anywhere in the field are ignored, an all-blank field is
// 0, a record shorter than b reads as padded with blanks.  False when the
// field is not a number.
bool fixed_real(const std::string& rec, int a, int b, int d, float& v);
bool fixed_int(const std::string& rec, int a, int b, int& v);

// Free-format values (blanks, TABs or commas between them): takes n values
// from the next records, going on to a further record when one holds too
// few, and skips what remains on the last record used.
LineRead free_values(int unit, int n, std::vector<std::string>& out);
// The same for n reals.
LineRead free_reals(int unit, int n, float* v);

// Kind 1 (UTIG): points held by a head record and by a continuation record.
constexpr int kUtigHeadPoints = 17;
constexpr int kUtigContPoints = 20;
// Kind 1 (UTIG): one curve.  npts receives the curve's number of points
// (the count of its head halved); lat, lon the first min(npts, maxpts) points
// decoded (lat(i) = lat(i-1) + 5 - code).  Continuation records beyond point
// maxpts are not read.  End of file before a head is eof; within the
// continuation records of a curve it is cut (npts is the head's).
LineRead read_utig_curve(int unit, float* lat, float* lon, int maxpts, int& npts);

// Kind 2 (IGN): one point record with its two code digits; blank is true for
// a record of blanks, which holds no point (codes and coordinates not
// decoded).
LineRead read_ign_point(int unit, bool& blank, int& code1, int& code2, float& lon, float& lat);

// Kind 4 (USGS ASCII dump): one record; blank is true for an all-blank
// record (lat, lon not decoded).
LineRead read_usgs_record(int unit, bool& blank, float& lat, float& lon);

// Kind 5 (GSHHS ASCII): a polygon head.
struct GshhsHead {
    int code = 0;
    int npts = 0;
    int type = 0;
    float west = 0.0f, east = 0.0f, south = 0.0f, north = 0.0f;
};
LineRead read_gshhs_head(int unit, GshhsHead& h);

}  // namespace vok
