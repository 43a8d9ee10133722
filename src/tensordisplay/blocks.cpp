#include "tensordisplay/blocks.hpp"

namespace vok {

Shsvpar shsvpar;

void tensordisplay_reset() {
    shsvpar = Shsvpar{};
}

}  // namespace vok
