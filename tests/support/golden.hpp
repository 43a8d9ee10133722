// Golden texts: a text a test produces compared with a file of the source
// tree, byte for byte.  VOK_UPDATE_GOLDEN=1 writes the file instead (after a
// reviewed change of what the program prints).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace vok::test {

// rel: the file's path below the source root, e.g. "tests/axes/golden/menus.txt".
inline void expect_golden(const std::string& text, const std::string& rel) {
    const std::string path = std::string(VOK_SOURCE_DIR) + "/" + rel;
    if (std::getenv("VOK_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << text;
        return;
    }
    std::ifstream f(path, std::ios::binary);
    ASSERT_TRUE(f) << "no golden file " << path << " (VOK_UPDATE_GOLDEN=1 writes it)";
    std::ostringstream want;
    want << f.rdbuf();
    if (want.str() == text) return;
    // The first line that differs, for the report.
    std::istringstream a(want.str()), b(text);
    std::string la, lb;
    int line = 0;
    for (;;) {
        const bool ga = static_cast<bool>(std::getline(a, la)), gb = static_cast<bool>(std::getline(b, lb));
        ++line;
        if (!ga && !gb) break;
        if (!ga || !gb || la != lb) {
            ADD_FAILURE() << rel << " differs at line " << line << "\n  golden: " << (ga ? la : "<end>")
                          << "\n  now:    " << (gb ? lb : "<end>");
            return;
        }
    }
    ADD_FAILURE() << rel << " differs (line ends)";
}

}  // namespace vok::test
