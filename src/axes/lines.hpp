// Line layouts shared by the menus and messages of the axis library (the
// 43-dash rule is the menus' kRule43).
#pragma once

#include <string>
#include <string_view>

#include "console/fmt.hpp"

namespace vok::axes_detail {

inline const std::string kDash35(35, '-');
inline const std::string kDash13(13, '-');

// Upper bound on the passes of one menu: every pass reads an answer, so the
// end of the input ends a menu long before; the bound only guards the loop.
inline constexpr int kMaxPasses = 100000;

// "text value": the text, one blank and the real in w columns with d decimals.
inline std::string rl(std::string_view text, double x, int w = 8, int d = 3) {
    return std::string(text) + " " + fmt_f(x, w, d);
}
// "text value": the text, one blank and the integer right-aligned in w columns.
inline std::string il(std::string_view text, long long n, int w = 6) {
    return std::string(text) + " " + fmt_i(n, w);
}
// "text value": the text, one blank and a text.
inline std::string tl(std::string_view text, std::string_view value) {
    return std::string(text) + " " + std::string(value);
}

}  // namespace vok::axes_detail
