// The set-up menu of the frame-change matrix ab.
#include <string>

#include "console/boxes.hpp"
#include "console/dialog.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/units.hpp"
#include "math/coord.hpp"

namespace vok {

namespace {

constexpr RoutineId kSmatab33{"smatab33   ", "1.00", "12-12-2026"};

}  // namespace

void smatab33(Mat3& aba, int mode) {
    const int u = iocom.lunout;
    // Modes 2 and 3 start from the stored a2b.ab. Modes 4 and 5 start from the ab of a default
    // A2b, announced as the identity. Any other mode keeps the caller's aba.
    if (mode == 2 || mode == 3) aba = a2b.ab;
    if (mode == 4 || mode == 5) {
        aba = A2b{}.ab;
        submenuhead(kSmatab33);
        put(u, Ln().a("INITIALIZING Ab matrix: Ab = Identity"));
    }
    // Only even modes open the editing menu, so mode 3 writes the stored matrix back unchanged and
    // mode 5 resets it without asking.
    if (mode % 2 == 0) {
        for (;;) {
            Menu m{kSmatab33};
            m.text(kRule43).text("Ab MATRIX SET UP").text(kRule43);
            for (int k = 1; k <= 9; ++k) {
                // k runs row by row: k = 6 is Ab(2,3).
                const int i = (k - 1) / 3 + 1, j = (k - 1) % 3 + 1;
                m.item(k, "Ab(" + std::to_string(i) + "," + std::to_string(j) + ")", fmt_f(aba(i, j), 8, 3), 13);
            }
            m.text(kRule43).item(99, "UPDATE & EXIT ", "", 24);
            const int ians = m.ask();
            if (ians == 99) break;
            if (ians >= 1 && ians <= 9) {
                const int i = (ians - 1) / 3 + 1, j = (ians - 1) % 3 + 1;
                aba(i, j) = ask_real("aba(" + std::to_string(i) + "," + std::to_string(j) + ")", aba(i, j));
            }
        }
    }
    // Every mode ends by storing aba as the shared a2b.ab.
    a2b.ab = aba;
}

}  // namespace vok
