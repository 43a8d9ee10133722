// Fixture of the optimal-stress and optimal-plane tests: that of the misfit
// tests, with the type tables of both data sets, the commands' settings at
// their start-up values, a plot that records the calls made to it, and
// helpers that lay out fault and tensor sets from angles in degrees.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "faultlib/frames.hpp"
#include "faults/blocks.hpp"
#include "faults/fstype.hpp"
#include "math/angles.hpp"
#include "math/blocks.hpp"
#include "math/euler.hpp"
#include "misfit/misfit_fixture.hpp"
#include "optimal/blocks.hpp"
#include "optimal/friction.hpp"
#include "optimal/optplot.hpp"
#include "plot/attributes.hpp"
#include "plot/blocks.hpp"
#include "tensors/blocks.hpp"
#include "tensors/stttype.hpp"

namespace vok::test {

// The plot as the commands see it: one line per call; open and close set
// and clear the plot-open flag as the plot core does.
class RecordingPlot : public OptimalPlot {
  public:
    std::vector<std::string> calls;
    void settings(int item) override { calls.push_back("settings " + std::to_string(item)); }
    void open(std::string_view) override {
        calls.push_back(iocom.lplotop ? "open (append)" : "open");
        iocom.lplotop = true;
    }
    void close() override {
        calls.push_back("close");
        iocom.lplotop = false;
    }
    void new_page() override { calls.push_back("new_page"); }
    void frame_reset() override { calls.push_back("frame_reset"); }
    void page(const OptimalPage& p) override {
        calls.push_back("page faults " + std::to_string(p.fault_first) + "+" + std::to_string(p.nfault) + " plane " +
                        std::to_string(p.plane) + " tensors " + std::to_string(p.tensor_first) + ".." +
                        std::to_string(p.tensor_last) + " N " + std::to_string(p.ncount));
    }
};

// A fault-slip datum in degrees (Aki and Richards).
struct Fault {
    double strike, dip, rake;
};

// A stress tensor by its axes S1 and S3 (S2 = S3 x S1), unit vectors in
// North, East, Down.
struct Axes {
    Vec s1, s3;
};

constexpr double kDeg = M_PI / 180.0;

inline double dot(const Vec& a, const Vec& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Angle in degrees between two lines (senses ignored).
inline double line_angle(const Vec& a, const Vec& b) {
    return std::acos(std::min(1.0, std::fabs(dot(unit(a), unit(b))))) / kDeg;
}
// Unit vector of trend az and plunge pl (degrees, plunge downward positive).
inline Vec axis_of(double az, double pl) {
    return {std::cos(az * kDeg) * std::cos(pl * kDeg), std::sin(az * kDeg) * std::cos(pl * kDeg), std::sin(pl * kDeg)};
}
// Difference of two angles in degrees, reduced into (-180, 180].
inline double angle_diff(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d <= -180.0) d += 360.0;
    return d;
}
// The friction of coefficient mu.
inline Friction with_mu(float mu) {
    Friction f;
    friction_from_mu(f, mu);
    return f;
}
// Column c of a 3 x 3 frame stored at f.
inline Vec column(const float* f, int c) {
    return {f[3 * (c - 1)], f[3 * (c - 1) + 1], f[3 * (c - 1) + 2]};
}

class OptimalTest : public MisfitTest {
  protected:
    RecordingPlot plot;

    void SetUp() override {
        MisfitTest::SetUp();
        math_reset();
        optimal_reset();
        plot_reset();
        float h = 0.5f;
        stextsize(h, 1);
        set_optimal_plot(&plot);
        out();
    }
    void TearDown() override {
        set_optimal_plot(nullptr);
        MisfitTest::TearDown();
    }

