/*
 * Defines the three display blocks; the reset rebuilds each from its member defaults.
 */
#include "tensordisplay/blocks.hpp"

namespace vok {

Shsvpar shsvpar;
Sttdisppar sttdisppar;
Yregframw yregframw;

void tensordisplay_reset() {
    shsvpar = Shsvpar{};
    sttdisppar = Sttdisppar{};
    yregframw = Yregframw{};
}

}  // namespace vok
