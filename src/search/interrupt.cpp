#include "search/interrupt.hpp"

#include <atomic>

namespace vok {

namespace {

// Lock-free, so the handler may touch it (async-signal-safe).
std::atomic<int> g_interrupts{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void count_interrupt(int) {
    g_interrupts.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

InterruptWatch::InterruptWatch() {
    g_interrupts.store(0);
    struct sigaction sa {};
    sa.sa_handler = count_interrupt;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;  // a read in progress (a box waiting for Return) goes on
    installed_ = sigaction(SIGINT, &sa, &old_) == 0;
}

InterruptWatch::~InterruptWatch() {
    if (installed_) sigaction(SIGINT, &old_, nullptr);
}

int InterruptWatch::count() const {
    return g_interrupts.load(std::memory_order_relaxed);
}

}  // namespace vok
