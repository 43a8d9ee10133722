#include "analysis/fsxsttwrite.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "analysis/analysis_fixture.hpp"
#include "console/runinfo.hpp"
#include "console/stop.hpp"
#include "faults/blocks.hpp"
#include "faults/fstype.hpp"
#include "math/angles.hpp"
#include "misfit/fsinv.hpp"
#include "misfit/fsxstt.hpp"
#include "misfit/misfit_fixture.hpp"
#include "tensors/blocks.hpp"
#include "tensors/stttype.hpp"

namespace vok {
namespace {

using test::count;

std::string read_file(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

bool has(const std::string& hay, const std::string& needle) {
    return hay.find(needle) != std::string::npos;
}

class Fsxsttwrite : public test::AnalysisTest {
  protected:
    void SetUp() override {
        AnalysisTest::SetUp();
        runinfocom = Runinfocom{};
        runinfocom.runmainnam = "vok";
        runinfocom.runmainver = "1.0";
        runinfocom.runmaindat = "12-12-2026";
        runinfocom.runsystem = "Test system";
        runinfocom.rundate = "01-02-2026";
        runinfocom.runtime = "10:20:30";
    }
    static std::string path(const std::string& name) { return name; }

    // A fault set of type id with n data; datum i has angles derived from i,
    // id 10 i (the last one 123456, wider than its field).
    static void faults(int id, int n) {
        fstype(id, 1);
        Fsblk1& b = fsblk1;
        fsblk2.titlefs = "Faults of the test";
        fsblk2.filefs = "faults.txt";
        for (int i = 1; i <= n; ++i) {
            for (int p = 1; p <= b.nmultfs; ++p) {
                const float s = static_cast<float>(10 * i + 90 * (p - 1));
                b.rfs(i, b.jfsacol(b.ivazi(p))) = rad(s);
                b.rfs(i, b.jfsacol(b.ivdip(p))) = rad(i == 1 ? 0.0f : 45.5f);
                b.rfs(i, b.jfsacol(b.ivrak(p))) = rad(i == 2 ? -180.0f : -30.4f * static_cast<float>(p));
            }
            b.ifs(i, b.jfsacol(b.ividfs)) = i == n ? 123456 : 10 * i;
        }
        b.nfs = n;
    }
    // Two tensors of type 200 with their axes, labels and global misfits.
    static void tensors() {
        int id = 200;
        stttype(id, 1);
        Sttblk1& b = sttblk1;
        Sttblk2& t = sttblk2;
        t.titlestt = "Tensors";
        t.filestt = "tensors.txt";
        const auto col = [&](int iv) { return b.jsttacol(iv); };
        for (int j = 1; j <= 2; ++j) {
            const float fj = static_cast<float>(j);
            b.rstt(j, col(b.ivtheta)) = rad(30.0f * fj);
            b.rstt(j, col(b.ivphi)) = rad(45.0f);
            b.rstt(j, col(b.ivpsi)) = rad(j == 1 ? -0.0001f : -12.5f);
            b.rstt(j, col(b.ivr0)) = j == 1 ? 0.5f : 0.08f;
            for (int k = 1; k <= 3; ++k) {
                b.rstt(j, col(b.ivazstt(k))) = rad(100.0f * static_cast<float>(k) + fj);
                b.rstt(j, col(b.ivplstt(k))) = rad(10.0f * static_cast<float>(k));
            }
            b.rstt(j, col(b.ivftm)) = 12.3456f * fj;
            b.istt(j, col(b.ividstt)) = j == 1 ? 7 : 8;
            t.cstt(j, col(b.ivlabstt)) = j == 1 ? "a label longer than twenty" : "short";
        }
        b.nstt = 2;
    }
    // Results of the n data under tensors 1..2: every slot k of plane p
    // holds a value that names datum, tensor and slot.
    static void results(int n) {
        Fsxsttblk& r = fsxsttblk;
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= 2; ++j) {
                const float base = static_cast<float>(i) + 0.1f * static_cast<float>(j);
                r.rfsxstt(i, j, r.kftm) = 10.0f * base;
                for (int p = 1; p <= 2; ++p) {
                    const float fp = static_cast<float>(p);
                    r.rfsxstt(i, j, r.kdrake(p)) = 100.0f * fp + base;
                    r.rfsxstt(i, j, r.kprake(p)) = i == 1 ? kPiStored : -rad(base * fp);
                    r.rfsxstt(i, j, r.kr0match(p)) = i == 2 ? -0.08f : 0.01f * base;
                    r.rfsxstt(i, j, r.ktau(p)) = 0.25f;
                    r.rfsxstt(i, j, r.ksign(p)) = 0.5f / base;
                }
            }
    }
    // A write in mode 1 of option iopt to a new file; the file's text.
    std::string write1(const std::string& name, int iopt, int nupto = 2) {
        keyboard(path(name) + "\n");
        fsxsttwrite(nupto, 1, std::min(nupto, 2), 1, fsblk1.nfs, iopt, 1);
        return read_file(path(name));
    }
};

std::string fixture(const std::string& name) {
    return read_file(std::string(VOK_FIXTURES) + "/analysis/" + name);
}

// The whole file in both layouts, against files written by hand from the
// layout rules: one plane per datum in the tabulated layout, two planes and
// twelve data (blocks of 10 and 2 columns) in the printing layout.
TEST_F(Fsxsttwrite, BothLayoutsMatchTheirExpectedFiles) {
    faults(100, 3);
    tensors();
    results(3);
    const std::string tab = write1("tab.txt", 302);
    EXPECT_EQ(tab, fixture("fsxstt_tab302.txt"));
    const std::string o = out();
    EXPECT_TRUE(has(o, " WRITING COMPLETED\n")) << o;
    EXPECT_TRUE(has(o, " output file " + path("tab.txt") + " closed\n")) << o;
    EXPECT_FALSE(has(o, "close output file")) << o;
    EXPECT_FALSE(fsxsttwrite_open());

    faults(300, 12);
    results(12);
    fsxsttout.ltabul = false;
    EXPECT_EQ(write1("prn.txt", 302), fixture("fsxstt_prn302.txt"));
}
TEST_F(Fsxsttwrite, StartUpSetsTheDefaults) {
    fsxsttout.ltabul = false;
    fsxsttwrite(0, 1, 0, 1, 0, 302, 5);
    EXPECT_TRUE(has(out(), " INITIALIZING ANALYSIS OUTPUT\n"));
    EXPECT_TRUE(fsxsttout.ltabul);
    EXPECT_EQ(fsxsttwrite_file_name(), "fsxstt_out.txt");
    EXPECT_FALSE(std::filesystem::exists("fsxstt_out.txt"));
}

// The menu: a layout change, a write kept open, a second write appended to
// it with the warning and the banner, then leaving closes the file.
TEST_F(Fsxsttwrite, MenuWritesAndAppends) {
    faults(100, 3);
    tensors();
    results(3);
    keyboard("1\nn\n100\nres.txt\nn\n200\nn\n\n");
    fsxsttwrite(2, 1, 2, 1, 3, 100, 0);
    const std::string o = out();
    EXPECT_TRUE(has(o, " OUTPUT FILE NAME      : fsxstt_out.txt                \n")) << o;
    EXPECT_TRUE(has(o, "  Tabulated ..........................1 T\n  Printing ...........................1 F\n")) << o;
    EXPECT_TRUE(has(o, "  Both 101 + 202 ...................302\n")) << o;
    EXPECT_TRUE(has(o, " EXIT ...............................99\n")) << o;
    EXPECT_TRUE(has(o, "  Tabulated ..........................1 F\n")) << o;  // after the answer n
    EXPECT_EQ(count(o, " WRITING COMPLETED\n"), 2) << o;
    EXPECT_TRUE(has(o, " output file res.txt is already opened\n ==> data will be appended to it\n")) << o;
    EXPECT_TRUE(has(o, " output file res.txt closed\n")) << o;
    EXPECT_FALSE(fsxsttwrite_open());
    const std::string f = read_file("res.txt");
    const std::string eq(92, '=');
    EXPECT_EQ(count(f, "SOFTWARE/HARDWARE INFORMATION"), 2);
    EXPECT_TRUE(has(f, eq + "\n APPENDED OUTPUT\n" + eq + "\n" + eq + "\n SOFTWARE/HARDWARE")) << f;
    EXPECT_TRUE(has(f, " Output option         :   100\n"));
    EXPECT_TRUE(has(f, " Output option         :   200\n"));
    // 100: no global error table; 200: T2 and the global errors, no T1.
    EXPECT_EQ(count(f, "GLOBAL ERROR IN DEGREES"), 1);
    EXPECT_EQ(count(f, "PER  FAULT DATA       &    STRESS TENSOR"), 1);
    EXPECT_EQ(count(f, "PER  STRESS TENSOR    &    FAULT DATA"), 1);
    EXPECT_EQ(count(f, "\t"), 0) << "the printing layout was chosen";
    EXPECT_EQ(fsxsttwrite_file_name(), "res.txt");
}

// Odd modes write once or not at all; the tabulated layout wraps lines after
// 500 values; no analysed tensor gives column blocks without columns.
TEST_F(Fsxsttwrite, OddModesWrapsAndEmptyColumns) {
    faults(100, 650);
    tensors();
    fsxsttwrite(2, 1, 2, 1, 650, 12345, 1);  // not an option: counts as 99
    EXPECT_FALSE(std::filesystem::exists("fsxstt_out.txt"));
    EXPECT_EQ(out(), "");

    const std::string f = write1("wrap.txt", 200);
    // The index head of T2: 500 columns, then a line that starts with a TAB.
    std::string head = "     \t\\indx";
    for (int c = 1; c <= 500; ++c) head += "\t" + std::string(7 - std::to_string(c).size(), ' ') + std::to_string(c);
    head += "\n\t    501\t    502";
    EXPECT_TRUE(has(f, head)) << f.substr(0, 200);

    const std::string none = write1("none.txt", 100, 0);
    EXPECT_TRUE(has(none, " Analysed up to tensor :     0\n"));
    EXPECT_TRUE(has(none, "      \t\\indx\n  indx\tid\\id\n     1\t   10\n")) << none;
    fsxsttout.ltabul = false;
    const std::string none_prn = write1("none_prn.txt", 100, 0);
    EXPECT_FALSE(has(none_prn, "\\indx"));
}

// Failures: nothing says "WRITING COMPLETED"; a cancelled or refused write
// leaves no file; the box of a failed file names the file that was tried.
TEST_F(Fsxsttwrite, FailedAndCancelledWrites) {
    faults(100, 3);
    tensors();
    results(3);
    struct Case {
        const char* what;
        const char* answers;
        int it2, ifs2;
        const char* says;
        bool command_file;
        const char* named;  // the file the box names ("" no file box)
    } cases[] = {
        {"empty answer", "\n", 2, 3, " WRITING CANCELLED", false, ""},
        {"99", "99\n", 2, 3, " WRITING CANCELLED", false, ""},
        {"99 from a command file", "99\n", 2, 3, " WRITING CANCELLED", true, ""},
        {"existing file kept", "old.txt\nn\n", 2, 3, " COULD NOT OPEN OUTPUT FILE", false, "old.txt"},
        {"existing file under a command file", "old.txt\n", 2, 3, " COULD NOT OPEN OUTPUT FILE", true, "old.txt"},
        {"no such folder", "no/such/res.txt\n", 2, 3, " COULD NOT OPEN OUTPUT FILE", false, "no/such/res.txt"},
        {"write error", "/dev/full\ny\n", 2, 3, " ERROR WHILE WRITING OUTPUT FILE", false, "/dev/full"},
        {"tensor row above those analysed", "", 3, 3, " INDEX OUT OF RANGE", false, ""},
        {"fault row above the data", "", 2, 4, " INDEX OUT OF RANGE", false, ""},
    };
    std::ofstream("old.txt") << "keep me\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.command_file)
            command_file(c.answers);
        else
            keyboard(c.answers);
        fsxsttwrite(2, 1, c.it2, 1, c.ifs2, 302, 1);
        iocom.lunin = kUnitKeyboard;
        iocom.lcomfop = false;
        const std::string o = out();
        EXPECT_TRUE(has(o, c.says)) << o;
        EXPECT_FALSE(has(o, "WRITING COMPLETED")) << o;
        if (*c.named != '\0') {
            EXPECT_TRUE(has(o, std::string(" OUTPUT FILE NAME = ") + c.named + " ")) << o;
        }
        EXPECT_FALSE(has(o, "OUTPUT FILE NAME = fsxstt_out.txt")) << o;
        EXPECT_FALSE(fsxsttwrite_open());
    }
    EXPECT_EQ(read_file("old.txt"), "keep me\n");
    EXPECT_FALSE(std::filesystem::exists("99"));
    EXPECT_FALSE(std::filesystem::exists("fsxstt_out.txt"));
}

// A file left open by the menu is closed by the orderly end of the run.
TEST_F(Fsxsttwrite, OrderlyExitClosesTheOpenFile) {
    faults(100, 3);
    tensors();
    keyboard("100\nopen.txt\nn\n");
    EXPECT_THROW(fsxsttwrite(2, 1, 2, 1, 3, 100, 0), RunStop);
    EXPECT_TRUE(fsxsttwrite_open());
    run_orderly_exit();
    EXPECT_FALSE(fsxsttwrite_open());
    EXPECT_TRUE(has(read_file("open.txt"), " Output option         :   100\n"));
}

}  // namespace
}  // namespace vok
