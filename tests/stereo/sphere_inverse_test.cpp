// The pure forms of the sphere projections: each inverse takes a forward's
// point back to the sphere, the statuses mark the points beyond a cap or
// without an image, and a point outside a projection has no inverse.
#include <cmath>
#include <limits>

#include "stereo/sphere.hpp"
#include "stereo/stereo_fixture.hpp"

namespace vok {
namespace {

using test::d2r;

struct Form {
    const char* name;
    SphereForward forward;
    SphereInverse inverse;
    float angmax_deg;  // the cap of the constants
    float limb_lat;    // the lowest latitude with a one-to-one image (degrees)
    float outside_r;   // a radius outside the projection, 0 for none
};

const Form kForms[] = {
    {"gnomonic", gnomonic_fwd, gnomonic_inv, 180, 1, 0},
    {"orthographic", orthographic_fwd, orthographic_inv, 80, 10, 1.0f},
    {"perspective", perspective_fwd, perspective_inv, 180, 21, 1.01f},  // angle of view 40: the limb at 20
    {"lambert", lambert_fwd, lambert_inv, 150, -59, 1.4f},
    {"stereographic", stereographic_fwd, stereographic_inv, 150, -59, 3.8f},  // tan 75 = 3.73
};

SphereConst constants(const Form& f) {
    SphereConst c;
    c.angmax = d2r(f.angmax_deg);
    sphere_view(c, d2r(40));
    return c;
}

TEST(SpherePureForms, InverseTakesTheForwardBack) {
    for (const Form& f : kForms) {
        const SphereConst c = constants(f);
        for (float latd : {89.5f, 75.0f, 45.0f, 22.0f, 5.0f, -30.0f, -58.0f}) {
            if (latd < f.limb_lat) continue;
            for (float lond : {0.0f, 30.0f, 90.0f, 200.0f, -45.0f}) {
                SCOPED_TRACE(testing::Message() << f.name << " lat " << latd << " lon " << lond);
                float x = 0, y = 0, lon = 0, lat = 0;
                EXPECT_EQ(f.forward(c, d2r(lond), d2r(latd), x, y), kSphereOk);
                EXPECT_EQ(f.inverse(c, x, y, lon, lat), kSphereOk);
                EXPECT_NEAR(lat, d2r(latd), 2e-5);
                EXPECT_NEAR(std::remainder(lon - d2r(lond), 2 * 3.14159265), 0, 2e-5 / std::cos(d2r(latd)) + 1e-6);
            }
        }
        // The centre.
        float lon = 1, lat = 0;
        EXPECT_EQ(f.inverse(c, 0, 0, lon, lat), kSphereOk) << f.name;
        EXPECT_NEAR(lat, d2r(90), 1e-6) << f.name;
    }
}

TEST(SpherePureForms, PointsOutsideAProjectionHaveNoInverse) {
    const float inf = std::numeric_limits<float>::infinity();
    for (const Form& f : kForms) {
        SCOPED_TRACE(f.name);
        const SphereConst c = constants(f);
        float lon = 0, lat = 0;
        EXPECT_EQ(f.inverse(c, inf, 0, lon, lat), kSphereNoImage);
        EXPECT_TRUE(std::isnan(lon) && std::isnan(lat));
        if (f.outside_r > 0) {
            EXPECT_EQ(f.inverse(c, 0.6f * f.outside_r, -0.8f * f.outside_r, lon, lat), kSphereNoImage);
            EXPECT_TRUE(std::isnan(lat));
        }
    }
}

TEST(SpherePureForms, CappedPointsLandOnTheLimitingCircle) {
    // Beyond the cap: status limited, and the inverse gives the cap's colatitude.
    for (const Form& f : kForms) {
        if (f.forward == gnomonic_fwd || f.forward == perspective_fwd) continue;
        SCOPED_TRACE(f.name);
        const SphereConst c = constants(f);
        float x = 0, y = 0, lon = 0, lat = 0;
        EXPECT_EQ(f.forward(c, d2r(30), d2r(-80), x, y), kSphereLimited);
        EXPECT_EQ(f.inverse(c, x, y, lon, lat), kSphereOk);
        EXPECT_NEAR(lat, d2r(90 - f.angmax_deg), 2e-5);
        EXPECT_NEAR(lon, d2r(30), 2e-5);
    }
    // No image: the gnomonic horizon, the centre seen from the surface.
    SphereConst c;
    float x = 0, y = 0;
    EXPECT_EQ(gnomonic_fwd(c, 0, 0, x, y), kSphereNoImage);
    EXPECT_EQ(gnomonic_fwd_xyz(c, 1, 0, 0, x, y), kSphereNoImage);
    sphere_view(c, d2r(180));
    EXPECT_EQ(perspective_fwd_xyz(c, 0, 0, 1, x, y), kSphereNoImage);
    EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
}

}  // namespace
}  // namespace vok
