#include "analysis/blocks.hpp"

#include <cmath>

#include "math/angles.hpp"

namespace vok {

Fsxsttparam1 fsxsttparam1;
Fsxsttanal fsxsttanal;

void fsxsttanal_defaults() {
    const Arr1<float, 3> s0fric = fsxsttparam1.s0fric;
    fsxsttparam1 = Fsxsttparam1{};
    fsxsttparam1.s0fric = s0fric;
    fsxsttanal = Fsxsttanal{};
    Fsxsttanal& a = fsxsttanal;
    a.phifric = std::atan(a.xmufric);
    a.phifricdeg = deg(a.phifric);
    a.s0fixed = 2.0f * std::sin(a.phifric) / (1.0f + std::sin(a.phifric));
}

}  // namespace vok
