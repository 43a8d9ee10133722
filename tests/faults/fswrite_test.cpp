#include "faults/fswrite.hpp"

#include <filesystem>
#include <fstream>
#include <string>

#include "console/fmt.hpp"
#include "console/stop.hpp"
#include "console/units.hpp"
#include "faults/blocks.hpp"
#include "faults/fslayouts.hpp"
#include "faults_fixture.hpp"
#include "math/angles.hpp"

namespace vok {
namespace {

using test::count;
using test::has;
using test::read_file;

class FswriteTest : public test::FaultsTest {
  protected:
    void SetUp() override {
        FaultsTest::SetUp();
        fswrite0(5);
        startup_ = out();
    }
    // Two faults of type 100 read from `input` (a path in the scratch directory).
    void faults100(const std::string& input = "site3.txt") {
        set_type(100);
        fsblk2.filefs = path(input);
        fsblk2.titlefs = "Site";
        for (int i = 1; i <= 2; ++i) {
            fsblk1.rfs(i, 1) = rad(10.0f * i);
            fsblk1.rfs(i, 2) = rad(45);
            fsblk1.rfs(i, 3) = rad(-90);
            fsblk1.ifs(i, 1) = i;
        }
        fsblk1.nfs = 2;
    }
    // Answers from a command file (output level 1), as a command file gives them.
    static void command_file(std::string answers) {
        iocom.lunin = kUnitCommandFile;
        iocom.lcomfop = true;
        iocom.lwito(2) = false;
        units_script(kUnitCommandFile, std::move(answers));
    }
    std::string run() {
        fswrite0(0);
        return out();
    }
    // The block that a layout writes for the current set.
    std::string block(bool (*writer)(int)) {
        const std::string name = path("expected.txt");
        EXPECT_TRUE(unit_open(99, name, OpenMode::write));
        EXPECT_TRUE(writer(99));
        EXPECT_TRUE(unit_close(99));
        return read_file(name);
    }
    static bool adr(int u) { return fs_write_adr(u, false); }

