#include "console/units.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

#include <poll.h>
#include <unistd.h>

#include <csignal>

#include "console/fmt.hpp"
#include "console/stop.hpp"

namespace vok {
namespace {

struct Unit {
    std::FILE* fp = nullptr;  // file or nullptr for a scripted unit
    std::string path;
    bool scripted = false;
    std::string script;   // scripted input
    std::size_t pos = 0;  // read position in script
    bool failed = false;  // a write failed
    long lines = 0;
};

std::map<int, Unit>& table() {
    static std::map<int, Unit> t;
    return t;
}

bool g_capture = false;
std::string g_captured;
int g_quiet = 0;  // live QuietConsole objects

bool is_console_out(int unit) {
    return unit == kUnitConsole || unit == 0;
}

// Longest line a unit reads: a longer one (a binary file, a device that
// never ends its line) is unreadable rather than a line that never ends.
constexpr std::size_t kMaxLine = 1 << 20;

// Skips the rest of a line too long to read, so that one unreadable line is
// one line of the file and the next read starts on the next line.  A line
// that does not end within kMaxSkip characters (a device) is left where the
// skip stopped.
constexpr std::size_t kMaxSkip = 16 * kMaxLine;
void skip_rest_of_line(std::FILE* fp) {
    for (std::size_t skipped = 0; skipped < kMaxSkip; ++skipped) {
        const int c = getc_unlocked(fp);
        if (c == EOF || c == '\n') return;
    }
}

// Reads one line from fp into line; false at the end of the file (bad set
// when the read failed or the line is too long).
bool read_fp(std::FILE* fp, std::string& line, bool& bad) {
    line.clear();
    bad = false;
    int c;
    bool any = false;
    while ((c = std::getc(fp)) != EOF) {
        any = true;
        if (c == '\n') break;
        if (line.size() >= kMaxLine) {
            skip_rest_of_line(fp);
            bad = true;
            return false;
        }
        line.push_back(static_cast<char>(c));
    }
    if (!any) {
        bad = std::ferror(fp) != 0;
        return false;
    }
    return true;
}

bool read_script(Unit& u, std::string& line) {
    if (u.pos >= u.script.size()) return false;
    std::size_t e = u.script.find('\n', u.pos);
    if (e == std::string::npos) e = u.script.size();
    line.assign(u.script, u.pos, e - u.pos);
    u.pos = e < u.script.size() ? e + 1 : e;
    return true;
}

}  // namespace

bool unit_open(int unit, const std::string& path, OpenMode mode, std::string* why) {
    unit_close(unit);
    const char* m = mode == OpenMode::read ? "rb" : mode == OpenMode::write ? "wb" : "ab";
    errno = 0;
    std::FILE* fp = path.empty() ? nullptr : std::fopen(path.c_str(), m);
    if (!fp) {
        if (why) *why = path.empty() ? "no file name" : std::strerror(errno);
        return false;
    }
    Unit& u = table()[unit];
    u = Unit{};
    u.fp = fp;
    u.path = path;
    return true;
}

bool unit_is_open(int unit) {
    auto it = table().find(unit);
    return it != table().end() && (it->second.fp || it->second.scripted);
}

bool unit_close(int unit) {
    auto it = table().find(unit);
    if (it == table().end()) return true;
    bool ok = !it->second.failed;
    if (it->second.fp) {
        if (std::fclose(it->second.fp) != 0) ok = false;
    }
    table().erase(it);
    return ok;
}

std::string unit_path(int unit) {
    auto it = table().find(unit);
    return it == table().end() ? std::string() : it->second.path;
}

long unit_lines_read(int unit) {
    auto it = table().find(unit);
    return it == table().end() ? 0 : it->second.lines;
}

namespace {

// The keyboard is read through its own buffer rather than stdio, so that
// Ctrl-C can never be lost between the last look at the interrupt and the
// wait for input: the wait (ppoll) lets SIGINT in only while it waits.
struct Keyboard {
    char buf[4096];
    std::size_t pos = 0, len = 0;
    bool ended = false;  // end of input or a read error seen
};
Keyboard g_kbd;

// Next byte of the keyboard, EOF at its end; bad is set on a read error.
// Throws RunStop when Ctrl-C comes (end_run_if_interrupted).
int keyboard_byte(bool& bad) {
    Keyboard& k = g_kbd;
    if (k.pos < k.len) return static_cast<unsigned char>(k.buf[k.pos++]);
    if (k.ended) return EOF;
    sigset_t block, wait_mask;
    sigemptyset(&block);
    sigaddset(&block, SIGINT);
    // Each pass waits for input or a signal; other signals (a resized
    // terminal, a continued job) bring a new pass, so the bound is generous.
    constexpr int kMaxWaits = 1 << 20;
    for (int waits = 0; waits < kMaxWaits; ++waits) {
        sigprocmask(SIG_BLOCK, &block, &wait_mask);
        if (interrupt_noted()) {
            sigprocmask(SIG_SETMASK, &wait_mask, nullptr);
            end_run_if_interrupted();
        }
        pollfd p{0, POLLIN, 0};
        const int r = ppoll(&p, 1, nullptr, &wait_mask);
        sigprocmask(SIG_SETMASK, &wait_mask, nullptr);
        end_run_if_interrupted();
        if (r < 0 && errno == EINTR) continue;
        const ssize_t n = read(0, k.buf, sizeof k.buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            k.ended = true;
            bad = n < 0;
            return EOF;
        }
        k.pos = 0;
        k.len = static_cast<std::size_t>(n);
        return static_cast<unsigned char>(k.buf[k.pos++]);
    }
    k.ended = true;
    bad = true;
    return EOF;
}

// Reads one keyboard line into line: false at the end of the input (bad set
// when the read failed or the line is too long), as read_fp does.
bool read_keyboard(std::string& line, bool& bad) {
    line.clear();
    bad = false;
    bool any = false;
    for (int c; (c = keyboard_byte(bad)) != EOF;) {
        any = true;
        if (c == '\n') return true;
        if (line.size() >= kMaxLine) {
            bad = true;
            return false;
        }
        line.push_back(static_cast<char>(c));
    }
    if (!any) return false;
    bad = false;  // a last line without its line end
    return true;
}

}  // namespace

Rd unit_read(int unit, std::string& line) {
    line.clear();
    // An answer is never read after Ctrl-C: the run ends at the question.
    if (unit == kUnitKeyboard || unit == kUnitCommandFile) end_run_if_interrupted();
    auto it = table().find(unit);
    if (it != table().end() && it->second.scripted) {
        if (!read_script(it->second, line)) return Rd::eof;
    } else if (it != table().end() && it->second.fp) {
        bool bad = false;
        if (!read_fp(it->second.fp, line, bad)) {
            if (!bad) return Rd::eof;
            ++it->second.lines;  // an unreadable line is still a line of the file
            return Rd::bad;
        }
    } else if (unit == kUnitKeyboard) {
        std::fflush(stdout);
        bool bad = false;
        if (!read_keyboard(line, bad)) return bad ? Rd::bad : Rd::eof;
    } else {
        return Rd::bad;  // nothing is open on this unit
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (it != table().end()) ++it->second.lines;
    return Rd::ok;
}

bool unit_rewind(int unit) {
    auto it = table().find(unit);
    if (it == table().end()) return false;
    it->second.lines = 0;
    if (it->second.scripted) {
        it->second.pos = 0;
        return true;
    }
    if (!it->second.fp) return false;
    std::rewind(it->second.fp);
    return true;
}

bool unit_write(int unit, std::string_view line) {
    auto it = table().find(unit);
    if (it == table().end() || !it->second.fp) {
        if (!is_console_out(unit)) return false;
        if (g_quiet > 0) return true;
        if (g_capture) {
            g_captured.append(line);
            g_captured.push_back('\n');
            return true;
        }
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        return !std::ferror(stdout);
    }
    Unit& u = it->second;
    if (u.failed) return false;
    if (std::fwrite(line.data(), 1, line.size(), u.fp) != line.size() || std::fputc('\n', u.fp) == EOF) u.failed = true;
    return !u.failed;
}

bool unit_flush(int unit) {
    auto it = table().find(unit);
    if (it == table().end() || !it->second.fp) {
        if (is_console_out(unit)) std::fflush(stdout);
        return true;
    }
    if (std::fflush(it->second.fp) != 0) it->second.failed = true;
    return !it->second.failed;
}

bool unit_ok(int unit) {
    auto it = table().find(unit);
    return it == table().end() || !it->second.failed;
}

bool blank_line(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

int nonblank_lines_left(int unit) {
    std::string line;
    int n = 0;
    for (int bad = 0;;) {
        const Rd st = unit_read(unit, line);
        if (st == Rd::eof) return n;
        if (st == Rd::bad) {
            ++n;
            // A unit that fails without moving on would never reach its end.
            if (++bad >= 100) return n;
            continue;
        }
        bad = 0;
        if (!blank_line(line)) ++n;
    }
}

std::string lines_left_text(int n) {
    return Ln().j("==> data lines left unread:").i(n, 7).s;
}

void units_close_all() {
    std::fflush(stdout);
    while (!table().empty()) unit_close(table().begin()->first);
}

QuietConsole::QuietConsole() {
    ++g_quiet;
}
QuietConsole::~QuietConsole() {
    --g_quiet;
}

void units_script(int unit, std::string text) {
    Unit& u = table()[unit];
    if (u.fp) std::fclose(u.fp);
    u = Unit{};
    u.scripted = true;
    u.script = std::move(text);
}

void units_capture(bool on) {
    std::fflush(stdout);
    g_capture = on;
}

std::string units_take_output() {
    std::string r;
    r.swap(g_captured);
    return r;
}

void units_reset() {
    for (auto& [n, u] : table())
        if (u.fp) std::fclose(u.fp);
    table().clear();
    g_captured.clear();
    g_capture = false;
}

}  // namespace vok
