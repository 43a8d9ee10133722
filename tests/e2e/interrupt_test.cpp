// Ctrl-C at the main menu ends vok in order: the open plot is closed with its
// page kept, the end-of-run block is printed and the status is 130.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Reads the child's output until want appears after from (or 20 s pass).
bool read_until(int fd, std::string& out, const std::string& want, std::size_t from) {
    // A poll that times out only spends one of the 200 waits; end of file or a read error stops
    // early, and the last check still tells whether want arrived after from.
    for (int waits = 0; waits < 200; ++waits) {
        if (out.find(want, from) != std::string::npos) return true;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char buf[4096];
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    return out.find(want, from) != std::string::npos;
}

TEST(Interrupt, CtrlCAtTheMenuEndsTheRunInOrder) {
    const fs::path dir = fs::temp_directory_path() / ("vok-e2e-interrupt-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    int in[2], out[2];
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(pipe(out), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    // In the child, stdin is the in pipe and stdout and stderr both go into the out pipe; _exit
    // after a failure skips the handlers of the forked test process.
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(out[1], 2);
        close(in[1]);
        close(out[0]);
        if (chdir(dir.c_str()) != 0) _exit(127);
        setenv("VOK_DATE", "12-12-2026", 1);
        setenv("VOK_TIME", "10:20:30", 1);
        setenv("VOK_SYSTEM", "Linux-test", 1);
        setenv("VOK_USER", "tester", 1);
        setenv("VOK_PLOT_DEVICE", "record", 1);
        execl(VOK_BINARY, VOK_BINARY, static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent closes the child's ends so that a read returns 0 once vok exits.
    close(in[0]);
    close(out[1]);
    // 30 opens the plot with its default settings; vok then waits at the menu
    // with the keyboard still open.
    const std::string answers = "\n30\n\n\n";
    ASSERT_EQ(write(in[1], answers.data(), answers.size()), static_cast<ssize_t>(answers.size()));
    std::string text;
    ASSERT_TRUE(read_until(out[0], text, "Starting QZ context", 0)) << text;
    // Later searches start here, so text printed before the plot opened cannot satisfy them.
    const std::size_t opened = text.find("Starting QZ context");
    ASSERT_TRUE(read_until(out[0], text, "Enter your choice", opened)) << text;
    kill(pid, SIGINT);
    // Its result is not asserted; the status and the tail below tell what happened.
    read_until(out[0], text, "THAT'S ALL FOLKS", opened);
    int st = 0;
    // Waits up to 100 times 100 ms; a vok still running is killed and reaped before the test
    // fails.
    for (int waits = 0; waits < 100 && waitpid(pid, &st, WNOHANG) == 0; ++waits) usleep(100000);
    if (waitpid(pid, &st, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &st, 0);
        FAIL() << "vok did not end after Ctrl-C";
    }
    close(in[1]);
    close(out[0]);
    ASSERT_TRUE(WIFEXITED(st)) << "vok ended by a signal";
    EXPECT_EQ(WEXITSTATUS(st), 130);
    const std::string tail = text.substr(opened);
    const std::size_t written = tail.find("File written: vok.trace");
    const std::size_t ended = tail.find("EXECUTION TERMINATED AT");
    EXPECT_NE(written, std::string::npos) << tail;
    EXPECT_NE(ended, std::string::npos) << tail;
    // The trace must be reported as written before the end-of-run block.
    EXPECT_LT(written, ended);
    std::ifstream f(dir / "vok.trace");
    std::stringstream trace;
    trace << f.rdbuf();
    // The trace must begin with the open line, at the page size 786 by 1112.
    EXPECT_EQ(trace.str().rfind("open vok 786.00 1112.00\n", 0), 0u) << trace.str();
    EXPECT_NE(trace.str().find("end_page 1\nclose\n"), std::string::npos) << trace.str();
    if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
