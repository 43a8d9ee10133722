// A fresh working directory for a plot test: plot files and the settings
// file are written in the current directory.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace vok::test {

class PlotDir {
  public:
    explicit PlotDir(const std::string& name) {
        namespace fs = std::filesystem;
        const char* base = std::getenv("TEST_TMPDIR");
        dir_ = fs::path(base && *base ? base : fs::temp_directory_path().string()) /
               ("vok-plot-" + name + "-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        old_ = fs::current_path();
        fs::current_path(dir_);
    }
    ~PlotDir() {
        std::filesystem::current_path(old_);
        std::error_code ec;
        if (!std::getenv("VOK_KEEP_PLOTS")) std::filesystem::remove_all(dir_, ec);
    }
    PlotDir(const PlotDir&) = delete;
    PlotDir& operator=(const PlotDir&) = delete;
    const std::filesystem::path& path() const { return dir_; }

  private:
    std::filesystem::path dir_, old_;
};

}  // namespace vok::test
