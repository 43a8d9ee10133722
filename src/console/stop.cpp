/*
 * Ends the run by throwing RunStop and keeps two pieces of shared state. The first is a list of
 * closer routines, which run_orderly_exit calls newest first before it closes every file unit. The
 * second is an atomic flag that the SIGINT handler sets; stop_on_interrupt installs that handler,
 * and end_run_if_interrupted clears the flag and throws if it was set.
 */
#include "console/stop.hpp"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <vector>

#include "console/units.hpp"

namespace vok {
namespace {
// The list is built on first call, so closers can be registered at any point before the exit.
std::vector<void (*)()>& closers() {
    static std::vector<void (*)()> v;
    return v;
}

// Lock-free, so the handler may touch it (async-signal-safe).
std::atomic<bool> g_interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void note_sigint(int) {
    g_interrupted.store(true, std::memory_order_relaxed);
}
}  // namespace

void stop_run(int status, bool end_block) {
    throw RunStop{status, end_block};
}

void at_orderly_exit(void (*closer)()) {
    auto& v = closers();
    // Closers are compared as function pointers, so registering the same routine again adds
    // nothing.
    if (std::find(v.begin(), v.end(), closer) == v.end()) v.push_back(closer);
}

void run_orderly_exit() {
    auto& v = closers();
    for (auto it = v.rbegin(); it != v.rend(); ++it) (*it)();
    units_close_all();
}

bool stop_on_interrupt() {
    struct sigaction sa {};
    sa.sa_handler = note_sigint;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no SA_RESTART: a read waiting at a question returns
    return sigaction(SIGINT, &sa, nullptr) == 0;
}

void stop_on_interrupt_off() {
    struct sigaction sa {};
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
}

void end_run_if_interrupted() {
    // The exchange reads and clears the flag in one step, so one Ctrl-C ends the run once and a
    // later call just returns.
    if (g_interrupted.exchange(false, std::memory_order_relaxed)) stop_run(kStatusInterrupted, true);
}

bool interrupt_noted() {
    return g_interrupted.load(std::memory_order_relaxed);
}

void note_interrupt() {
    g_interrupted.store(true, std::memory_order_relaxed);
}

}  // namespace vok
