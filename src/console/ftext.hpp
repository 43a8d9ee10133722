// Fixed-length texts, padded with blanks, as the data blocks and dialogs keep
// them: assigning a longer text cuts it, a shorter one is filled with blanks.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace vok {

// s cut or blank-filled to exactly n characters.
inline std::string pad(std::string_view s, std::size_t n) {
    std::string r(s.substr(0, std::min(s.size(), n)));
    r.resize(n, ' ');
    return r;
}

// s without its leading and trailing blanks (only ' ' counts as blank).
inline std::string_view trim(std::string_view s) {
    std::size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return s.substr(0, 0);
    std::size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

// s without its trailing blanks.
inline std::string_view rtrim(std::string_view s) {
    std::size_t b = s.find_last_not_of(' ');
    return b == std::string_view::npos ? s.substr(0, 0) : s.substr(0, b + 1);
}

// s right-aligned in n characters (cut to its first n when longer).
inline std::string rjust(std::string_view s, std::size_t n) {
    if (s.size() >= n) return std::string(s.substr(0, n));
    return std::string(n - s.size(), ' ') + std::string(s);
}

template <int N>
struct FText {
    static_assert(N > 0);
    std::array<char, N> c{};

    FText() { c.fill(' '); }
    FText(std::string_view s) { assign(s); }  // NOLINT: implicit by design
    FText& operator=(std::string_view s) {
        assign(s);
        return *this;
    }
    void assign(std::string_view s) {
        std::size_t n = std::min<std::size_t>(s.size(), N);
        std::copy_n(s.data(), n, c.data());
        std::fill(c.begin() + static_cast<std::ptrdiff_t>(n), c.end(), ' ');
    }
    static constexpr int size() { return N; }
    std::string_view view() const { return {c.data(), static_cast<std::size_t>(N)}; }
    std::string str() const { return std::string(view()); }
    std::string_view trimmed() const { return trim(view()); }
    bool blank() const { return trimmed().empty(); }
    char& operator[](int i) { return c[static_cast<std::size_t>(i)]; }  // 0-based
    char operator[](int i) const { return c[static_cast<std::size_t>(i)]; }
    bool operator==(const FText& o) const { return c == o.c; }
    bool operator==(std::string_view s) const { return view() == pad(s, N); }
};

}  // namespace vok
