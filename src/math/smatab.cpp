// The set-up menu of the frame-change matrix ab.
#include <string>

#include "console/boxes.hpp"
#include "console/dialog.hpp"
#include "console/fmt.hpp"
#include "console/units.hpp"
#include "math/coord.hpp"

namespace vok {

namespace {

constexpr RoutineId kSmatab33{"smatab33   ", "1.00", "12-12-2026"};

}  // namespace

void smatab33(Mat3& aba, int mode) {
    const int u = iocom.lunout;
    if (mode == 2 || mode == 3) aba = a2b.ab;
    if (mode == 4 || mode == 5) {
        aba = A2b{}.ab;
        submenuhead(kSmatab33);
        put(u, Ln().a("INITIALIZING Ab matrix: Ab = Identity"));
    }
    if (mode % 2 == 0) {
        const std::string rule(43, '-');
        for (;;) {
            submenuhead(kSmatab33);
            put(u, Ln().a(rule));
            put(u, Ln().a("Ab MATRIX SET UP"));
            put(u, Ln().a(rule));
            for (int k = 1; k <= 9; ++k) {
                const int i = (k - 1) / 3 + 1, j = (k - 1) % 3 + 1;
                const std::string item =
                    "Ab(" + std::to_string(i) + "," + std::to_string(j) + ")....." + std::to_string(k);
                put(u, Ln().a(item).f(aba(i, j), 8, 3));
            }
            put(u, Ln().a(rule));
            put(u, Ln().a("UPDATE & EXIT ........99"));
            menutail();
            int ians = 99, ier = 0;
            inintegdef(ians, "your choice", 99, ier);
            if (ians == 99) break;
            if (ians >= 1 && ians <= 9) {
                const int i = (ians - 1) / 3 + 1, j = (ians - 1) % 3 + 1;
                const std::string prompt = "aba(" + std::to_string(i) + "," + std::to_string(j) + ")";
                inrealdef(aba(i, j), prompt, aba(i, j), ier);
            } else {
                unknown_answer_box(kSmatab33);
            }
        }
    }
    a2b.ab = aba;
}

}  // namespace vok
