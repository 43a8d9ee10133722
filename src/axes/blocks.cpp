/*
 * Defines the library's shared blocks. axes_reset returns each one to its zero start-up state,
 * then has svokaxis reload the axis catalogue.
 */
#include "axes/blocks.hpp"

#include "axes/catalogue.hpp"

namespace vok {

Ptblock ptblock;
Cc2dbuff cc2dbuff;
Cc3dbuff cc3dbuff;
Axisblk7a axisblk7a;
Axisblk7b axisblk7b;
Plevblock plevblock;
Pfixblock pfixblock;

void axes_reset() {
    ptblock = Ptblock{};
    cc2dbuff = Cc2dbuff{};
    cc3dbuff = Cc3dbuff{};
    axisblk7a = Axisblk7a{};
    axisblk7b = Axisblk7b{};
    plevblock = Plevblock{};
    pfixblock = Pfixblock{};
    svokaxis(5);
}

}  // namespace vok
