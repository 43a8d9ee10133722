// Drawing of the triangle diagram frame.
#include <algorithm>
#include <string_view>

#include "axes/blocks.hpp"
#include "axes/runpoint.hpp"
#include "math/angles.hpp"
#include "math/coord.hpp"
#include "plot/attributes.hpp"
#include "plot/draw.hpp"
#include "plot/transform.hpp"
#include "stereo/blocks.hpp"
#include "stereo/triangle.hpp"
#include "stereo/triframe.hpp"

namespace vok {

namespace {

// One curve of np unit vectors in xe, ye, ze: projected into xp, yp and drawn.
void draw_vectors(int np) {
    // The 2-D work buffers receive the image, while the unit vectors in xe, ye, ze stay as they
    // are.
    float* x = cc2dbuff.xp.ptr();
    float* y = cc2dbuff.yp.ptr();
    frohprojxyz(x, y, cc3dbuff.xe.ptr(), cc3dbuff.ye.ptr(), cc3dbuff.ze.ptr(), np);
    usline(x, y, np);
}

// An edge: along the meridian lon with the latitudes of the running point
// (xe), or along the equator with its longitudes.
void draw_edge(int np, bool meridian, float lon) {
    float* t = cc3dbuff.xe.ptr();
    float* c = cc3dbuff.ye.ptr();
    float* x = cc2dbuff.xp.ptr();
    float* y = cc2dbuff.yp.ptr();
    // The fixed coordinate goes into ye, so xe keeps the running point for the next edge: meridian
    // 90 degrees joins vertex 2 to vertex 3, meridian 0 joins vertex 1 to vertex 3, and the
    // equator joins vertex 1 to vertex 2.
    for (int i = 0; i < np; ++i) c[i] = meridian ? lon : 0.0f;
    if (meridian)
        frohprojll(x, y, c, t, np);
    else
        frohprojll(x, y, t, c, np);
    usline(x, y, np);
}

}  // namespace

void frohrep() {
    const Frohprojblk& b = frohprojblk;
    int align = 0;
    // Mode 3 reads the alignment in force into align; the last line of frohrep puts it back with
    // mode 1.
    stextalign(align, 3);

    // Running point from 0 to 90 degrees with the frame's count.
    int npts = b.npfroh;
    scptnp(npts, 1);
    float t1 = 0.0f, t2 = rad(90.0f);
    scptif(t1, t2, 1);
    scptend(1, 1);
    const int np = ptblock.np;
    // The running point block supplies the first value pti and the step ptd; xe is indexed from 1,
    // so xe(1) = pti.
    for (int i = 1; i <= np; ++i) cc3dbuff.xe(i) = ptblock.pti + static_cast<float>(i - 1) * ptblock.ptd;

    // Options 1 to 3 draw the triangle, and options 2 and 3 also draw both circle families
    // whatever their switches say.
    const bool frame = b.iframefroh >= 1 && b.iframefroh <= 3;
    const bool both = b.iframefroh == 2 || b.iframefroh == 3;
    if (frame) {
        if (b.iprojfroh == 1) {
            // Great circles are straight in the gnomonic projection.
            float lon[4] = {0.0f, rad(45.0f), rad(90.0f), 0.0f}, lat[4] = {0.0f, rad(90.0f), 0.0f, 0.0f};
            frohprojll(lon, lat, lon, lat, 4);
            usline(lon, lat, 4);
        } else {
            draw_edge(np, true, rad(90.0f));
            draw_edge(np, true, 0.0f);
            draw_edge(np, false, 0.0f);
        }
    }
    const float q = rad(90.0f);
    if ((frame && b.lsmcfroh) || both) {
        // Quarter small circles around each vertex, radii 0, inc, ... below 90.
        const int inc = b.incsmcfroh;
        // k is 90/inc rounded up, giving radii 0, inc, ... below 90: inc 10 gives k = 99/10 = 9 (0
        // to 80), inc 7 gives k = 13 (0 to 84), and inc 90 gives only the vertex itself.
        const int k = (inc + 89) / inc;
        struct Vertex {
            float lon, lat, t1, t2;
        };
        // Each vertex carries the quarter arc t1..t2 (radians) that lies inside the octant.
        const Vertex v[3] = {{0.0f, 0.0f, q, 2 * q}, {q, 0.0f, 2 * q, 3 * q}, {0.0f, q, 0.0f, q}};
        for (const Vertex& vx : v) {
            Mat3 g{};
            ll2g2g1(g, vx.lon, vx.lat);
            for (int j = 0; j < k; ++j) {
                // n is passed by reference and may come back changed, so it is reset for each
                // circle.
                int n = b.npfroh;  // every circle starts from the full count
                smcrcm2xyz2(cc3dbuff.xe.ptr(), cc3dbuff.ye.ptr(), cc3dbuff.ze.ptr(), n, g,
                            rad(static_cast<float>(j * inc)), vx.t1, vx.t2, 0);
                draw_vectors(n);
            }
        }
    }
    if ((frame && b.lgtcfroh) || both) {
        const int inc = b.incgtcfroh;
        // Here k is 90/inc rounded down plus one, so the angles run 0, inc, ... up to 90
        // inclusive: inc 10 gives 11 steps (0 to 90), inc 7 gives 13 steps (0 to 84).
        const int k = (inc + 90) / inc;
        for (int j = 0; j < k; ++j) {
            const float a1 = rad(static_cast<float>(j * inc)), a2 = rad(static_cast<float>(-90 + j * inc));
            const float poles[3][2] = {{-q, a1}, {0.0f, a2}, {a2, 0.0f}};
            for (const auto& p : poles) {
                int n = b.npfroh;
                gtcrcll2xyz2(cc3dbuff.xe.ptr(), cc3dbuff.ye.ptr(), cc3dbuff.ze.ptr(), n, p[0], p[1], 0.0f, q, 0);
                draw_vectors(n);
            }
        }
    }
    // Ticks use the small-circle increment and the same step count as the great circles; each one
    // is a two-point great-circle piece from 0.9 to 3.6 degrees outside the edge.
    if (b.ltickfroh) {
        const int inc = b.incsmcfroh;
        const int k = (inc + 90) / inc;
        const float in = rad(90.9f), out = rad(93.6f), in3 = rad(-0.9f), out3 = rad(-3.6f);
        for (int j = 0; j < k; ++j) {
            const float a1 = rad(static_cast<float>(j * inc)), a2 = rad(static_cast<float>(-90 + j * inc));
            struct Tick {
                float lon, lat, t1, t2;
            };
            const Tick ticks[3] = {{-q, a1, in, out}, {0.0f, a2, in, out}, {a2, 0.0f, in3, out3}};
            for (const Tick& tk : ticks) {
                int n = 2;
                gtcrcll2xyz2(cc3dbuff.xe.ptr(), cc3dbuff.ye.ptr(), cc3dbuff.ze.ptr(), n, tk.lon, tk.lat, tk.t1, tk.t2,
                             1);
                draw_vectors(n);
            }
        }
    }
    if (frame) {
        float lon[3] = {0.0f, q, rad(45.0f)}, lat[3] = {0.0f, 0.0f, q};
        frohprojll(lon, lat, lon, lat, 3);
        // d is a twentieth of the projected base, from the x of vertex 1 to the x of vertex 2.
        const float d = (lon[1] - lon[0]) / 20.0f;
        if (b.ltickfroh) {
            // The corner ticks reach 3.6 degrees beyond each vertex: each
            // label hangs below (vertices 1, 2) or stands above (vertex 3)
            // the far ends of its vertex's ticks, d/4 clear of them.
            const float t = rad(3.6f), pi = 2 * q;
            const float tlon[6] = {0.0f, -t, q, q + t, pi, -q}, tlat[6] = {-t, 0.0f, -t, 0.0f, q - t, q - t};
            float low[2] = {lat[0], lat[1]}, high = lat[2];
            for (int i = 0; i < 6; ++i) {
                float x = 0, y = 0;
                // A tick end without an image does not move the label.
                if (frohprojll(&x, &y, &tlon[i], &tlat[i], 1) != 0) continue;
                if (i < 4)
                    low[i / 2] = std::min(low[i / 2], y);
                else
                    high = std::max(high, y);
            }
            int a = -10;
            stextalign(a, 1);
            ustext2(lon[0], low[0] - d / 4, b.flabel(1).view());
            ustext2(lon[1], low[1] - d / 4, b.flabel(2).view());
            a = -2;
            stextalign(a, 1);
            ustext2(lon[2], high + d / 4, b.flabel(3).view());
        } else {
            int a = -6;
            stextalign(a, 1);
            // Without ticks, each label sits a full d from its vertex.
            ustext2(lon[0], lat[0] - d, b.flabel(1).view());
            ustext2(lon[1], lat[1] - d, b.flabel(2).view());
            ustext2(lon[2], lat[2] + d, b.flabel(3).view());
        }
    }
    stextalign(align, 1);
}

void frohrep_extent(float& xleft, float& xright) {
    const Frohprojblk& b = frohprojblk;
    const float q = rad(90.0f);
    float lon[3] = {0.0f, q, rad(45.0f)}, lat[3] = {0.0f, 0.0f, q};
    frohprojll(lon, lat, lon, lat, 3);
    float cx[3] = {}, cy[3] = {};
    // The vertex positions are converted from user units to page cm in the current subplot.
    us2cm(cx, cy, lon, lat, 3);
    xleft = std::min({cx[0], cx[1], cx[2]});
    xright = std::max({cx[0], cx[1], cx[2]});
    // Labels count only when the frame, and therefore its labels, is drawn.
    if (b.iframefroh < 1 || b.iframefroh > 3) return;
    // The labels are centred on their vertices, whichever way they stand.
    for (int k = 0; k < 3; ++k) {
        const std::string_view t = b.flabel(k + 1).view();
        // Leading and trailing blanks are trimmed before measuring (" T  " is measured as "T"); an
        // all-blank label is skipped.
        const std::size_t i = t.find_first_not_of(' ');
        if (i == std::string_view::npos) continue;
        const float w = cmtextwidth(t.substr(i, t.find_last_not_of(' ') - i + 1));
        xleft = std::min(xleft, cx[k] - 0.5f * w);
        xright = std::max(xright, cx[k] + 0.5f * w);
    }
}

}  // namespace vok
