/*
 * Maps each tensor's vertical-axis index and stress ratio onto one regime scale whose three bands
 * adjoin; for example, isv 2 with r0 0.3 gives 1.3.
 */
#include "tensordisplay/regime.hpp"

#include <string>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"

namespace vok {
namespace {

constexpr RoutineId kYregime1{"yregime1   ", " 1.0", "12-12-2026"};
constexpr float kNoRegime = -0.2f;  // marks a tensor without a vertical axis

}  // namespace

void yregime1(float* yreg, const float* r0, const int* isv, int n) {
    PauseOnce once;
    for (int i = 0; i < n; ++i) {
        switch (isv[i]) {
            case 3:
                yreg[i] = 3.0f - r0[i];
                break;
            case 2:
                yreg[i] = 1.0f + r0[i];
                break;
            case 1:
                yreg[i] = 1.0f - r0[i];
                break;
            default:
                // The value lies below the 0 to 3 scale, so it stays apart from every regime band.
                yreg[i] = kNoRegime;
                warning_box(kYregime1, {"PB: isv  =  " + fmt_i(isv[i], 4), "data nb  =  " + fmt_i(i + 1, 4),
                                        "==> setting:", "y regime =  " + fmt_f(kNoRegime, 5, 2)});
        }
    }
}

}  // namespace vok
