// Uniform random numbers.
//
// The platform generator gives integers in [-32767, 32767]: xoshiro256**
// (Blackman and Vigna, 2018; period 2^256 - 1) with its 256-bit state filled
// by splitmix64 from a 64-bit seed.  At start-up the state is that of seed
// kRandomStartSeed; the same seed always gives the same sequence.
#pragma once

#include <cstdint>

namespace vok {

inline constexpr std::uint64_t kRandomStartSeed = 0x766f6b;  // "vok"

// Next integer of the platform generator, uniform in [-32767, 32767].
int random_int();
// Restarts the platform generator from seed (any value, 0 included).
void random_seed(std::uint64_t seed);

// The whole state of the platform generator.  Given back, it makes the
// generator go on from where the state was taken: a computation that drew
// ahead of what it used puts the generator back where its use ended.
struct RandomState {
    std::uint64_t s[4];
};
RandomState random_state();
void set_random_state(const RandomState& st);

// iseed <= 0: the next uniform number (r + 32767) / 65534 in [0, 1], r from
// random_int (65535 values, both ends included).  iseed >= 1: restarts the
// generator with seed iseed and returns 0 (draws nothing).
float rand(int iseed);

}  // namespace vok
