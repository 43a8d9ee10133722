// What the optimal-stress (main menu 255) and optimal-plane (155) commands
// do alike, run on both: the refusals of their source set, and their menus'
// range items, with what each command shows and stores besides.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "console/runinfo.hpp"
#include "optimal/fs2steff.hpp"
#include "optimal/optimal_fixture.hpp"
#include "optimal/stt2cps.hpp"

namespace vok::test {
namespace {

using OptimalCommands = OptimalTest;

const Vec kEast{0, 1, 0}, kDown{0, 0, 1};

// A source set of the wrong type, then one of the right type without data:
// a warning box each time, no menu, no plot, and the set the command would
// build stays as it was.
TEST_F(OptimalCommands, RefuseASourceSetOfTheWrongTypeOrWithoutData) {
    struct Case {
        const char* name;
        void (*run)(int);
        std::function<void()> target;      // the set the command builds, one datum
        std::function<void()> wrong_type;  // the source set, of a type the command refuses
        std::vector<std::string> type_box;
        std::function<void()> empty;  // the source set, right type, no data
        std::string empty_box;
        std::function<void()> target_kept;
    };
    const Case cases[] = {
        {"fs2steff",
         fs2steff,
         [] {
             tensors(200, {{kDown, {1, 0, 0}}});
         },
         [] {
             faults(400, {{10, 60, 0}});
         },
         {" Data name = FAULT PLANE", " Data ID   =  400", " NEED FAULT + SLIP DATA"},
         [] { faults(100, {}); },
         " NO FAULT DATA",
         [] {
             EXPECT_EQ(sttblk1.nstt, 1);
             EXPECT_EQ(sttblk2.filestt, "tensors.txt");
         }},
        {"stt2cps",
         stt2cps,
         [] {
             faults(100, {{10, 60, -85}});
         },
         [] {
             int none = 0;
             stttype(none, 1);
         },
         {" Data name = STRESS (NONE YET)", " Data ID   =    0", " NEED STRESS AXIS DATA"},
         [] { tensors(200, {}); },
         " NO STRESS TENSOR DATA",
         [] {
             EXPECT_EQ(fsblk1.nfs, 1);
             EXPECT_EQ(fsblk2.filefs, "faults.txt");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plot.calls.clear();
        c.target();
        c.wrong_type();
        out();
        c.run(0);
        std::string o = out();
        for (const std::string& line : c.type_box) EXPECT_NE(o.find(line), std::string::npos) << line;
        EXPECT_NE(o.find(" ===> EXITING WITHOUT ACTION"), std::string::npos);
        c.empty();
        c.run(0);
        o = out();
        EXPECT_NE(o.find(c.empty_box), std::string::npos);
        EXPECT_NE(o.find(" ===> EXITING WITHOUT ACTION"), std::string::npos);
        EXPECT_EQ(o.find(" @==="), std::string::npos);  // no menu
        c.target_kept();
        EXPECT_TRUE(plot.calls.empty());
    }
}

// The range items of the menu: items 3..5 (or 3..7) of ten sources give as
// many new items with the ids of their sources; the menu counts them, and
// the command becomes the current routine of the run information.
TEST_F(OptimalCommands, MenuRangeGivesTheItemsOfItsSources) {
    struct Case {
        const char* name;
        void (*run)(int);
        std::function<void()> sources;  // ten sources with ids
        std::string keys;
        std::vector<std::string> shown;  // lines of the menus
        std::function<int()> built;      // items the computation stored
        int count;                       // how many it should
        std::function<int(int)> id;      // id of stored item i
        int first_id;                    // id of the first one
        std::vector<std::string> calls;  // the plot's calls
        std::function<void()> more;      // what the command alone does
    };
    const Case cases[] = {
        // No drawing (14 0); the first is asked after the last (inside
        // [3,10], then [1,7]); the friction and r0 items.
        {"fs2steff",
         fs2steff,
         [] {
             std::vector<Fault> data;
             for (int i = 0; i < 10; ++i) data.push_back({10.0 * i, 50, -90});
             faults(100, data, {101, 102, 103, 104, 105, 106, 107, 108, 109, 110});
         },
         "14\n0\n51\n3\n52\n2\n7\n51\n8\n3\n5\n30\n7\n0.25\n6\n1\n100\n99\n",
         {" friction angle in deg .......5 30.964", " friction coefficient ........6  0.577",
          " friction angle in deg .......5 45.000", " arbitrary r0 ................7  0.250",
          " nb that will be saved:      5", " inside  [3,10]", " inside  [1,7]"},
         [] { return sttblk1.nstt; },
         5,
         [](int t) { return tensor_id(t); },
         103,
         {"frame_reset"},
         [] {
             EXPECT_NEAR(steffset.steffang / kDeg, -22.5, 1e-4);
             EXPECT_FLOAT_EQ(tcol(1, sttblk1.ivr0), 0.25f);
         }},
        // Drawing: the plot is opened for the page of the new faults and
        // the tensors of the range.
        {"stt2cps",
         stt2cps,
         [] {
             std::vector<Axes> data(10, Axes{kDown, kEast});
             tensors(200, data, {21, 22, 23, 24, 25, 26, 27, 28, 29, 30});
         },
         "61\n3\n62\n5\n6\n0\n100\n99\n",
         {" nb that will be saved:      3", " Initial stress tensor ......61      3",
          " friction angle in deg .......5  0.000"},
         [] { return fsblk1.nfs; },
         3,
         [](int i) { return fault_id(i); },
         23,
         {"frame_reset", "open", "page faults 1+3 plane 1 tensors 3..5 N 3"},
         [] {
             for (int i = 1; i <= 3; ++i) {
                 EXPECT_EQ(fault_label(i), "Cj<-st." + std::to_string(22 + i));
                 EXPECT_NEAR(dip(i, 1), 45.0, 2e-3);
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        optimal_reset();
        plot.calls.clear();
        c.sources();
        keyboard(c.keys);
        c.run(0);
        const std::string o = out();
        for (const std::string& line : c.shown) EXPECT_NE(o.find(line), std::string::npos) << line;
        ASSERT_EQ(c.built(), c.count);
        for (int k = 1; k <= c.count; ++k) EXPECT_EQ(c.id(k), c.first_id + k - 1);
        EXPECT_EQ(plot.calls, c.calls);
        EXPECT_EQ(runinfocom.runsubnam.trimmed(), c.name);
        c.more();
    }
}

}  // namespace
}  // namespace vok::test
