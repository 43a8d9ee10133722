#include "search/pool.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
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
