#include "search/pool.hpp"

#include <gtest/gtest.h>

#include <time.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

namespace vok {
namespace {

TEST(WorkerPool, EveryIndexOnceWhateverTheThreadsAndPieces) {
    for (int threads : {1, 3, 8})
        for (int grain : {1, 7, 800, 0}) {
            SCOPED_TRACE(testing::Message() << threads << " threads, grain " << grain);
            WorkerPool pool(threads);
            EXPECT_EQ(pool.threads(), threads);
            for (int round = 0; round < 3; ++round) {
                std::vector<std::atomic<int>> hits(802);
                pool.run(2, 800, grain, [&](int a, int b) {
                    ASSERT_LE(a, b);
                    for (int i = a; i <= b; ++i) hits[static_cast<std::size_t>(i)].fetch_add(1);
                });
                for (int i = 0; i < 802; ++i)
                    ASSERT_EQ(hits[static_cast<std::size_t>(i)].load(), i >= 2 && i <= 800 ? 1 : 0) << i;
            }
            bool called = false;
            pool.run(5, 4, grain, [&](int, int) { called = true; });
            EXPECT_FALSE(called);
        }
}

TEST(WorkerPool, StopSkipsThePiecesNotBegun) {
    WorkerPool pool(4);
    std::atomic<int> done{0};
    pool.run(
        1, 800, 1, [&](int, int) { done.fetch_add(1); }, [&] { return done.load() >= 10; });
    EXPECT_GE(done.load(), 10);
    EXPECT_LT(done.load(), 800);
}

// start hands the pieces over and returns: the caller works meanwhile
// (here it releases the pieces, which wait for it), finish then takes what
// is left; every index once, also with no workers at all.
TEST(WorkerPool, StartReturnsAndFinishCompletesTheLoop) {
    for (int threads : {1, 3, 8}) {
        SCOPED_TRACE(threads);
        WorkerPool pool(threads);
        std::atomic<bool> go{false};
        std::vector<std::atomic<int>> hits(400);
        const std::function<void(int, int)> body = [&](int a, int b) {
            while (!go.load()) std::this_thread::sleep_for(std::chrono::microseconds(50));
            for (int i = a; i <= b; ++i) hits[static_cast<std::size_t>(i)].fetch_add(1);
        };
        pool.start(0, 399, 10, body);
        EXPECT_TRUE(pool.in_progress());
        go.store(true);
        pool.finish();
        EXPECT_FALSE(pool.in_progress());
        for (int i = 0; i < 400; ++i) ASSERT_EQ(hits[static_cast<std::size_t>(i)].load(), 1) << i;
        pool.finish();  // nothing in progress: nothing happens
    }
}

// Idle workers sleep: while the caller works alone between loops (a page
// drawn between the batches of a search) the workers take no processor
// time.  Each loop keeps every worker busy to its end; then, over the idle
// time after it, the process's processor time less the caller's is the
// workers'.  Workers that watched for the next loop for 0.3 ms after each
// would take about 40 x 7 x 0.3 ms here.
TEST(WorkerPool, IdleWorkersTakeNoProcessorTime) {
    WorkerPool pool(8);
    auto cpu_us = [](clockid_t c) {
        timespec t{};
        clock_gettime(c, &t);
        return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
    };
    std::atomic<int> n{0};
    double workers = 0.0;
    for (int round = 0; round < 40; ++round) {
        pool.run(1, 16, 1, [&](int a, int b) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            n.fetch_add(b - a + 1);
        });
        const double p0 = cpu_us(CLOCK_PROCESS_CPUTIME_ID), t0 = cpu_us(CLOCK_THREAD_CPUTIME_ID);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        workers += (cpu_us(CLOCK_PROCESS_CPUTIME_ID) - p0) - (cpu_us(CLOCK_THREAD_CPUTIME_ID) - t0);
    }
    EXPECT_EQ(n.load(), 640);
    EXPECT_LT(workers, 10000.0);  // microseconds
}

TEST(search_threads_from_env, WholeNumberFrom1To256ElseTheCores) {
    struct Case {
        const char* value;
        int want;  // 0: the number of cores
    };
    const Case cases[] = {{"1", 1},  {"8", 8},  {"256", 256}, {"0", 0},  {"257", 0},
                          {"-2", 0}, {"4x", 0}, {"", 0},      {"nan", 0}};
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        setenv("VOK_THREADS", c.value, 1);
        EXPECT_EQ(search_threads_from_env(), c.want ? c.want : cores);
    }
    unsetenv("VOK_THREADS");
    EXPECT_EQ(search_threads_from_env(), cores);
}

}  // namespace
}  // namespace vok
