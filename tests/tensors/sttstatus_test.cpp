#include "tensors/sttstatus.hpp"

#include <string>

#include "support/console_fixture.hpp"
#include "tensors/blocks.hpp"
#include "tensors/stttype.hpp"

namespace vok {
namespace {

using SttStatusTest = test::ConsoleTest;

// The report receives the set's own tables in the right order: each variable
// line pairs a name with its kind and column, the Sh/Sv variables included.
TEST_F(SttStatusTest, ReportsTheCurrentTypeAndItsVariables) {
    sttblk1 = Sttblk1{};
    sttblk2 = Sttblk2{};
    int id = 0;
    stttype(id, 5);
    stttype(id = 252, 1);
    stttype(id = 262, 11);
    sttblk1.nstt = 7;
    out();
    int ilist = 3;
    stt_status(ilist, iocom.lunout, 1);
    const std::string o = out();
    for (const char* line :
         {" STRESS TENSOR DATA STATUS", " type name      : Si(Az,Pl)+r0+2cc+aSh,iv", " type index     :   262",
          " nb of variables:    18", " nb of data     :     7", " | 8|       X-long    |1| 8|",
          " |14|       id #      |2| 1|", " |16|       AzShmax   |1|14|", " |18|       Vquality  |2| 3|"}) {
        EXPECT_NE(o.find(line), std::string::npos) << line << "\n" << o;
    }
}

}  // namespace
}  // namespace vok