    std::string startup_;
};

TEST_F(FswriteTest, StartUpAndTypesWithoutOutput) {
    EXPECT_TRUE(has(startup_, " INITIALIZING FAULT DATA OUTPUT\n"));
    EXPECT_EQ(fsblk1.ifmtfsw, 1);
    EXPECT_FALSE(fswrite_output_open());
    for (int id : {0, 110, 400, 411}) {
        SCOPED_TRACE(id);
        set_type(id);
        const std::string o = run();  // asks nothing: the keyboard is empty
        EXPECT_TRUE(has(o, " DATA TYPE ID   =" + fmt_i(id, 4) + "\n"));
        EXPECT_TRUE(has(o, " CANNOT WRITE THIS DATA TYPE\n"));
        EXPECT_TRUE(has(o, " ====> EXITING WITHOUT SAVING DATA\n"));
        EXPECT_FALSE(has(o, "FAULT DATA OUTPUT"));
    }
}

TEST_F(FswriteTest, MenuListsTheFormatsOfTheType) {
    faults100();
    keyboard("5\n3\n99\n");
    std::string o = run();
    EXPECT_TRUE(has(o, " Output file name    : vok.fs.dat                    \n"));
    EXPECT_TRUE(has(o, " A&R:strike,dip,rake+az,plng   ... 1\n"));
    EXPECT_TRUE(has(o, " Etchecopar's faille           ... 4\n"));
    EXPECT_TRUE(has(o, " UNKNOWN ANSWER !\n ==> BACK TO MENU WITHOUT ACTION\n"));
    EXPECT_TRUE(has(o, " Current format name : Tabulated modified Etchecopar \n"));
    EXPECT_EQ(fsblk1.ifmtfsw, 3);
    EXPECT_EQ(fsblk1.nfmtfs, 4);

    // Type 200 offers one format: the index falls back to it.
    set_type(150);
    int id = 200;
    fstype(id, 11);
    keyboard("99\n");
    o = run();
    EXPECT_TRUE(has(o, " A&R:2x(strk,dp,rk),strk,dp,id ... 1\n"));
    EXPECT_TRUE(has(o, " Current format index:      1\n"));
    EXPECT_EQ(fsblk1.nfmtfs, 1);
}

TEST_F(FswriteTest, ListedFormatThatCannotBeWritten) {
    set_type(150);
    keyboard("0\n99\n");
    const std::string o = run();
    EXPECT_TRUE(has(o, " FORMAT NAME    = A&R:strike,dip,rake+strike,dip\n"));
    EXPECT_TRUE(has(o, " CANNOT WRITE THIS FORMAT\n"));
    EXPECT_FALSE(has(o, "OPENING"));
    EXPECT_EQ(count(o, " Default =            0\n"), 2) << "the next answer still proposes to write";
}

// Under a command file: the proposed name (input name plus suffix, whole),
// a second block appended to the file left open, and the default 99 after a
// write.
TEST_F(FswriteTest, ProposedNameAndAppendedBlocks) {
    const std::string input = "a_rather_long_input_file_name_2009.dat";
    faults100(input);
    command_file("0\n\nn\n3\n0\nn\n\n");
    const std::string o = run();
    const std::string name = path(input) + "_fs_adr.txt";
    EXPECT_EQ(read_file(name), block(adr) + block(fs_write_etc_tab));
    EXPECT_EQ(count(o, " WRITING COMPLETED\n"), 2);
    EXPECT_EQ(count(o, " NUMBER OF SAVED DATA =      2\n"), 2);
    EXPECT_EQ(count(o, " OPENING fault data output FILE\n"), 1);
    EXPECT_TRUE(has(o, " output file " + name + " is already opened\n ==>  data will be appended to it\n"));
    EXPECT_TRUE(has(o, " output file " + name + " closed\n"));
    EXPECT_FALSE(fswrite_output_open());
    EXPECT_EQ(fswrite_output_name(), name);
}

// At the keyboard an existing file is replaced when the user agrees; under a
// command file it is a failed open that ends the command.
TEST_F(FswriteTest, ExistingFile) {
    faults100();
    const std::string name = path("x.txt");
    std::ofstream(name) << "old\n";

    command_file("0\n" + name + "\ny\n99\n");
    std::string o = run();
    EXPECT_TRUE(has(o, " COULD NOT OPEN OUTPUT FILE\n"));
    EXPECT_TRUE(has(o, " OUTPUT FILE HAS NOT BEEN WRITTEN\n"));
    EXPECT_FALSE(has(o, "WRITING COMPLETED"));
    EXPECT_EQ(read_file(name), "old\n");

    iocom = Iocom{};
    iocom.lpause = false;
    keyboard("0\n" + name + "\ny\ny\n99\n");
    o = run();
    EXPECT_TRUE(has(o, " WRITING COMPLETED\n"));
    EXPECT_TRUE(has(o, " output file " + name + " closed\n"));
    EXPECT_EQ(read_file(name), block(adr));
}

TEST_F(FswriteTest, FilesThatCannotBeWritten) {
    faults100();
    struct Case {
        std::string answers, message;
    };
    const Case cases[] = {
        {"0\n" + path("missing/out.txt") + "\n", " COULD NOT OPEN OUTPUT FILE\n"},
        {"0\n\n", " COULD NOT OPEN OUTPUT FILE\n"},  // nothing chosen
        {"0\n/dev/full\ny\n", " ERROR WHILE WRITING OUTPUT FILE\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers);
        keyboard(c.answers);
        const std::string o = run();  // the command ends: no further answer is read
        EXPECT_TRUE(has(o, c.message));
        EXPECT_TRUE(has(o, " OUTPUT FILE HAS NOT BEEN WRITTEN\n ====> DATA ARE UNSAVED\n"));
        EXPECT_FALSE(has(o, "WRITING COMPLETED"));
        EXPECT_FALSE(fswrite_output_open());
    }
}

// The end of the input with the file still open: the orderly exit closes it
// with its block complete.
TEST_F(FswriteTest, OrderlyExitClosesTheOpenFile) {
    faults100();
    const std::string name = path("kept.txt");
    keyboard("0\n" + name + "\nn\n");
    EXPECT_THROW(fswrite0(0), RunStop);
    EXPECT_TRUE(fswrite_output_open());
    run_orderly_exit();
    EXPECT_FALSE(fswrite_output_open());
    EXPECT_EQ(read_file(name), block(adr));
}

}  // namespace
}  // namespace vok
