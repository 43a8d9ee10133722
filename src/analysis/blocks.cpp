/*
 * Defines the analysis blocks and their resets; the defaults rebuild both settings blocks but keep
 * s0fric, then derive the friction angle and fixed s0 from mu.
 */
#include "analysis/blocks.hpp"

#include <cmath>

#include "math/angles.hpp"

namespace vok {

Fsxsttparam1 fsxsttparam1;
Fsxsttanal fsxsttanal;
Fsxsttout fsxsttout;

void fsxsttanal_defaults() {
    // Saved because the reassignment below would clear it.
    const Arr1<float, 3> s0fric = fsxsttparam1.s0fric;
    fsxsttparam1 = Fsxsttparam1{};
    fsxsttparam1.s0fric = s0fric;
    fsxsttanal = Fsxsttanal{};
    Fsxsttanal& a = fsxsttanal;
    a.phifric = std::atan(a.xmufric);
    a.phifricdeg = deg(a.phifric);
    // With mu 0.6: phi ≈ 0.540 rad, sin ≈ 0.5145, so s0fixed ≈ 1.029 / 1.5145 ≈ 0.679.
    a.s0fixed = 2.0f * std::sin(a.phifric) / (1.0f + std::sin(a.phifric));
}

void analysis_reset() {
    dataout_close_quietly(fsxsttout.out);
    // Cleared first so that the defaults then keep an empty s0fric.
    fsxsttparam1 = Fsxsttparam1{};
    fsxsttanal_defaults();
    fsxsttout = Fsxsttout{};
}

}  // namespace vok
