// Run information: which program ran, on which system, for whom, when, which
// routine produced a result and which input file it read.
//
// Date, time, system and user come from the C++ library and POSIX; for
// reproducible runs the environment fixes them: VOK_DATE (dd-mm-yyyy),
// VOK_TIME (hh:mm:ss), VOK_SYSTEM (the system description), VOK_USER.
#pragma once

#include <string>
#include <string_view>

#include "console/arr.hpp"
#include "console/ftext.hpp"

namespace vok {

// Program and current routine of the run; blank until recorded.
struct Runinfocom {
    FText<11> runmainnam;  // main program name            (smaininfo)
    FText<11> runsubnam;   // current routine name         (ssubinfo)
    FText<4> runmainver;   // main program version         (smaininfo)
    FText<4> runsubver;    // current routine version      (ssubinfo)
    FText<10> runmaindat;  // main program date dd-mm-yyyy (smaininfo)
    FText<10> runsubdat;   // current routine date         (ssubinfo)
    FText<10> runuser;     // user name                    (smaininfo)
    FText<25> runsystem;   // system description           (smaininfo)
    FText<10> rundate;     // date the run started         (smaininfo)
    FText<8> runtime;      // time the run started         (smaininfo)
};
extern Runinfocom runinfocom;

inline constexpr int kMinf = 1;  // input files recorded (fiocom entries in use)

// Input files of the run (a record: nothing reads it back).  File names are
// kept whole; titles in 40 characters.
struct Fiocom {
    Arr1<std::string, 3> infilenam{};
    Arr1<FText<40>, 3> infiletitle{};
};
extern Fiocom fiocom;

// Current local date dd-mm-yyyy and time hh:mm:ss (24-hour clock).
void c10date(FText<10>& date);
void c8time(FText<8>& time);
// The date and time of c10date and c8time as yyyy-mm-ddThh:mm:ss (ISO 8601)
// when the environment fixes either of them, for files that record when they
// were written; empty when it fixes neither, or when the two are not a valid
// date and time.
std::string fixed_clock_iso8601();

// Machine description (at most 25 characters): system, processor and clock
// joined by "-", e.g. "Linux6.8-x86_64-2GHz"; a part that cannot be found
// shows as "OS?", "CPU?" or "?MHz".  sysdesc receives the whole description.
void hostname(std::string& sysdesc);
// The description built from its parts (blanks removed, parts cut to 9, 8
// and 6 characters): clock_hz <= 0 gives "?MHz"; at least 1e9 Hz the whole
// gigahertz ("1GHz" for 1.83e9), below it the whole megahertz.
std::string system_description(std::string_view system, std::string_view machine, double clock_hz);

// User name: "Linux user" (or VOK_USER).
void username(std::string& user);

template <int N>
void hostname(FText<N>& sysdesc) {
    std::string s;
    hostname(s);
    sysdesc = s;
}
template <int N>
void username(FText<N>& user) {
    std::string s;
    username(s);
    user = s;
}

// Records the main program (name 11, version 4, date 10 characters) and the
// run's date, time, user and system.  The integer is not read.
void smaininfo(std::string_view name, std::string_view version, std::string_view date, int unused);
// Records the current routine (a plotting, analysis or result-writing handler).
void ssubinfo(std::string_view name, std::string_view version, std::string_view date, int unused1, int unused2);
// Records an input file and its title as entry ifile of fiocom.  An index
// outside 1..kMinf gives a warning and is reset to 1 (the caller's variable
// changes).  The last integer is not read.
void sinfinfo(std::string_view filename, std::string_view title, int& ifile, int unused);
// Writes the three run-information lines on unit iunit.  The integer is not read.
void writeruninfo0(int iunit, int unused);

}  // namespace vok
