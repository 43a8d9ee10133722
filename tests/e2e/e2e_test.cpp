// Runs the vok binary on each scripted case and checks what it prints and writes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Splits on '\n' with getline, so unlike test::lines a last line without its '\n' is kept; a '\r'
// stays on its line, and empty text gives no lines.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> v;
    std::istringstream is(text);
    for (std::string l; std::getline(is, l);) v.push_back(l);
    return v;
}

// A file that cannot be opened gives an empty string, as no bytes reach the stream.
std::string slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// status stays -1 when popen fails or the child does not exit normally, so it cannot match an
// expected status of 0.
struct VokRun {
    std::string out;
    int status = -1;
};

// Runs vok in dir on the answers of input, with the clock, system and user
// fixed; plots go to the recording device unless cairo is set.
VokRun run_vok(const fs::path& dir, const fs::path& input, bool cairo = false) {
    // env -u removes VOK_PLOT_DEVICE from the environment so that vok uses its own default device;
    // 2>&1 folds stderr into the captured text, so expect lines match both streams.
    std::string cmd = "cd '" + dir.string() + "' && env " +
                      std::string(cairo ? "-u VOK_PLOT_DEVICE " : "VOK_PLOT_DEVICE=recording ") +
                      "VOK_DATE=12-12-2026 VOK_TIME=10:20:30 VOK_SYSTEM=Linux-test VOK_USER=tester '" VOK_BINARY
                      "' < '" +
                      input.string() + "' 2>&1";
    VokRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

class E2E : public ::testing::TestWithParam<std::string> {};

TEST_P(E2E, Case) {
    const std::string name = GetParam();
    fs::path cases(VOK_E2E_CASES);
    // The pid keeps directories of concurrent test processes apart; remove_all clears one left by
    // a failed earlier run.
    fs::path dir = fs::temp_directory_path() / ("vok-e2e-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::vector<std::string> expect = lines_of(slurp(cases / (name + ".expect")));
    for (const auto& e : expect)
        if (e.rfind("copy ", 0) == 0) {
            fs::path src = fs::path(VOK_SOURCE_DIR) / e.substr(5);
            fs::copy_file(src, dir / src.filename(), fs::copy_options::overwrite_existing);
        }
    VokRun r = run_vok(dir, cases / (name + ".in"));
    std::ofstream(dir / "stdout.txt") << r.out;
    std::vector<std::string> out = lines_of(r.out);
    int want_status = 0;
    std::size_t at = 0;  // next output line a '>' may match
    std::vector<std::string> file_lines;
    std::size_t file_at = 0;
    std::string file_name;
    for (const auto& e : expect) {
        if (e.empty() || e[0] == '#' || e.rfind("copy ", 0) == 0) continue;
        if (e.rfind("> ", 0) == 0) {
            std::string want = e.substr(2);
            std::size_t i = at;
            while (i < out.size() && out[i].find(want) == std::string::npos) ++i;
            EXPECT_LT(i, out.size()) << "not found after output line " << at << ": " << want;
            if (i < out.size()) at = i + 1;
        } else if (e.rfind("!> ", 0) == 0) {
            std::string bad = e.substr(3);
            for (std::size_t i = at; i < out.size(); ++i)
                EXPECT_EQ(out[i].find(bad), std::string::npos) << "unexpected after line " << at << ": " << out[i];
        } else if (e.rfind("! ", 0) == 0) {
            std::string bad = e.substr(2);
            for (const auto& l : out) EXPECT_EQ(l.find(bad), std::string::npos) << "unexpected: " << l;
        } else if (e.rfind("exit ", 0) == 0) {
            // The last "exit N" line wins; without one vok must exit with 0.
            want_status = std::atoi(e.c_str() + 5);
        } else if (e.rfind("file ", 0) == 0) {
            // "file " starts a new comparison from the file's first line; a missing file gives no
            // lines, so its first "| " line fails.
            file_name = e.substr(5);
            EXPECT_TRUE(fs::exists(dir / file_name)) << "missing file " << file_name;
            file_lines = lines_of(slurp(dir / file_name));
            file_at = 0;
        } else if (e.rfind("nofile ", 0) == 0) {
            EXPECT_FALSE(fs::exists(dir / e.substr(7))) << "file should not exist: " << e.substr(7);
        } else if (e.rfind("| ", 0) == 0 || e == "|") {
            std::string want = e.size() > 2 ? e.substr(2) : "";
            ASSERT_LT(file_at, file_lines.size()) << file_name << " ends before: " << want;
            EXPECT_EQ(file_lines[file_at], want) << file_name << " line " << file_at + 1;
            ++file_at;
        } else {
            // An unknown prefix fails, so a mistyped expect line cannot pass unnoticed.
            ADD_FAILURE() << "bad expect line: " << e;
        }
    }
    EXPECT_EQ(r.status, want_status);
    if (HasFailure() || std::getenv("VOK_E2E_KEEP")) {
        std::cerr << "run directory: " << dir << "\n";
        // Only the last 6000 characters of the output are printed.
        if (HasFailure()) std::cerr << r.out.substr(r.out.size() > 6000 ? r.out.size() - 6000 : 0) << "\n";
    } else {
        fs::remove_all(dir);
    }
}

// Two runs of the same answers, seconds apart, write the same PDF and PNG
// files byte for byte: the PDF's creation date is the run's fixed clock.
TEST(E2EFiles, PlotFilesOfAFixedClockAreReproducible) {
    const fs::path input = fs::path(VOK_E2E_CASES) / "plot_open_close.in";
    std::vector<fs::path> dirs;
    for (int k = 0; k < 2; ++k) {
        if (k > 0) ::sleep(1);  // a clock read while writing would differ
        dirs.push_back(fs::temp_directory_path() /
                       ("vok-e2e-repro-" + std::to_string(k) + "-" + std::to_string(::getpid())));
        fs::remove_all(dirs.back());
        fs::create_directories(dirs.back());
        // true unsets VOK_PLOT_DEVICE, so vok writes PDF and PNG files through its default device.
        ASSERT_EQ(run_vok(dirs.back(), input, true).status, 0);
    }
    const std::string pdf = slurp(dirs[0] / "vok.pdf");
    // The creation date must be the digits of the fixed VOK_DATE and VOK_TIME, year first, with or
    // without the "D:" prefix.
    EXPECT_TRUE(std::regex_search(pdf, std::regex(R"(/CreationDate \((D:)?20261212102030\))")));
    for (const char* field : {"/ModDate", "/ID"}) EXPECT_EQ(pdf.find(field), std::string::npos) << field;
    for (const char* f : {"vok.pdf", "vok_p01.png", "vok-2.pdf", "vok-2_p01.png"}) {
        SCOPED_TRACE(f);
        const std::string first = slurp(dirs[0] / f);
        // Two missing files would both read as empty and compare equal, so each must have content.
        EXPECT_FALSE(first.empty());
        EXPECT_TRUE(first == slurp(dirs[1] / f));
    }
    if (!HasFailure())
        for (const fs::path& d : dirs) fs::remove_all(d);
}

std::vector<std::string> case_names() {
    std::vector<std::string> v;
    // The order of directory_iterator is unspecified; sorting keeps the case list stable between
    // runs.
    for (const auto& e : fs::directory_iterator(VOK_E2E_CASES))
        if (e.path().extension() == ".in") v.push_back(e.path().stem().string());
    std::sort(v.begin(), v.end());
    return v;
}

// Each case is named by its file stem, so a stem must be a valid test name.
INSTANTIATE_TEST_SUITE_P(Cases, E2E, ::testing::ValuesIn(case_names()), [](const auto& info) { return info.param; });

}  // namespace
