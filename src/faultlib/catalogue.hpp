// Earthquake catalogue records, as the fault and the tensor readers take them:
// the loop over the events of a catalogue file, and the fixed-column layouts
// of the Global CMT catalogue ("ndk" and "dek").
//
// Columns are counted from 1 and decoded with the fixed-column field rules of
// console/fmt.hpp (FixedRecord): real fields with implied decimals (a decimal
// point in the field overrides them), blanks around a number ignored, an
// all-blank field reading as zero, a short line read as if padded with blanks.
// Any other character in a numeric field makes the line unreadable, and so
// does a mechanism line whose axis or plane fields are all blank: a cut or
// mistaken record is not an event with a 0/0/0 mechanism.
#pragma once

#include <functional>
#include <string_view>

#include "faultlib/readend.hpp"

namespace vok {

// ---- event loop ----------------------------------------------------------

// eof: events 1..nread were read whole; error: line `line` (event `event`)
// could not be read or decoded; limit: maxev events read and more non-blank
// lines follow.
struct EventsRead {
    ReadEnd end = ReadEnd::eof;
    int nread = 0;  // complete events
    int event = 0;  // error: the event being read
    int line = 0;   // error: its line in the file
    int left = 0;   // limit: non-blank lines left unread
};

// Reads events of nlines lines each (nlines >= 1) from the file open on unit,
// at most maxev of them.  take(i, k, text) receives line k (1..nlines) of
// event i as soon as it is read and returns false when it cannot decode it,
// which ends the loop as an error.  A blank line where an event begins is no
// event: it is passed over with the notice "Blank line nb <n> skipped"; the
// lines within an event are passed as they stand.  An end of file inside an
// event drops that event (what take stored for it is not counted).  After
// maxev events the end is a limit, and the rest of the file is read only to
// count its lines that are not blank (`left`).  The unit stays open.
EventsRead read_events(int unit, int nlines, int maxev,
                       const std::function<bool(int event, int k, std::string_view text)>& take);

// ---- Global CMT records --------------------------------------------------

enum class CmtLayout {
    ndk,  // 5 lines an event: hypocentre on line 1, event name on line 2, axes and planes on line 5
    dek,  // 4 lines an event: event name and hypocentre on line 1, axes and planes on line 4
};

// Lines of one event: 5 (ndk) or 4 (dek).
int cmt_event_lines(CmtLayout f);
// The line of an event that holds the principal axes and the nodal planes:
// 5 (ndk) or 4 (dek).
int cmt_mechanism_line(CmtLayout f);

// Hypocentre of an event, from its line 1, in degrees (East and North
// positive) and km:
//   ndk  latitude 27-33 (2 decimals), longitude 34-41 (2), depth 42-47 (1)
//   dek  latitude 30-35 (2), longitude 37-43 (2), depth 45-49 (1)
struct CmtHypocentre {
    float lon = 0.0f;
    float lat = 0.0f;
    float depth = 0.0f;
};
// False when a field is not a number (h is then partly filled).
bool cmt_hypocentre(CmtLayout f, std::string_view line1, CmtHypocentre& h);

// Principal axes of the moment tensor, from the mechanism line, each as
// eigenvalue (without the event's exponent), plunge and azimuth (degrees),
// in the file's order T, N, P:
//   ndk  T 4-11 (3 decimals), 12-14, 15-18; N 19-26, 27-29, 30-33;
//        P 34-41, 42-44, 45-48
//   dek  T 1-7 (2 decimals), 8-10, 11-14; N 15-21, 22-24, 25-28;
//        P 29-35, 36-38, 39-42
// Angles have no implied decimals.
struct CmtAxis {
    float value = 0.0f;
    float plunge = 0.0f;
    float azimuth = 0.0f;
};
struct CmtAxes {
    CmtAxis t, n, p;
};
// False when a field, eigenvalues included, is not a number, or when all the
// axis fields are blank.
bool cmt_axes(CmtLayout f, std::string_view line, CmtAxes& a);

// The two nodal planes, from the mechanism line, strike, dip and rake in
// degrees (Aki and Richards), no implied decimals:
//   ndk  57-60, 61-63, 64-68 and 69-72, 73-75, 76-80
//   dek  50-53, 54-56, 58-61 and 62-65, 66-68, 70-73
struct CmtPlane {
    float strike = 0.0f;
    float dip = 0.0f;
    float rake = 0.0f;
};
// False when a field is not a number, or when all the plane fields are blank.
bool cmt_planes(CmtLayout f, std::string_view line, CmtPlane& p1, CmtPlane& p2);

}  // namespace vok
