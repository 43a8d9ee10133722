// Polar azimuthal projections on the unit sphere against Snyder (1987):
// gnomonic rho = cot(lat), orthographic rho = cos(lat), stereographic
// rho = 2 tan(45 - lat/2), Lambert rho = 2 sin(45 - lat/2), vertical
// perspective rho = (P - 1) cos(lat) / (P - sin(lat)) from P radii.  The
// stereographic and Lambert forms here are scaled so that the horizon lands
// at 1 (by 1/2 and 1/sqrt 2), the perspective so that the visible limb does.
#include "stereo/sphere.hpp"

#include <cmath>
#include <functional>

#include "stereo/stereo_fixture.hpp"

namespace vok {
namespace {

using test::d2r;

constexpr double kPi = 3.14159265358979323846;
constexpr float kTol = 3e-6f;

using LlForm = std::function<int(float*, float*, const float*, const float*, int)>;
using XyzForm = std::function<int(float*, float*, const float*, const float*, const float*, int)>;

struct Projection {
    const char* name;
    LlForm ll;
    XyzForm xyz;
    std::function<double(double)> rho;    // radius from the colatitude (radians)
    std::function<double(double)> colat;  // its inverse
};

const float kCv = std::cos(d2r(20)), kSv = std::sin(d2r(20));
const float kHalfTurn = d2r(180);

std::vector<Projection> projections(float x0, float y0) {
    const double cv = kCv, sv = kSv;
    return {
        {"gnomonic",
         [=](float* x, float* y, const float* lo, const float* la, int n) {
             return gnomopsll(x, y, lo, la, n, x0, y0);
         },
         [=](float* x, float* y, const float* u, const float* v, const float* w, int n) {
             return gnomopsxyz(x, y, u, v, w, n, x0, y0);
         },
         [](double c) { return std::tan(c); }, [](double r) { return std::atan(r); }},
        {"orthographic",
         [=](float* x, float* y, const float* lo, const float* la, int n) {
             return orthogpsll(x, y, lo, la, n, kHalfTurn, x0, y0);
         },
         [=](float* x, float* y, const float* u, const float* v, const float* w, int n) {
             return orthogpsxyz(x, y, u, v, w, n, x0, y0);
         },
         [](double c) { return std::sin(c); }, [](double r) { return std::asin(r); }},
        {"perspective",
         [=](float* x, float* y, const float* lo, const float* la, int n) {
             return perspvpsll2(x, y, lo, la, n, kCv, kSv, x0, y0);
         },
         [=](float* x, float* y, const float* u, const float* v, const float* w, int n) {
             return perspvpsxyz2(x, y, u, v, w, n, kCv, kSv, x0, y0);
         },
         [=](double c) {
             const double p = 1 / sv, lat = kPi / 2 - c;
             return (p - 1) * std::cos(lat) / (p - std::sin(lat)) * cv / (1 - sv);
         },
         nullptr},
        {"lambert",
         [=](float* x, float* y, const float* lo, const float* la, int n) {
             return lazeapsll(x, y, lo, la, n, kHalfTurn, x0, y0);
         },
         [=](float* x, float* y, const float* u, const float* v, const float* w, int n) {
             return lazeapsxyz(x, y, u, v, w, n, x0, y0);
         },
         [](double c) { return 2 * std::sin(kPi / 4 - (kPi / 2 - c) / 2) / std::sqrt(2.0); },
         [](double r) { return 2 * std::asin(r / std::sqrt(2.0)); }},
        {"stereographic",
         [=](float* x, float* y, const float* lo, const float* la, int n) {
             return inverspsll(x, y, lo, la, n, kHalfTurn, x0, y0);
         },
         [=](float* x, float* y, const float* u, const float* v, const float* w, int n) {
             return inverspsxyz(x, y, u, v, w, n, x0, y0);
         },
         [](double c) { return 2 * std::tan(kPi / 4 - (kPi / 2 - c) / 2) / 2; },
         [](double r) { return 2 * std::atan(r); }},
    };
}

TEST(SphereProjections, SnyderRadiiBothFormsAndRoundTrips) {
    const float x0 = 0.25f, y0 = -0.5f;
    for (const auto& p : projections(x0, y0)) {
        for (double latd : {89.0, 75.0, 60.0, 45.0, 30.0, 10.0}) {
            for (double lond : {0.0, 30.0, 90.0, 200.0, -45.0}) {
                SCOPED_TRACE(testing::Message() << p.name << " lat " << latd << " lon " << lond);
                const float lon = d2r(lond), lat = d2r(latd);
                const double c = (90.0 - latd) * kPi / 180.0;
                const double r = p.rho(c);
                const double wantx = r * std::sin(lond * kPi / 180) - x0, wanty = -r * std::cos(lond * kPi / 180) - y0;
                float x = 0, y = 0;
                EXPECT_EQ(p.ll(&x, &y, &lon, &lat, 1), 0);
                EXPECT_NEAR(x, wantx, kTol * (1 + r));
                EXPECT_NEAR(y, wanty, kTol * (1 + r));
                const float u = std::cos(lon) * std::cos(lat), v = std::sin(lon) * std::cos(lat), w = std::sin(lat);
                float xv = 0, yv = 0;
                EXPECT_EQ(p.xyz(&xv, &yv, &u, &v, &w, 1), 0);
                EXPECT_NEAR(xv, wantx, kTol * (1 + r));
                EXPECT_NEAR(yv, wanty, kTol * (1 + r));
                if (p.colat) {  // back to the sphere
                    const double px = x + x0, py = y + y0;
                    EXPECT_NEAR(p.colat(std::hypot(px, py)), c, 1e-5);
                    if (latd < 89.0) {
                        EXPECT_NEAR(std::atan2(px, -py), std::remainder(lond * kPi / 180, 2 * kPi), 1e-5);
                    }
                }
            }
        }
    }
}

TEST(SphereProjections, PublishedRadiiAtThirtyDegrees) {
    // Snyder 1987, unit sphere, latitude 30: gnomonic cot 30 = 1.73205,
    // orthographic cos 30 = 0.86603, stereographic 2 tan 30 = 1.15470, Lambert
    // 2 sin 30 = 1.00000 (here divided by 2 and sqrt 2).
    const float lon = 0, lat = d2r(30);
    float x = 0, y = 0;
    gnomopsll(&x, &y, &lon, &lat, 1, 0, 0);
    EXPECT_NEAR(-y, 1.73205, 1e-5);
    orthogpsll(&x, &y, &lon, &lat, 1, kHalfTurn, 0, 0);
    EXPECT_NEAR(-y, 0.86603, 1e-5);
    inverspsll(&x, &y, &lon, &lat, 1, kHalfTurn, 0, 0);
    EXPECT_NEAR(-2 * y, 1.15470, 1e-5);
    lazeapsll(&x, &y, &lon, &lat, 1, kHalfTurn, 0, 0);
    EXPECT_NEAR(-std::sqrt(2.0f) * y, 1.00000, 1e-5);
}

TEST(SphereProjections, CentreHorizonCapAndAntipode) {
    const float x0 = 0.3f, y0 = 0.7f;
    // The centre lands on (-x0, -y0) in every form.
    for (const auto& p : projections(x0, y0)) {
        SCOPED_TRACE(p.name);
        const float lon = 1.0f, lat = d2r(90), u = 0, v = 0, w = 1;
        float x = 0, y = 0;
        p.xyz(&x, &y, &u, &v, &w, 1);
        EXPECT_EQ(x, -x0);
        EXPECT_EQ(y, -y0);
        p.ll(&x, &y, &lon, &lat, 1);
        EXPECT_NEAR(x, -x0, 1e-6);
        EXPECT_NEAR(y, -y0, 1e-6);
    }
    // Gnomonic horizon: no image, far along its own direction.
    const float lon0 = 0, lat0 = 0, one = 1, zero = 0;
    float x = 0, y = 0;
    EXPECT_EQ(gnomopsll(&x, &y, &lon0, &lat0, 1, x0, y0), 1);
    EXPECT_FLOAT_EQ(y, -1e20f);
    EXPECT_EQ(gnomopsxyz(&x, &y, &one, &zero, &zero, 1, 0, 0), 1);
    EXPECT_FLOAT_EQ(y, -1e20f);
    // Orthographic capped at 90: the far point lands on the unit circle in the
    // longitude/latitude form, on its mirror image in the vector form.
    const float latm30 = d2r(-30), uc = std::cos(d2r(30)), wm = -0.5f;
    orthogpsll(&x, &y, &lon0, &latm30, 1, d2r(90), 0, 0);
    EXPECT_NEAR(y, -1.0, 1e-6);
    orthogpsxyz(&x, &y, &uc, &zero, &wm, 1, 0, 0);
    EXPECT_NEAR(y, -uc, 1e-6);
    // A point 90 degrees from the centre lands at distance 1 (Lambert, stereographic).
    lazeapsxyz(&x, &y, &one, &zero, &zero, 1, 0, 0);
    EXPECT_NEAR(y, -1.0, 1e-6);
    inverspsxyz(&x, &y, &one, &zero, &zero, 1, 0, 0);
    EXPECT_NEAR(y, -1.0, 1e-6);
    // The antipode of the centre lands on it, and a vector slightly longer
    // than 1 does not give NaN in the Lambert form.
    const float m1 = -1.0f, m1b = -1.0000001f;
    EXPECT_EQ(lazeapsxyz(&x, &y, &zero, &zero, &m1, 1, x0, y0), 0);
    EXPECT_EQ(x, -x0);
    EXPECT_EQ(y, -y0);
    lazeapsxyz(&x, &y, &zero, &zero, &m1b, 1, x0, y0);
    EXPECT_FALSE(std::isnan(x) || std::isnan(y));
    inverspsxyz(&x, &y, &zero, &zero, &m1, 1, x0, y0);
    EXPECT_EQ(x, -x0);
    EXPECT_EQ(y, -y0);
}

TEST(SphereProjections, PerspectiveLimbAndViewFromTheSurface) {
    // Angle of view 40: the visible limb (w = sv, horizontal radius cv) lands on the unit circle.
    const float u = kCv, v = 0, w = kSv;
    float x = 0, y = 0;
    EXPECT_EQ(perspvpsxyz2(&x, &y, &u, &v, &w, 1, kCv, kSv, 0, 0), 0);
    EXPECT_NEAR(std::hypot(x, y), 1.0, 1e-6);
    // Angle of view 180 (sv = 1): the centre itself has no image, no division by zero.
    const float uc = 0, wc = 1;
    EXPECT_EQ(perspvpsxyz2(&x, &y, &uc, &v, &wc, 1, 0.0f, 1.0f, 0, 0), 1);
    EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
}

TEST(SphereProjections, InPlaceEqualsSeparateOutput) {
    float lon[3] = {d2r(10), d2r(100), d2r(-70)}, lat[3] = {d2r(80), d2r(20), d2r(45)};
    float xs[3], ys[3];
    for (auto f : {lazeapsll, inverspsll, orthogpsll}) {
        float a[3], b[3];
        std::copy(lon, lon + 3, a);
        std::copy(lat, lat + 3, b);
        f(xs, ys, lon, lat, 3, kHalfTurn, 0.1f, 0.2f);
        f(a, b, a, b, 3, kHalfTurn, 0.1f, 0.2f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(a[i], xs[i]);
            EXPECT_EQ(b[i], ys[i]);
        }
    }
    float x = 5;
    gnomopsll(&x, &x, lon, lat, 0, 0, 0);
    EXPECT_EQ(x, 5);
}

}  // namespace
}  // namespace vok
