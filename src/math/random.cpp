#include "math/random.hpp"

namespace vok {

namespace {

// xoshiro256** 1.0 (Blackman and Vigna, "Scrambled linear pseudorandom
// number generators", 2018), seeded through splitmix64 as its authors advise.
struct Xoshiro256 {
    std::uint64_t s[4];

    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    static std::uint64_t splitmix64(std::uint64_t& z) {
        std::uint64_t r = (z += 0x9e3779b97f4a7c15ULL);
        r = (r ^ (r >> 30)) * 0xbf58476d1ce4e5b9ULL;
        r = (r ^ (r >> 27)) * 0x94d049bb133111ebULL;
        return r ^ (r >> 31);
    }

    // splitmix64 never yields four zero words in a row, so the state is valid.
    void seed(std::uint64_t seed) {
        for (auto& w : s) w = splitmix64(seed);
    }

    std::uint64_t next() {
        const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = rotl(s[3], 45);
        return result;
    }
};

Xoshiro256 make_start() {
    Xoshiro256 g{};
    g.seed(kRandomStartSeed);
    return g;
}

Xoshiro256 gen = make_start();

}  // namespace

// 65535 values from the high bits of a 64-bit draw by a multiply and shift
// (Lemire): the unevenness between values is below 2^-48.
int random_int() {
    const unsigned __int128 wide = static_cast<unsigned __int128>(gen.next()) * 65535u;
    return static_cast<int>(wide >> 64) - 32767;
}

void random_seed(std::uint64_t seed) {
    gen.seed(seed);
}

RandomState random_state() {
    RandomState st{};
    for (int k = 0; k < 4; ++k) st.s[k] = gen.s[k];
    return st;
}

void set_random_state(const RandomState& st) {
    for (int k = 0; k < 4; ++k) gen.s[k] = st.s[k];
}

float rand(int iseed) {
    if (iseed >= 1) {
        random_seed(static_cast<std::uint64_t>(iseed));
        return 0.0f;
    }
    const int k = random_int() + 32767;
    return static_cast<float>(k) / 65534.0f;
}

}  // namespace vok
