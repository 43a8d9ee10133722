// Great circles of planes: point count setting and geometry.
#include "stereo/greatcircle.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"
#include "math/angles.hpp"
#include "math/coord.hpp"
#include "math/matrix.hpp"
#include "stereo/blocks.hpp"
#include "stereo/projection.hpp"

namespace vok {

namespace {
constexpr RoutineId kSdspgc{"sdspgc     ", " 1.1", "12-04-2000"};
constexpr int kDefaultPoints = 40;
constexpr float kUpTolerance = 0.00001f;  // a normal this far above the horizontal counts as upward
constexpr int kMaxPoints = 1000;
}  // namespace

void sdspgc(int& ngc, int mode) {
    if (stored_mode(mode)) ngc = dspgcbk.npgc;
    if (defaults_mode(mode)) {
        submenuhead(kSdspgc);
        say("INITIALIZING GREAT CIRCLE PARAMETERS");
        ngc = kDefaultPoints;
    }
    if (even(mode)) {
        for (;;) {
            // Closed by a rule instead of the menu tail; the prompt at every
            // output level.
            Menu m{kSdspgc};
            m.unknown = Unknown::silent;
            m.tail = false;
            m.every_level = true;
            m.text(kRule43).text("      GREAT CIRCLES PARAMETERS:").text(kRule43);
            m.item(10, "nb of points to draw ", "", 33).shows([&ngc] { return fmt_i(ngc, 5); }).on_pick([&ngc] {
                ngc = ask_int("nb of pts per great circle", std::clamp(ngc, 1, kMaxPoints), 1, kMaxPoints);
            });
            m.text(kRule43).item(99, "EXIT ", "", 33).text(kRule43);
            if (m.ask() == 99) break;
        }
    }
    dspgcbk.npgc = ngc;
}

void gc_parameter_table(float* cs, float* sn, int np, float t1, float t2) {
    const float step = np > 1 ? (t2 - t1) / static_cast<float>(np - 1) : 0.0f;
    for (int i = 0; i < np; ++i) {
        const float t = t1 + static_cast<float>(i) * step;
        cs[i] = std::cos(t);
        sn[i] = std::sin(t);
    }
}

void gc_plane_net(float* x, float* y, float* z, const float* cs, const float* sn, int np, float azi, float dip) {
    const float ca = std::cos(azi), sa = std::sin(azi), cd = std::cos(dip), sd = std::sin(dip);
    for (int i = 0; i < np; ++i) {
        x[i] = ca * cs[i] - sa * cd * sn[i];
        y[i] = sa * cs[i] + ca * cd * sn[i];
        z[i] = sd * sn[i];
    }
    cc2lln(x, y, x, y, z, np);
    spron(x, y, x, y, np);
}

bool gc_frame_net(float* x, float* y, float* z, int* ihemi, const float* cs, const float* sn, int np, const float* m) {
    // m(i, j) = m[(i - 1) + 3 (j - 1)].  Rotating the frame about the vertical
    // by -t, t = atan2(m(3,1), m(3,2)), makes its first column horizontal.
    const bool down = !(m[8] < -kUpTolerance);
    const float m31 = m[2], m32 = m[5];
    const float t = -panglerad(m32, m31);
    Mat3 r{}, mm{};
    zrot(r, t);
    m33x33(mm.ptr(), m, r.ptr());
    for (int i = 0; i < np; ++i) {
        x[i] = mm(1, 1) * cs[i] + mm(1, 2) * sn[i];
        y[i] = mm(2, 1) * cs[i] + mm(2, 2) * sn[i];
        z[i] = mm(3, 1) * cs[i] + mm(3, 2) * sn[i];
    }
    spcc2cc(x, y, ihemi, x, y, z, np);
    return down;
}

}  // namespace vok
