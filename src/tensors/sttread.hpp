// Reading stress tensor files: the reading command (main menu 200) and the
// steps its reading paths share.
//
// The command chooses a readable type (200, 202, 203, 250, 252, 253) and
// one of its formats, sets the type (which empties the set when it changes)
// and reads the file by the path of its format:
//   format 1 of every type    column file, through the column reader
//   250 format 2, 253 format 4  P,T-only files: S1 and S3 only, one line each
//   253 formats 2 and 3       CMT "ndk" and "dek" catalogue records
// Every file is read on unit 12.  After a successful read the tensors get
// ids 1..n and the completion (sttcomplete) turns what was read into the
// stored form.  A read that fails leaves the set empty, of type 0.
#pragma once

#include <string>

#include "console/boxes.hpp"
#include "faultlib/readend.hpp"

namespace vok {

// The reading command's identity: its heads and boxes, and those of the
// reading paths and the completion.
inline constexpr RoutineId kSttread{"sttread    ", " 8.4", "20-04-2009"};

inline constexpr int kSttUnit = 12;  // the unit every tensor file is read on

// Settings of the reading command, kept for the whole run; the defaults are
// those that sttread0(4 or 5) sets at start-up.
struct Sttreadset {
    int nlindisp = 3;          // lines of the file shown by the column reader's header set-up
    int iskip = 2;             // dataless header lines of a column file
    int ititle = 1;            // line of the title
    int iheader = 2;           // line of the column names
    float tolorth1 = 0.0174f;  // |cos| between two axes beyond which the check lists them (about 1 degree)
    float tolorth2 = 0.0262f;  // |cos| beyond which the check warns (about 1.5 degrees)
    float r0arb = 0.5f;        // r0 given to every tensor of a direct-read format, in [0, 1]
};
extern Sttreadset sttreadset;

// Main menu 200.  mode 4 or 5: sets the defaults (nfmtstt, ifmtstt, the
// settings above) and returns; any other mode runs the reading menu until
// the answer 99.
void sttread0(int mode);

// How the record loop of a direct-read format (P,T-only and CMT files) ended.
// end: eof, all tensors 1..nread read; error, a line could not be read (the
// set is reset); limit, 800 tensors read (left: data lines the file still held).
struct SttReadResult {
    ReadEnd end = ReadEnd::eof;
    int nread = 0;    // complete records stored in tensors 1..nread
    int left = 0;     // limit: data lines left unread
    int record = 0;   // error: number of the record being read (0 while reading header lines)
    int line = 0;     // error: line of the file that failed (0 when not known)
    std::string why;  // error: what was wrong, one message line (empty: nothing to add)
};

// Reads the records of a CMT catalogue from the file open on unit 12 into the
// tensor set, which the command has made of type 253 with its columns named:
// ifmt 2 "ndk" (5 lines per event), 3 "dek" (4 lines per event).  The title
// becomes the file name.  Each event fills, in degrees as read, the azimuth
// and plunge of S1 (P axis), S2 (N axis) and S3 (T axis), x, y, z
// (longitude, latitude, depth) and the label (event name).  The count, r0,
// the ids and the completion are the command's.  Leaves the unit open.
SttReadResult sttread_cmt(int ifmt);

// Reads a P,T-only file from unit 12: line 1 the title (a quoted text),
// line 2 dropped, then one tensor per line: S1 azimuth and plunge, S3
// azimuth and plunge (degrees), and with coords x, y, z.  Values after
// those are ignored; a line with fewer values is an unreadable record.
// Blank lines are passed over.  Leaves the unit open.
SttReadResult sttread_ptonly(bool coords);

// Reads a column file of the current type through the column reader
// (prompt: the file dialog's words) and generates the labels.  False when
// the reader read nothing (the user left it): the caller resets the set.
bool sttread_columns(const std::string& prompt);

// True when format ifmt of type id is a P,T-only file (250 format 2, 253
// format 4): S1 and S3 only, S2 made from them.
bool stt_ptonly_format(int id, int ifmt);

// Completion of a read of nstt tensors: angles to radians, Euler angles
// normalised (theta in [0, 2 pi), phi in [0, pi/2], psi in [-pi/2, pi/2]),
// frames built from them and the axes recomputed from the frames.  ifmt is
// the format read (the P,T-only formats give S1 and S3 only).  Ends with
// the menu tail of the frame the reading path opened.
void sttcomplete(int ifmt);

}  // namespace vok
