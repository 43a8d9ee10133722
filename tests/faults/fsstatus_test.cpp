#include "faults/fsstatus.hpp"

#include <string>

#include "faults/blocks.hpp"
#include "faults/fstype.hpp"
#include "support/console_fixture.hpp"

namespace vok {
namespace {

using FsStatusTest = test::ConsoleTest;

// The report receives the set's own tables in the right order: each variable
// line pairs a name with its kind and column.
TEST_F(FsStatusTest, ReportsTheCurrentTypeAndItsVariables) {
    fsblk1 = Fsblk1{};
    fsblk2 = Fsblk2{};
    int id = 313;
    fstype(id, 5);
    fstype(id = 313, 1);
    fsblk1.nfs = 42;
    fsblk2.filefs = "/a/directory/name/long/enough/to/be/cut/anywhere/else/than/here/mechanisms_2024.txt";
    out();
    int ilist = 3;
    fs_status(ilist, iocom.lunout, 1);
    const std::string o = out();
    for (const char* line :
         {" FAULT DATA STATUS", " type name      : FPS+3D coord", " type index     :   313", " nb of variables:    11",
          " nb of data     :    42", " max nb of data :   800",
          " input file name: "
          "/a/directory/name/long/enough/to/be/cut/anywhere/else/than/here/mechanisms_2024.txt",
          " | 7|       strike_2  |1| 7|", " |10|       fps id    |2| 1|", " |11|       label     |3| 1|"}) {
        EXPECT_NE(o.find(std::string(line) + (line[1] == '|' ? "" : "\n")), std::string::npos) << line << "\n" << o;
    }
    const DataSummary sm = fs_summary();
    EXPECT_EQ(sm.name, "FAULT");
    EXPECT_EQ(sm.type_id, 313);
    EXPECT_EQ(sm.type_index, fsblk1.itypfs);
    EXPECT_EQ(trim(sm.type_name), "FPS+3D coord");
    EXPECT_EQ(sm.file, fsblk2.filefs);
    EXPECT_EQ(sm.count, 42);
    fsblk1.itypfs = kMaxTypFs + 5;  // an index outside the table reads as "no type"
    EXPECT_EQ(fs_summary().type_index, 0);
}

}  // namespace
}  // namespace vok
