/*
 * Gives both commands' settings their start-up values: each constructor first lets the base
 * recompute the friction from its coefficient, then derives its plane angle and frames from it;
 * optimal_reset rebuilds both globals.
 */
#include "optimal/blocks.hpp"

#include "math/angles.hpp"
#include "math/matrix.hpp"
#include "optimal/friction.hpp"

namespace vok {

OptimalSettings::OptimalSettings() {
    friction_from_mu(fric, fric.fricmu);
    plotnam(1) = std::string_view("S1");
    plotnam(2) = std::string_view("S2");
    plotnam(3) = std::string_view("S3");
}

Steffset::Steffset() {
    steffang = -optimal_plane_angle(fric);
    yrot(se, steffang);
    yrot(qe, -anglerad.pi4r);
}

Steffset steffset;

Cpsset::Cpsset() {
    cpsang = optimal_plane_angle(fric);
    plane_pair(es0, cpsang);
    plane_pair(eq0, anglerad.pi4r);
}

Cpsset cpsset;

void optimal_reset() {
    steffset = Steffset{};
    cpsset = Cpsset{};
}

}  // namespace vok