    // Fault set of type id (100, 300, 313, 400...) from data in degrees, ids
    // 1..n (or the given ones); plane 2 of two-plane types is the auxiliary
    // plane of plane 1.
    static void faults(int id, const std::vector<Fault>& data, std::vector<int> ids = {}) {
        fstype(id, 1);
        Fsblk1& b = fsblk1;
        const int n = static_cast<int>(data.size());
        for (int i = 1; i <= n; ++i) {
            const Fault& f = data[static_cast<std::size_t>(i - 1)];
            b.rfs(i, b.jfsacol(b.ivazi(1))) = static_cast<float>(f.strike * kDeg);
            b.rfs(i, b.jfsacol(b.ivdip(1))) = static_cast<float>(f.dip * kDeg);
            if (b.lfsflag(1)) b.rfs(i, b.jfsacol(b.ivrak(1))) = static_cast<float>(f.rake * kDeg);
            const float th = static_cast<float>(f.strike * kDeg), ph = static_cast<float>(f.dip * kDeg),
                        ps = static_cast<float>(-f.rake * kDeg);
            eu2se123(b.egfs.ptr(1, 1, i, 1), &th, &ph, &ps, 1, 1);
            if (b.nmultfs == 2) p1eg2p2(b.egfs.ptr(1, 1, i, 2), b.egfs.ptr(1, 1, i, 1), 1, 1);
            b.ifs(i, b.jfsacol(b.ividfs)) = ids.empty() ? i : ids[static_cast<std::size_t>(i - 1)];
        }
        b.nfs = n;
        fsblk2.filefs = "faults.txt";
        fsblk2.titlefs = std::string_view("test faults");
    }

    // Tensor set of type id (200, 202, 203) from axes, ids 1..n (or the
    // given ones), r0 0.5; file name "tensors.txt".
    static void tensors(int id, const std::vector<Axes>& data, std::vector<int> ids = {}) {
        stttype(id, 1);
        Sttblk1& b = sttblk1;
        const int n = static_cast<int>(data.size());
        for (int i = 1; i <= n; ++i) {
            const Axes& a = data[static_cast<std::size_t>(i - 1)];
            const Vec s1 = unit(a.s1), s3 = unit(a.s3);
            store_frame(b.sgstt.ptr(1, 1, i), s1, cross(s3, s1), s3);
            b.rstt(i, b.jsttacol(b.ivr0)) = 0.5f;
            b.istt(i, b.jsttacol(b.ividstt)) = ids.empty() ? i : ids[static_cast<std::size_t>(i - 1)];
        }
        b.nstt = n;
        sttblk2.filestt = "tensors.txt";
        sttblk2.titlestt = std::string_view("test tensors");
    }

    // Fault columns of datum i, plane p, in degrees.
    static double strike(int i, int p = 1) { return fsblk1.rfs(i, fsblk1.jfsacol(fsblk1.ivazi(p))) / kDeg; }
    static double dip(int i, int p = 1) { return fsblk1.rfs(i, fsblk1.jfsacol(fsblk1.ivdip(p))) / kDeg; }
    static double rake(int i, int p = 1) { return fsblk1.rfs(i, fsblk1.jfsacol(fsblk1.ivrak(p))) / kDeg; }
    static Vec fault_axis(int i, int p, int c) { return column(fsblk1.egfs.ptr(1, 1, i, p), c); }
    // Tensor columns of tensor t in radians (or degrees for the axes).
    static float tcol(int t, int iv) { return sttblk1.rstt(t, sttblk1.jsttacol(iv)); }
    static double azimuth(int t, int k) { return tcol(t, sttblk1.ivazstt(k)) / kDeg; }
    static double plunge(int t, int k) { return tcol(t, sttblk1.ivplstt(k)) / kDeg; }
    static Vec stress_axis(int t, int k) { return column(sttblk1.sgstt.ptr(1, 1, t), k); }
    static std::string tensor_label(int t) {
        return std::string(sttblk2.cstt(t, sttblk1.jsttacol(sttblk1.ivlabstt)).trimmed());
    }
    static std::string fault_label(int i) {
        return std::string(fsblk2.cfs(i, fsblk1.jfsacol(fsblk1.ivlabfs)).trimmed());
    }
    static int tensor_id(int t) { return sttblk1.istt(t, sttblk1.jsttacol(sttblk1.ividstt)); }
    static int fault_id(int i) { return fsblk1.ifs(i, fsblk1.jfsacol(fsblk1.ividfs)); }
};

}  // namespace vok::test
