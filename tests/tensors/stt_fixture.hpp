// Shared set-up of the tensor tests: a scripted keyboard and captured
// console, boxes that do not pause, the tensor set laid out at start-up, and
// helpers on axes given as azimuth and plunge.
#pragma once

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "colfile/blocks.hpp"
#include "colfile/colfile.hpp"
#include "math/angles.hpp"
#include "math/blocks.hpp"
#include "support/console_fixture.hpp"
#include "tensors/blocks.hpp"
#include "tensors/sttread.hpp"
#include "tensors/stttype.hpp"

namespace vok::test {

class TensorTest : public ConsoleTest {
  protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        iocom.lpause = false;
        math_reset();
        colfile_reset();
        tensors_reset();
        out();
    }
    // Lays out type id (no dialog).
    static void set_type(int id) { stttype(id, 1); }
};

constexpr float kRad2Deg = 57.29578f;

// True when o holds the whole line `line`.
inline bool has(const std::string& o, const std::string& line) {
    return o.find(line + "\n") != std::string::npos;
}

// Writes text to a file of that name in the test scratch folder; its path.
inline std::string temp_file(const std::string& name, const std::string& text) {
    const std::string path = testing::TempDir() + name;
    std::ofstream(path) << text;
    return path;
}

inline std::string read_file(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Path of a fixture file of the tensor tests.
inline std::string fixture(const std::string& name) {
    return std::string(VOK_FIXTURES) + "/tensors/" + name;
}

// Unit vector (North, East, Down) of azimuth a and plunge p, degrees.
struct V3 {
    float x, y, z;
};
inline V3 unit_deg(float a, float p) {
    const float ar = a * 0.017453292f, pr = p * 0.017453292f;
    return {std::cos(ar) * std::cos(pr), std::sin(ar) * std::cos(pr), std::sin(pr)};
}
inline float dot(V3 u, V3 v) {
    return u.x * v.x + u.y * v.y + u.z * v.z;
}
// Angle in degrees between the lines of two axes given in degrees, in double
// precision from the sine and the cosine (an arc cosine of floats cannot
// resolve angles below 0.02 degrees).
inline double line_angle(double a1, double p1, double a2, double p2) {
    const double d = 3.14159265358979 / 180;
    const double u[3] = {std::cos(a1 * d) * std::cos(p1 * d), std::sin(a1 * d) * std::cos(p1 * d), std::sin(p1 * d)};
    const double v[3] = {std::cos(a2 * d) * std::cos(p2 * d), std::sin(a2 * d) * std::cos(p2 * d), std::sin(p2 * d)};
    const double w[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    const double c = std::fabs(u[0] * v[0] + u[1] * v[1] + u[2] * v[2]);
    return std::atan2(std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]), c) / d;
}

}  // namespace vok::test
