// Splitting captured console output for the session tests.
#pragma once

#include <string>
#include <vector>

namespace vok::test {

// The lines of text, each without its '\n' (a last line without one is dropped).
inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> v;
    std::size_t a = 0, b;
    while ((b = text.find('\n', a)) != std::string::npos) {
        v.push_back(text.substr(a, b - a));
        a = b + 1;
    }
    return v;
}

}  // namespace vok::test
