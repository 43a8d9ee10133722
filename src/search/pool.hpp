// Work spread over the processor's cores: a pool of threads of the standard
// library that runs one loop over a range of indices at a time.
//
// The number of threads is taken from the environment variable VOK_THREADS
// (a whole number from 1 to 256) and otherwise is the number of cores.
// Callers give every thread its own scratch and write to disjoint places
// per index, so that what a loop computes does not depend on how many
// threads share it nor on which thread takes which index.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vok {

class WorkerPool {
  public:
    // A pool of nthreads threads in all, the calling thread included
    // (nthreads - 1 workers are started; fewer than 1 counts as 1).
    explicit WorkerPool(int nthreads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int threads() const { return nthreads_; }

    // Calls body(a, b) on consecutive pieces a..b of i1..i2 of at most grain
    // indices (grain < 1 counts as 1), on the calling thread and the
    // workers, and returns when every piece has been done.  Nothing when
    // i1 > i2.  When stop is given and returns true, the pieces not yet
    // begun are skipped.  body and stop must not throw; the pool runs one
    // loop at a time (the calling thread waits for its end).
    void run(int i1, int i2, int grain, const std::function<void(int, int)>& body,
             const std::function<bool()>& stop = {});

  private:
    void work();
    void take_pieces();

    int nthreads_;
    std::vector<std::thread> workers_;
    std::mutex mu_;
    std::condition_variable wake_;
    std::condition_variable done_;
    // The loop in progress (guarded by mu_ while set up and waited for).
    unsigned long generation_ = 0;
    std::atomic<unsigned long> posted_{0};  // generation_, for the workers' watch without the lock
    std::atomic<int> busy_{0};              // workers at work on the current loop
    bool open_ = false;                     // the current loop still has pieces to hand out
    bool quit_ = false;
    const std::function<void(int, int)>* body_ = nullptr;
    const std::function<bool()>* stop_ = nullptr;
    int first_ = 0, last_ = -1, grain_ = 1;
    std::atomic<int> next_{0};
};

// Threads of the search: VOK_THREADS when it holds a whole number in
// 1..256, else the number of cores the system reports (at least 1).
int search_threads_from_env();

// The pool of the tensor searches, started on first use with
// search_threads_from_env() threads (or the count set below).
WorkerPool& search_pool();
// Replaces the pool by one of n threads (n < 1: from the environment again).
void set_search_threads(int n);

}  // namespace vok
