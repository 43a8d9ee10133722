// The caption block of the fault display pages.
#include "faultdisplay/stages.hpp"

namespace vok {

void caption_stage(const FsdPass& pass) { (void)pass; }

}  // namespace vok
