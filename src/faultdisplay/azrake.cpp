// (Azimuth, rake) and coordinate pages of the fault display.
#include "faultdisplay/stages.hpp"

namespace vok {

void azrake_stages(FsdPass& pass) { (void)pass; }

}  // namespace vok
