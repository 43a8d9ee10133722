/*
 * Fills and prints the shared run records runinfocom and fiocom. smaininfo records the main
 * program and stamps date, time, user and system. ssubinfo replaces the current routine, sinfinfo
 * records an input file, and writeruninfo0 prints three lines from runinfocom. For date, time,
 * system and user, a set, non-empty VOK_ environment value comes before the clock, uname and the
 * /proc and /sys files. fixed_clock_iso8601 reads c10date and c8time again and checks their text
 * before reordering it.
 */
#include "console/runinfo.hpp"

#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"

namespace vok {

Runinfocom runinfocom;
Fiocom fiocom;

namespace {

constexpr RoutineId kSinfinfo{"sinfinfo   ", "1.0 ", "12-12-2026"};

// The environment value of var, or nullptr when unset or empty.
const char* env(const char* var) {
    // An unset and an empty variable both give nullptr, so an empty setting falls back as if it
    // were unset.
    const char* v = std::getenv(var);
    return v && *v ? v : nullptr;
}

std::tm local_now() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

// Every whitespace character goes, not only blanks, and the cut to maxlen comes after the removal.
std::string no_blanks(std::string_view s, std::size_t maxlen) {
    std::string r;
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c))) r += c;
    return r.substr(0, maxlen);
}

// System part: the system's name and the major.minor of its release ("Linux6.8").
std::string system_part(const utsname& u) {
    // For release "6.8.0-45", the loop copies "6", ".", "8" and stops at the second dot, so
    // sysname "Linux" gives "Linux6.8". The first non-digit, non-dot character also stops it.
    std::string rel;
    int dots = 0;
    for (char c : std::string_view(u.release)) {
        if (c == '.' && ++dots == 2) break;
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') break;
        rel += c;
    }
    return std::string(u.sysname) + rel;
}

// Processor clock in hertz: "cpu MHz" of /proc/cpuinfo, or the highest
// frequency of cpu0; 0 when neither can be read.
double clock_hz() {
    std::ifstream info("/proc/cpuinfo");
    std::string ln;
    while (std::getline(info, ln)) {
        // Only the first "cpu MHz" line is tried; if it does not parse, break goes to the cpufreq
        // file rather than trying later lines.
        if (ln.rfind("cpu MHz", 0) != 0) continue;
        std::size_t colon = ln.find(':');
        if (colon == std::string::npos) break;
        float mhz = 0;
        // A value of "2400.000" gives 2.4e9 Hz.
        if (parse_real(trim(ln.substr(colon + 1)), mhz) && mhz > 0) return static_cast<double>(mhz) * 1.0e6;
        break;
    }
    std::ifstream maxf("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    float khz = 0;
    // This file holds kilohertz: 1830000 gives 1.83e9 Hz.
    if (std::getline(maxf, ln) && parse_real(trim(ln), khz) && khz > 0) return static_cast<double>(khz) * 1.0e3;
    return 0;
}

}  // namespace

void c10date(FText<10>& date) {
    if (const char* v = env("VOK_DATE")) {
        // The environment text goes in as it stands, cut or blank-filled to 10 characters, with no
        // check of its form.
        date = v;
        return;
    }
    std::tm tm = local_now();
    // tm_mon counts from 0 and tm_year from 1900, hence the +1 and +1900.
    date = fmt_iz(tm.tm_mday, 2, Ovf::widen) + "-" + fmt_iz(tm.tm_mon + 1, 2, Ovf::widen) + "-" +
           fmt_iz(tm.tm_year + 1900, 4, Ovf::widen);
}

void c8time(FText<8>& time) {
    if (const char* v = env("VOK_TIME")) {
        time = v;
        return;
    }
    std::tm tm = local_now();
    time = fmt_iz(tm.tm_hour, 2, Ovf::widen) + ":" + fmt_iz(tm.tm_min, 2, Ovf::widen) + ":" +
           fmt_iz(tm.tm_sec, 2, Ovf::widen);
}

