// Drawing of the reduced Mohr frame and of friction lines.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "axes/figures.hpp"
#include "axes/runpoint.hpp"
#include "console/convert.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "math/angles.hpp"
#include "plot/attributes.hpp"
#include "plot/blocks.hpp"
#include "plot/draw.hpp"
#include "plot/transform.hpp"
#include "stereo/blocks.hpp"
#include "stereo/mohr.hpp"

namespace vok {

namespace {
constexpr RoutineId kS0line{"s0line     ", " 2.0", "05-10-2009"};
constexpr float kTauTop = 0.53f;  // top of the shear-stress axis, reduced stress

// The height at which the r0 label, right-aligned at sigma_n = 1 and centred
// on tau = 0.5, is drawn: there, unless the outer circle passes through it
// (a diagram a few centimetres wide, where the label reaches over the
// circle's top); then just above the frame, clear of the circles, of the
// friction lines and of the shear axis, which all end by tau = 0.53.  The
// label ("r0 = " and digits) has no descenders: its ink stands on its
// baseline, half the text height below the anchor; a twentieth of the height
// below that is kept clear.
float r0_label_height(std::string_view text) {
    const float h = plt2blk.txtheight;  // read, not fetched: a fetch is sent to the device again
    float ax = 0.0f, ay = 0.0f;
    us2cm(ax, ay, 1.0f, 0.5f);
    float left = 0.0f, bottom = 0.0f;
    cm2us(left, bottom, ax - cmtextwidth(text), ay - 0.55f * h);
    const float dx = std::max(left - 0.5f, 0.0f);
    const float circle = dx < 0.5f ? std::sqrt(0.25f - dx * dx) : 0.0f;
    if (bottom >= circle) return 0.5f;
    float tx = 0.0f, top = 0.0f, y = 0.0f;
    us2cm(tx, top, 1.0f, kTauTop);
    cm2us(tx, y, ax, top + 0.75f * h);
    return y;
}
}  // namespace

void repmohr2(float r0) {
    const Mohfram& f = mohfram;
    if (f.ifullmohr == 0) return;  // kind 0: no frame
    const bool full = f.ifullmohr == 1;
    float angle = 0.0f;
    int align = 0;
    stextangle(angle, 3);
    stextalign(align, 3);

    const float sx[2] = {0.0f, 1.05f}, sy[2] = {0.0f, 0.0f};
    usline(sx, sy, 2);
    float a0 = 0.0f;
    int al = -9;
    stextangle(a0, 1);
    stextalign(al, 1);
    ustext2(1.03f, -0.02f, f.xlabmohr.view());
    const float tx[2] = {0.0f, 0.0f}, ty[2] = {full ? -kTauTop : 0.0f, kTauTop};
    usline(tx, ty, 2);
    float a90 = 90.0f;
    al = -3;
    stextangle(a90, 1);
    stextalign(al, 1);
    ustext2(-0.03f, 0.455f, f.ylabmohr.view());

    const float a2 = full ? anglerad.pi2pr : anglerad.pir;
    usacircle(0.5f * (1.0f - r0), 0.0f, 0.5f * (1.0f - r0), 0.0f, a2, f.npmohr);
    usacircle(0.5f, 0.0f, 0.5f, 0.0f, a2, f.npmohr);
    usacircle(1.0f - 0.5f * r0, 0.0f, 0.5f * r0, 0.0f, a2, f.npmohr);

    std::string r0text(4, ' ');
    int nchar = 0;
    real2charf1(r0text, nchar, 2, 4, r0);
    al = -7;
    stextangle(a0, 1);
    stextalign(al, 1);
    const std::string r0label = "r0 = " + r0text.substr(0, static_cast<std::size_t>(nchar));
    ustext2(1.0f, r0_label_height(r0label), r0label);
    al = -10;
    stextalign(al, 1);
    ustext2(0.5f, full ? -0.55f : -0.05f, f.labmohr.view());

    stextangle(angle, 1);
    stextalign(align, 1);
}

void s0line(float mu, const float* s0, int n) {
    int two = 2;
    scptnp(two, 1);
    const bool mirrored = mohfram.ifullmohr == 1;
    int skipped = 0, first = 0;
    for (int i = 0; i < n; ++i) {
        const float s = s0[i];
        if (s == 0.0f) {
            if (skipped++ == 0) first = i + 1;
            continue;
        }
        // tau = mu (sn + 1/s0 - 1), from sn = 0 towards sn = 1, cut at the top
        // of the frame; with mu <= 0 the line never reaches the top.
        float x[2] = {0.0f, 1.0f}, y[2] = {mu * (1.0f / s - 1.0f), mu / s};
        if (mu > 0.0f && s < mu / kTauTop) {
            x[1] = kTauTop / mu - 1.0f / s + 1.0f;
            y[1] = kTauTop;
        }
        usline(x, y, 2);
        if (mirrored) {
            const float ym[2] = {-y[0], -y[1]};
            usline(x, ym, 2);
        }
    }
    if (skipped > 0)
        warning_box(kS0line, {"i= " + fmt_i(first, 3), "s0(i)= " + fmt_f(0.0f, 7, 3), "===> skipping line plot",
                              "nb of lines skipped = " + fmt_i(skipped, 3)});
}

}  // namespace vok
