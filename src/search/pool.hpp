// Work spread over the processor's cores: a pool of threads of the standard
// library that runs one loop over a range of indices at a time.
//
// The number of threads is taken from the environment variable VOK_THREADS
// (a whole number from 1 to 256) and otherwise is the number of cores.
// Callers give every thread its own scratch and write to disjoint places
// per index, so that what a loop computes does not depend on how many
// threads share it nor on which thread takes which index.
//
// Workers with nothing to do sleep on a condition variable: they neither
// watch nor yield, so an idle pool costs no processor time while the caller
// works alone (draws a page, prints).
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
    // Finishes a loop in progress, then ends the workers.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int threads() const { return nthreads_; }

    // Calls body(a, b) on consecutive pieces a..b of i1..i2 of at most grain
    // indices (grain < 1 counts as 1), on the calling thread and the
    // workers, and returns when every piece has been done: start, then
    // finish.  Nothing when i1 > i2.  When stop is given and returns true,
    // the pieces not yet begun are skipped.  body and stop must not throw.
    void run(int i1, int i2, int grain, const std::function<void(int, int)>& body,
             const std::function<bool()>& stop = {});

    // Hands the pieces of a loop to the workers and returns at once, so that
    // the calling thread may do other work meanwhile; finish takes the
    // pieces left and waits for the rest.  A loop still in progress is
    // finished first (one loop at a time).  body and stop are copied; what
    // they refer to is used until finish returns.  With no workers nothing
    // runs before finish.
    void start(int i1, int i2, int grain, const std::function<void(int, int)>& body,
               const std::function<bool()>& stop = {});
    // Takes the pieces of the started loop that no worker has begun, then
    // sleeps until the workers are done with theirs.  Nothing when no loop
    // is in progress.
    void finish();
    // A loop was started and is not finished yet.
    bool in_progress() const { return started_; }

  private:
    void work();
    void take_pieces();

    int nthreads_;
    std::vector<std::thread> workers_;
    std::mutex mu_;
    std::condition_variable wake_;  // workers: a loop was posted (or the pool ends)
    std::condition_variable done_;  // caller: the last worker at work left the loop
    // The loop in progress; set up under mu_ before the workers are woken.
    unsigned long generation_ = 0;
    int busy_ = 0;       // workers at work on the current loop (under mu_)
    bool open_ = false;  // the current loop still admits workers (under mu_)
    bool quit_ = false;
    bool started_ = false;                // the caller's view: a loop awaits finish()
    std::function<void(int, int)> body_;  // the current loop's (under mu_ while set)
    std::function<bool()> stop_;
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
