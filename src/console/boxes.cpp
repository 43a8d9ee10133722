/*
 * Prints the fixed frames of console output on the units kept in iocom: error and warning boxes,
 * menu heads and tail, and entry and exit frames. Box heads and tails go to luneo, menus to
 * lunout. The tails share one pause for Return, which live PauseOnce objects limit through two
 * file-level variables. Trimming and digit-count helpers serve the labels.
 */
#include "console/boxes.hpp"

#include <cstdlib>
#include <string>

#include "console/fmt.hpp"
#include "console/ftext.hpp"
#include "console/units.hpp"

namespace vok {

Iocom iocom;

namespace {

constexpr RoutineId kInitsio{"initsio    ", "1.00", "12-12-2026"};

// Counts the live PauseOnce objects; the flag below records that a tail has paused since the
// outermost of them was built.
int g_pause_scopes = 0;  // live PauseOnce objects
bool g_paused_in_scope = false;

std::string rep(char c, int n) {
    return std::string(static_cast<std::size_t>(n), c);
}
void line(int unit, std::string_view s) {
    put(unit, Ln().a(s));
}

// "***" name field "***": the 35-character field holds "       subroutine " and the name.
std::string framed(std::string_view frame, std::string_view field35) {
    // With a three-character frame the line is 3+1+35+1+3 = 43 characters, the width of the rule
    // lines around it.
    return std::string(frame) + " " + pad(field35, 35) + " " + std::string(frame);
}
std::string name_field(std::string_view name) {
    // The prefix is 18 characters, so an 11-character name fills 29 of the 35-character field.
    return "       subroutine " + std::string(name);
}

void pausing_tail(char closing) {
    // Outside any PauseOnce scope every tail pauses when lpause is set; inside one, only the first
    // tail pauses and marks the scope as paused.
    bool pause = iocom.lpause && !(g_pause_scopes > 0 && g_paused_in_scope);
    if (pause) {
        if (g_pause_scopes > 0) g_paused_in_scope = true;
        wait_return();
    }
    line(iocom.luneo, rep(closing, 43));
}

void hourglass(std::string_view label) {
    int u = iocom.luneo;
    line(u, rep('@', 24));
    // Row k has 2k blanks on each side and 24-4k signs, so every row is 24 wide; k = 5 gives 10
    // blanks, 4 signs, 10 blanks.
    for (int k = 1; k <= 5; ++k) line(u, rep(' ', 2 * k) + rep('@', 24 - 4 * k) + rep(' ', 2 * k));
    line(u, rep('@', 24));
    line(u, label);
    line(u, rep('@', 24));
    for (int k = 5; k >= 1; --k) line(u, rep(' ', 2 * k) + rep('@', 24 - 4 * k) + rep(' ', 2 * k));
    line(u, rep('@', 24));
}

void menu_head(std::string_view kind, std::string_view name) {
    int u = iocom.lunout;
    line(u, rep('@', 43));
    put(u, Ln().a(kind).a(name));
    line(u, "@" + rep('=', 42));
}

}  // namespace

void initsio() {
    // iocom is reset before anything is printed, because the head and every line below use its
    // units and show its flags.
    iocom = Iocom{};
    submenuhead(kInitsio);
    int u = iocom.lunout;
    line(u, "INITIALIZING INPUT/OUTPUT");
    put(u, Ln().a("standard  input unit        =").i(iocom.lunin, 2));
    put(u, Ln().a("standard output unit        =").i(iocom.lunout, 2));
    put(u, Ln().a("error     input unit        =").i(iocom.luneri, 2));
    put(u, Ln().a("error    output unit        =").i(iocom.luneo, 2));
    put(u, Ln().a("minimum output enabled      :").l(iocom.lwito(1)));
    put(u, Ln().a("more    output enabled      :").l(iocom.lwito(2)));
    put(u, Ln().a("maximum output enabled      :").l(iocom.lwito(3)));
    put(u, Ln().a("command file open status    :").l(iocom.lcomfop));
    put(u, Ln().a("plot    file open status    :").l(iocom.lplotop));
    put(u, Ln().a("pause after warning or error:").l(iocom.lpause));
    menutail();
}

void errorhead(std::string_view name, std::string_view, std::string_view) {
    int u = iocom.luneo;
    line(u, rep('*', 43));
    line(u, rep('*', 43));
    line(u, "***" + rep(' ', 37) + "***");
    line(u, framed("***", name_field(name)));
    line(u, "***" + rep(' ', 37) + "***");
    line(u, framed("***", "               ERROR               "));
    line(u, "***" + rep(' ', 37) + "***");
    line(u, rep('*', 43));
    line(u, rep('*', 43));
}

void warninghead(std::string_view name, std::string_view, std::string_view) {
    int u = iocom.luneo;
    line(u, rep('/', 43));
    line(u, framed("///", name_field(name)));
    line(u, framed("///", "              WARNING              "));
    line(u, rep('/', 43));
}

void wait_return() {
    // A unit that keeps failing is given up after this many tries, so that a
    // broken keyboard cannot hold the program in this loop.
    constexpr int kMaxTries = 1000;
    std::string ans;
    for (int tries = 0; tries < kMaxTries; ++tries) {
        line(iocom.luneo, iocom.lcomfop ? "===> HIT RETURN TO RESUME COMMANDS" : "===> HIT RETURN TO CONTINUE");
        if (unit_read(iocom.luneri, ans) != Rd::bad) return;  // a line, or the end of the input (taken as Return)
    }
}

void errortail00() {
    pausing_tail('*');
}
void warningtail00() {
    pausing_tail('/');
}

void errortail0(int) {
    hourglass("OUTDATED    errortail0");
    errortail00();
}

void warningtail0(int) {
    hourglass("OUTDATED    warningtail0");
    warningtail00();
}

void unknown_answer_box(const RoutineId& who) {
    warninghead(who);
    put(iocom.lunout, Ln().a("UNKNOWN ANSWER !"));
    put(iocom.lunout, Ln().a("==> BACK TO MENU WITHOUT ACTION"));
    warningtail00();
}

void submenuhead(std::string_view name, std::string_view, std::string_view) {
    menu_head("@ subroutine", name);
}
void mainmenuhead(std::string_view name, std::string_view, std::string_view) {
    menu_head("@ main program", name);
}
void menutail() {
    line(iocom.lunout, rep('@', 43));
}

void subhead(std::string_view name, std::string_view version, std::string_view date) {
    // Nothing at all is printed unless maximum output is on; subtail keeps the same rule.
    if (!iocom.lwito(3)) return;
    int u = iocom.lunout;
    line(u, rep('@', 43));
    put(u, Ln().a("@ subroutine ").a(name));
    put(u, Ln().a("@ version").a(version).a("on").a(date));
    line(u, rep('@', 43));
}

void subtail(std::string_view name, std::string_view, std::string_view) {
    if (!iocom.lwito(3)) return;
    int u = iocom.lunout;
    line(u, rep('@', 43));
    put(u, Ln().a("@ exiting").a(name));
    line(u, rep('@', 43));
}

void textlen(int& ifirst, int& ilast, std::string_view text) {
    ifirst = 1;
    // The positions never cross, so a blank text stops at its length; "  ab " gives 3 and 4, and
    // an empty text gives 1 and 0.
    ilast = static_cast<int>(text.size());
    while (ifirst < ilast && text[static_cast<std::size_t>(ifirst - 1)] == ' ') ++ifirst;
    while (ifirst < ilast && text[static_cast<std::size_t>(ilast - 1)] == ' ') --ilast;
}

std::string_view textlen_view(std::string_view text) {
    int a = 0, b = 0;
    textlen(a, b, text);
    // Only the empty text gives b < a; an all-blank text yields its last character, a single
    // blank.
    if (b < a) return text.substr(0, 0);
    return text.substr(static_cast<std::size_t>(a - 1), static_cast<std::size_t>(b - a + 1));
}

void integlen(int& n, int ival) {
    // Taken in long long so that the magnitude of the smallest int fits; for -305 the loop counts
    // 3 digits and the sign makes 4.
    long long v = std::llabs(static_cast<long long>(ival));
    n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    if (ival < 0) ++n;
}

PauseOnce::PauseOnce() {
    // Only the outermost scope clears the flag, so nested scopes share one pause; the destructor
    // leaves the flag for the next outermost scope to clear.
    if (g_pause_scopes++ == 0) g_paused_in_scope = false;
}
PauseOnce::~PauseOnce() {
    --g_pause_scopes;
}

}  // namespace vok
