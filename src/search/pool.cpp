#include "search/pool.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "console/fmt.hpp"

namespace vok {

namespace {

constexpr int kMaxThreads = 256;
// How long a thread that waits for the next loop (a worker) or for the end
// of the current one (the caller) keeps watching before it sleeps: the
// loops of a search follow one another within a fraction of a millisecond,
// and waking a sleeping thread costs tens of microseconds each time.
constexpr auto kSpin = std::chrono::microseconds(300);

// A watching thread lets others run: on a machine busier than its cores
// the watch must not take the time of the threads at work.
void relax() {
    std::this_thread::yield();
}

// Watches until ready() holds or kSpin has passed; true when ready.
template <class Ready>
bool spin_until(Ready ready) {
    const auto end = std::chrono::steady_clock::now() + kSpin;
    for (;;) {
        for (int k = 0; k < 8; ++k) {
            if (ready()) return true;
            relax();
        }
        if (std::chrono::steady_clock::now() >= end) return ready();
    }
}

}  // namespace

WorkerPool::WorkerPool(int nthreads) : nthreads_(std::clamp(nthreads, 1, kMaxThreads)) {
    workers_.reserve(static_cast<std::size_t>(nthreads_ - 1));
    for (int k = 1; k < nthreads_; ++k) workers_.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(mu_);
        quit_ = true;
        posted_.store(generation_ + 1, std::memory_order_release);  // ends the workers' watch
    }
    wake_.notify_all();
    for (auto& t : workers_) t.join();
}

// Takes pieces of the current loop until none is left (or stop says so).
void WorkerPool::take_pieces() {
    for (;;) {
        if (stop_ != nullptr && *stop_ && (*stop_)()) return;
        const int a = next_.fetch_add(grain_, std::memory_order_relaxed);
        if (a > last_ || a < first_) return;  // past the end (or wrapped round)
        const int b = last_ - a < grain_ ? last_ : a + grain_ - 1;
        (*body_)(a, b);
    }
}

// A worker joins a loop only while the loop is open, so that the caller
// never waits for a worker that has not woken up yet: under a load that
// leaves the pool fewer cores than threads, the threads that run share the
// pieces and the loop ends without the others.
void WorkerPool::work() {
    unsigned long seen = 0;
    for (;;) {
        spin_until([&] { return posted_.load(std::memory_order_acquire) != seen; });
        {
            std::unique_lock<std::mutex> lock(mu_);
            wake_.wait(lock, [&] { return quit_ || generation_ != seen; });
            if (quit_) return;
            seen = generation_;
            if (!open_) continue;
            busy_.fetch_add(1, std::memory_order_relaxed);
        }
        take_pieces();
        if (busy_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            std::lock_guard<std::mutex> lock(mu_);
            done_.notify_one();
        }
    }
}

void WorkerPool::run(int i1, int i2, int grain, const std::function<void(int, int)>& body,
                     const std::function<bool()>& stop) {
    if (i1 > i2) return;
    const int g = std::max(grain, 1);
    // One thread, or a loop of one piece: no hand-over.
    if (workers_.empty() || i2 - i1 < g) {
        for (long long a = i1; a <= i2; a += g) {
            if (stop && stop()) return;
            body(static_cast<int>(a), static_cast<int>(std::min<long long>(i2, a + g - 1)));
        }
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mu_);
        body_ = &body;
        stop_ = &stop;
        first_ = i1;
        last_ = i2;
        grain_ = g;
        next_.store(i1, std::memory_order_relaxed);
        open_ = true;
        ++generation_;
        posted_.store(generation_, std::memory_order_release);
    }
    wake_.notify_all();
    take_pieces();
    // Every piece is taken: no worker joins now; wait for those at work.
    {
        std::lock_guard<std::mutex> lock(mu_);
        open_ = false;
    }
    if (!spin_until([&] { return busy_.load(std::memory_order_acquire) == 0; })) {
        std::unique_lock<std::mutex> lock(mu_);
        done_.wait(lock, [&] { return busy_.load(std::memory_order_acquire) == 0; });
    }
    std::lock_guard<std::mutex> lock(mu_);
    body_ = nullptr;
    stop_ = nullptr;
}

int search_threads_from_env() {
    if (const char* s = std::getenv("VOK_THREADS")) {
        int n = 0;
        if (parse_int(s, n) && n >= 1 && n <= kMaxThreads) return n;
    }
    const unsigned hw = std::thread::hardware_concurrency();
    return hw >= 1 ? static_cast<int>(std::min<unsigned>(hw, kMaxThreads)) : 1;
}

namespace {
std::unique_ptr<WorkerPool>& pool_slot() {
    static std::unique_ptr<WorkerPool> p;
    return p;
}
}  // namespace

WorkerPool& search_pool() {
    auto& p = pool_slot();
    if (!p) p = std::make_unique<WorkerPool>(search_threads_from_env());
    return *p;
}

void set_search_threads(int n) {
    auto& p = pool_slot();
    p.reset();
    p = std::make_unique<WorkerPool>(n >= 1 ? n : search_threads_from_env());
}

}  // namespace vok
