// Fault-slip data reading: main command 100 and its reading paths.
//
// fsread0 runs the type and format menu; command 1000 sets the chosen type on
// the fault-slip set (fsblk1, fsblk2) and reads the file with the path of the
// chosen format.  A path only places raw values in the data columns (angles
// in degrees, or radians where it says so) and hands three switches to the
// completion (fscomplete.hpp), which brings the set into its stored form.
//
// Every path reads its file on unit kUnitFsRead.  The column paths are read
// by the column reader, which opens, reports and closes the file itself.  The
// fixed-format paths open the file themselves (fsread_open) and leave it open:
// the command prints the read summary and closes it on success, and on a
// failure prints the error box with the path's message, closes the file and
// empties the set.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "console/boxes.hpp"

namespace vok {

// Identity of the fault reading command; the fixed-format paths head their
// boxes with it too.
inline constexpr RoutineId kFsread{"fsread     ", "12.1", "12-05-2010"};

inline constexpr int kUnitFsRead = 12;  // unit of every fault-slip input file
inline constexpr int kFsMsgLen = 35;    // message line of the read-failure box

// What a reading path tells the completion about the values it left.
struct FsReadSwitches {
    bool ldegin = true;   // the angles in rfs are degrees (false: radians)
    bool lonenp = false;  // only plane 1 of a two-plane type was read: compute plane 2
    bool laddid = true;   // the file gave no ids: number the data 1..nfs
};

// Header set-up handed to the column reader and to the header dialog of the
// line files: lines shown, dataless header lines, title line, column-name line.
// Each path sets its own values before every read; the user's changes in the
// dialog last for that read.
struct FsHeaderSetup {
    int nlindisp = 4;
    int iskip = 2;
    int ititle = 1;
    int iheader = 2;
};

// Outcome of one reading path.
enum class FsPath {
    read,       // nfs, the columns, titlefs and filefs are set; go on to the completion
    failed,     // a fixed-format file that is open could not be read: message says where
    cancelled,  // nothing read and no file left open (the user left, or the open failed)
    no_reader,  // the format has no reader
};

struct FsPathResult {
    FsPath status = FsPath::no_reader;
    std::string message;  // FsPath::failed: the stage or datum (shown cut to kFsMsgLen)
    FsReadSwitches sw;
};

// A reading path.  prompt: the words of the file-opening dialog (the type
// name and " data input", 35 characters at most).  hdr: the header set-up,
// in and out.  The type is laid out and fsblk1.ifmtfs holds the format index.
using FsReader = FsPathResult (*)(const std::string& prompt, FsHeaderSetup& hdr);

// Main command 100.  mode 4 or 5: start-up (prints the initialisation line,
// sets nfmtfs and ifmtfs to 1); any other mode: the reading menu until the
// user answers 99.  A read that fails or is cancelled leaves the set empty
// (type 0).
void fsread0(int mode);

// ---- reading paths ---------------------------------------------------------
// Column files (formats 1 of every type, 2 of 300 and 313): fscolumns.cpp.
FsPathResult fsread_columns(const std::string& prompt, FsHeaderSetup& hdr);
// Column files of dip and dip direction (formats 2 of 400 and 411): fscolumns.cpp.
FsPathResult fsread_dipdir(const std::string& prompt, FsHeaderSetup& hdr);

// Fixed-format files, each a path of its own: fsfixed.cpp (line files and
// Geoframe) and fscatalog.cpp (catalogues).
// Etchecopar tabulated and "faille" files and dip-direction/trend/plunge
// files (100/3, 100/4, 100/5, 150/3, 400/3, 400/4).
FsPathResult fsread_etchecopar(const std::string& prompt, FsHeaderSetup& hdr);
// Geoframe records: depth, dip, dip direction (411/3).
FsPathResult fsread_geoframe(const std::string& prompt, FsHeaderSetup& hdr);
// Global CMT catalogue, dek (300/3, 313/3) and ndk (313/4).
FsPathResult fsread_cmt(const std::string& prompt, FsHeaderSetup& hdr);
// FPFIT Y2K NCSN catalogue (313/5).
FsPathResult fsread_fpfit(const std::string& prompt, FsHeaderSetup& hdr);
// HASH catalogue (313/6).
FsPathResult fsread_hash(const std::string& prompt, FsHeaderSetup& hdr);

// ---- services of the fixed-format paths ------------------------------------
// Opens the file to read on kUnitFsRead through the file-opening dialog,
// filefs as the current name; filefs receives the name opened.  False when
// nothing was opened: the path returns FsPath::cancelled.
bool fsread_open(const std::string& prompt);
// Warning box of a reader that stopped at the size of the data set:
// "reached array size", the second line as given, and the number of data
// lines left unread in the file.
void fsread_array_full(std::string_view second_line, int left);

// Reads the events of the file open on kUnitFsRead, nlines lines each, from
// its current line: store(i, k, line) stores line k (1..nlines) of event i
// and returns false when a field of it cannot be read.  A line of blanks
// where an event begins is skipped with a notice (it is no event); the lines
// within an event are passed as they stand.  Reading ends at the end of the
// file (a part-read last event is not counted; what store kept of it stays
// beyond the count) or after kMaxFs events, with the array-size warning
// (second line full_line) only when more data follow.  Every box of the loop
// pauses at most once.
struct FsEvents {
    int n = 0;    // events read
    int bad = 0;  // the event that could not be read (0: none)
};
using FsEventLine = std::function<bool(int i, int k, std::string_view line)>;
FsEvents fsread_events(int nlines, std::string_view full_line, const FsEventLine& store);
// The read-failure message of event i: "WHILE READING DATA NUMBER " and i.
std::string fsread_bad_datum(int i);

}  // namespace vok
