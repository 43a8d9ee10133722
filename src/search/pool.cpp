#include "search/pool.hpp"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "console/fmt.hpp"

namespace vok {

namespace {
constexpr int kMaxThreads = 256;
}  // namespace

WorkerPool::WorkerPool(int nthreads) : nthreads_(std::clamp(nthreads, 1, kMaxThreads)) {
    workers_.reserve(static_cast<std::size_t>(nthreads_ - 1));
    for (int k = 1; k < nthreads_; ++k) workers_.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
    finish();
    {
        std::lock_guard<std::mutex> lock(mu_);
        quit_ = true;
    }
    wake_.notify_all();
    for (auto& t : workers_) t.join();
}

// Takes pieces of the current loop until none is left (or stop says so).
void WorkerPool::take_pieces() {
    for (;;) {
        if (stop_ && stop_()) return;
        const int a = next_.fetch_add(grain_, std::memory_order_relaxed);
        if (a > last_ || a < first_) return;  // past the end (or wrapped round)
        const int b = last_ - a < grain_ ? last_ : a + grain_ - 1;
        body_(a, b);
    }
}

// A worker joins a loop only while the loop is open, so that the caller
// never waits for a worker that has not woken up yet: under a load that
// leaves the pool fewer cores than threads, the threads that run share the
// pieces and the loop ends without the others.  Between loops a worker
// sleeps on wake_.
void WorkerPool::work() {
    unsigned long seen = 0;
    std::unique_lock<std::mutex> lock(mu_);
    for (;;) {
        wake_.wait(lock, [&] { return quit_ || generation_ != seen; });
        if (quit_) return;
        seen = generation_;
        if (!open_) continue;
        ++busy_;
        lock.unlock();
        take_pieces();
        lock.lock();
        if (--busy_ == 0) done_.notify_one();
    }
}

void WorkerPool::run(int i1, int i2, int grain, const std::function<void(int, int)>& body,
                     const std::function<bool()>& stop) {
    start(i1, i2, grain, body, stop);
    finish();
}

void WorkerPool::start(int i1, int i2, int grain, const std::function<void(int, int)>& body,
                       const std::function<bool()>& stop) {
    finish();
    if (i1 > i2) return;
    {
        std::lock_guard<std::mutex> lock(mu_);
        body_ = body;
        stop_ = stop;
        first_ = i1;
        last_ = i2;
        grain_ = std::max(grain, 1);
        next_.store(i1, std::memory_order_relaxed);
        // One piece, or no workers: the caller does it all in finish().
        open_ = !workers_.empty() && i2 - i1 >= grain_;
        ++generation_;
    }
    started_ = true;
    if (open_) wake_.notify_all();
}

void WorkerPool::finish() {
    if (!started_) return;
    started_ = false;
    take_pieces();
    // Every piece is taken: no worker joins now; sleep until those at work are done.
    std::unique_lock<std::mutex> lock(mu_);
    open_ = false;
    done_.wait(lock, [&] { return busy_ == 0; });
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
