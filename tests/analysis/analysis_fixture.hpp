// Fixture of the analysis tests: a synthetic fault-slip set whose slips are
// the shear directions of a known tensor (tensor 1, misfit 0), two other
// tensors, start-up settings, and result files in a folder of their own.
#pragma once

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "analysis/blocks.hpp"
#include "analysis/fsxsttwrite.hpp"
#include "axes/blocks.hpp"
#include "faults/blocks.hpp"
#include "faults/fscomplete.hpp"
#include "faults/fstype.hpp"
#include "histo/blocks.hpp"
#include "math/angles.hpp"
#include "misfit/misfit_fixture.hpp"
#include "plot/blocks.hpp"
#include "plot/layout.hpp"
#include "plot/page.hpp"
#include "plot/recording.hpp"
#include "stereo/blocks.hpp"
#include "tensors/blocks.hpp"
#include "tensors/sttframes.hpp"
#include "tensors/stttype.hpp"

namespace vok::test {

// Reduced traction sigma n of the tensor of frame s (columns S1, S2, S3)
// and ratio r0 on the unit normal n.
inline Vec reduced_traction(const Vec s[3], double r0, const Vec& n) {
    const double val[3] = {1.0, 1.0 - r0, 0.0};
    Vec t{0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        const double c = val[k] * (s[k].x * n.x + s[k].y * n.y + s[k].z * n.z);
        t.x += c * s[k].x;
        t.y += c * s[k].y;
        t.z += c * s[k].z;
    }
    return t;
}
inline double dot(const Vec& a, const Vec& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec axis(double az_deg, double pl_deg) {
    const double a = az_deg * M_PI / 180.0, p = pl_deg * M_PI / 180.0;
    return {std::cos(a) * std::cos(p), std::sin(a) * std::cos(p), std::sin(p)};
}

class AnalysisTest : public MisfitTest {
  protected:
    static constexpr int kNData = 6;
    static constexpr double kR0[3] = {0.4, 0.5, 0.2};

    void SetUp() override {
        MisfitTest::SetUp();
        int id = 0;
        fstype(id, 5);
        id = 0;
        stttype(id, 5);
        analysis_reset();
        plot_reset();
        svokplot(5);
        axes_reset();
        histo_reset();
        stereo_reset();
        // A plot opened by a command draws on a recording device.
        plot_device_maker([] { return std::make_unique<RecordingDevice>(); });
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::path(::testing::TempDir()) /
               (std::string("vok_analysis_") + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        home_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
        out();
    }
    void TearDown() override {
        analysis_reset();
        page_reset();
        plot_device_maker(nullptr);
        plot_reset();
        iocom.lplotop = false;
        std::filesystem::current_path(home_);
        MisfitTest::TearDown();
        std::filesystem::remove_all(dir_);
    }

    // The frame of tensor t (1..3).
    static void frame(int t, Vec s[3]) {
        if (t == 1) {
            s[0] = axis(30, 60);
            s[1] = axis(120, 0);
            s[2] = cross(s[0], s[1]);
        } else if (t == 2) {
            s[0] = {0, 0, 1};
            s[1] = {1, 0, 0};
            s[2] = {0, 1, 0};
        } else {
            s[0] = {1, 0, 0};
            s[1] = {0, 1, 0};
            s[2] = {0, 0, 1};
        }
    }
    // The normal of datum i (downward).
    static Vec normal(int i) {
        static const double pole[kNData][2] = {{10, 35}, {100, 50}, {200, 20}, {280, 65}, {45, 80}, {160, 40}};
        return axis(pole[i - 1][0], pole[i - 1][1]);
    }

    // Type 100 faults whose slips are the shear of tensor 1, and three type
    // 250 tensors; with fps, type 300 focal mechanisms whose second plane is
    // the auxiliary plane of the first (normal and slip exchanged).
    void synthetic_set(bool fps = false) {
        int id = fps ? 300 : 100;
        fstype(id, 1);
        Fsblk1& f = fsblk1;
        Vec s1[3];
        frame(1, s1);
        for (int i = 1; i <= kNData; ++i) {
            const Vec n = normal(i);
            const Vec t = reduced_traction(s1, kR0[0], n);
            const double tn = dot(t, n);
            const Vec sh = unit({t.x - tn * n.x, t.y - tn * n.y, t.z - tn * n.z});
            store_frame(f.egfs.ptr(1, 1, i, 1), sh, cross(n, sh), n);
            if (fps) {
                // The auxiliary plane: normal along the slip, taken downward.
                const double sg = sh.z < 0 ? -1.0 : 1.0;
                const Vec n2{sg * sh.x, sg * sh.y, sg * sh.z}, s2{sg * n.x, sg * n.y, sg * n.z};
                store_frame(f.egfs.ptr(1, 1, i, 2), s2, cross(n2, s2), n2);
            }
            f.ifs(i, f.jfsacol(f.ividfs)) = 100 + i;
        }
        f.nfs = kNData;
        for (int p = 1; p <= f.nmultfs; ++p)
            fs_frames_to_angles(f.rfs.col(f.jfsacol(f.ivazi(p))), f.rfs.col(f.jfsacol(f.ivdip(p))),
                                f.rfs.col(f.jfsacol(f.ivrak(p))), f.egfs.ptr(1, 1, 1, p), kNData, kMaxFs);
        fsblk2.titlefs = "Synthetic faults";
        fsblk2.filefs = "synthetic.txt";
        id = 250;
        stttype(id, 1);
        Sttblk1& b = sttblk1;
        for (int t = 1; t <= 3; ++t) {
            Vec s[3];
            frame(t, s);
            store_frame(b.sgstt.ptr(1, 1, t), s[0], s[1], s[2]);
            b.rstt(t, b.jsttacol(b.ivr0)) = static_cast<float>(kR0[t - 1]);
            b.istt(t, b.jsttacol(b.ividstt)) = 10 * t;
        }
        b.nstt = 3;
        sg2ap2(1, 3);
        sttblk2.titlestt = "Three tensors";
        sttblk2.filestt = "tensors.txt";
        out();
    }

    std::filesystem::path dir_, home_;
};

}  // namespace vok::test