std::string fixed_clock_iso8601() {
    // Real-clock runs get an empty string, so the record carries no time stamp.
    if (!env("VOK_DATE") && !env("VOK_TIME")) return "";
    FText<10> d;
    FText<8> t;
    c10date(d);
    c8time(t);
    // d.str() always has 10 characters and t.str() 8, so the fixed indexes below stay in range
    // even for a shorter environment text; its blank padding then fails the digit checks.
    const std::string date = d.str(), time = t.str();
    // Two digits of s at `at`, their number within lo..hi.
    auto two = [](const std::string& s, std::size_t at, int lo, int hi) {
        const char a = s[at], b = s[at + 1];
        if (!std::isdigit(static_cast<unsigned char>(a)) || !std::isdigit(static_cast<unsigned char>(b))) return false;
        const int v = (a - '0') * 10 + (b - '0');
        return v >= lo && v <= hi;
    };
    const bool year = std::all_of(date.begin() + 6, date.end(),
                                  [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
    // Each field is checked only against its own range (day 1..31, month 1..12, hours 0..23,
    // minutes and seconds 0..59) and the separator places.
    if (date[2] != '-' || date[5] != '-' || !year || !two(date, 0, 1, 31) || !two(date, 3, 1, 12) || time[2] != ':' ||
        time[5] != ':' || !two(time, 0, 0, 23) || !two(time, 3, 0, 59) || !two(time, 6, 0, 59))
        return "";
    // dd-mm-yyyy becomes yyyy-mm-dd, joined by "T" to the time as it stands.
    return date.substr(6, 4) + "-" + date.substr(3, 2) + "-" + date.substr(0, 2) + "T" + time;
}

std::string system_description(std::string_view system, std::string_view machine, double hz) {
    std::string clock = "?MHz";
    if (hz > 0) {
        // In single precision and truncated, as the clock was always shown.
        float f = static_cast<float>(hz);
        bool giga = f >= 1.0e9f;
        // The cast truncates: 1.83e9 gives 1 and "1GHz", and 2.4e8 gives 240 and "240MHz".
        long long n = static_cast<long long>(giga ? f / 1.0e9f : f / 1.0e6f);
        clock = std::string(trim(fmt_i(n, 4))) + (giga ? "GHz" : "MHz");
    }
    // The parts are cut to 9, 8 and 6 characters; with the two dashes that is at most 25, the
    // width of runsystem.
    std::string sys = no_blanks(system, 9), cpu = no_blanks(machine, 8);
    return (sys.empty() ? "OS?" : sys) + "-" + (cpu.empty() ? "CPU?" : cpu) + "-" + no_blanks(clock, 6);
}

void hostname(std::string& sysdesc) {
    if (const char* v = env("VOK_SYSTEM")) {
        // A VOK_SYSTEM value is only cut to 25 characters, not checked.
        sysdesc = std::string(v).substr(0, 25);
        return;
    }
    utsname u{};
    // If uname fails, both parts are empty and show as "OS?" and "CPU?", but the clock is still
    // read.
    if (uname(&u) == 0)
        sysdesc = system_description(system_part(u), u.machine, clock_hz());
    else
        sysdesc = system_description("", "", clock_hz());
}

void username(std::string& user) {
    const char* v = env("VOK_USER");
    user = v ? v : "Linux user";
}

void smaininfo(std::string_view name, std::string_view version, std::string_view date, int) {
    runinfocom.runmainnam = name;
    runinfocom.runmainver = version;
    runinfocom.runmaindat = date;
    // The date and time are stamped when smaininfo runs, so they mark the start of the run.
    c10date(runinfocom.rundate);
    c8time(runinfocom.runtime);
    username(runinfocom.runuser);
    hostname(runinfocom.runsystem);
}

void ssubinfo(std::string_view name, std::string_view version, std::string_view date, int, int) {
    // Only one routine is held; each call replaces the one before.
    runinfocom.runsubnam = name;
    runinfocom.runsubver = version;
    runinfocom.runsubdat = date;
}

void sinfinfo(std::string_view filename, std::string_view title, int& ifile, int) {
    if (ifile < 1 || ifile > kMinf) {
        warning_box(kSinfinfo, {ifile > kMinf ? Ln().j("##  file index =").i(ifile).a("> minf =").i(kMinf).s
                                              : Ln().j("##  file index =").i(ifile).a("< 1").s,
                                Ln().j("##  ===> reset file index =").i(1).s});
        ifile = 1;
    }
    // Only entries 1..kMinf of the three are written. The name is kept whole, and the title is cut
    // or filled to 40 characters.
    fiocom.infilenam(ifile) = std::string(filename);
    fiocom.infiletitle(ifile) = title;
}

void writeruninfo0(int iunit, int) {
    const Runinfocom& r = runinfocom;
    // Before any ssubinfo call the name is blank, so "subroutine none" keeps the output at three
    // lines.
    std::string sub = r.runsubnam.blank() ? std::string("subroutine none")
                                          : "subroutine " + std::string(r.runsubnam.trimmed()) + " v" +
                                                r.runsubver.str() + " on " + r.runsubdat.str();
    // Names are trimmed, but versions and dates print at their full fixed width, so inner padding
    // stays and rtrim strips only the line's trailing blanks.
    put(iunit, Ln().a(rtrim("main program " + std::string(r.runmainnam.trimmed()) + " v" + r.runmainver.str() + " on " +
                            r.runmaindat.str())));
    put(iunit, Ln().a(rtrim(sub)));
    put(iunit, Ln().a(rtrim("Run on " + std::string(r.runsystem.trimmed()) + " on " + r.rundate.str() + " at " +
                            r.runtime.str())));
}

}  // namespace vok
