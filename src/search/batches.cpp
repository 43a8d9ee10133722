// The drawing loop of the random search: the batches, the groups of batches
// evaluated on the pool ahead of their turn, and each batch done in order.
#include "search/batches.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/stop.hpp"
#include "console/units.hpp"
#include "faults/blocks.hpp"
#include "math/angles.hpp"
#include "math/euler.hpp"
#include "math/random.hpp"
#include "misfit/fsinv.hpp"
#include "misfit/sttonfs.hpp"
#include "search/blocks.hpp"
#include "search/evaluate.hpp"
#include "search/interrupt.hpp"
#include "search/pool.hpp"
#include "search/ransearch.hpp"
#include "search/searchplot.hpp"
#include "tensors/blocks.hpp"
#include "tensors/sttframes.hpp"
#include "tensors/sttsort.hpp"

namespace vok {

namespace {

constexpr int kSlots = kMaxStt;        // tensor slots a batch may use
constexpr int kExitInterrupted = 130;  // exit status after a second Ctrl-C (128 + SIGINT)
// A group holds enough batches for about this much work of one thread
// (nanoseconds), so that the pool wakes once per few milliseconds of work,
// and at most kMaxGroup batches.
constexpr double kGroupWork = 4.0e6;
constexpr int kMaxGroup = 32;
// Tensors of one piece of a group's evaluation: enough that two threads
// rarely write into the same cache line of a group's arrays.
constexpr int kPieceTensors = 64;
constexpr float kNone = std::numeric_limits<float>::infinity();

// Batches drawn ahead and evaluated on the pool: b1..b2, tensor f of the
// group (0-based, batch after batch) in slot it1 + f - first of its batch.
struct Group {
    int b1 = 0, b2 = -1;
    std::vector<int> it1, it2, first;  // per batch b - b1
    std::vector<RandomState> after;    // the generator after the draws of each batch
    int n = 0;                         // tensors
    // The four uniform numbers of each tensor as drawn, then its angles and
    // r0; its frame (9 floats), global misfit and the histogram bins of r0
    // and of the misfit.
    std::vector<float> th, ph, ps, r0, sg, ftm;
    std::vector<std::uint8_t> bin_r0, bin_ftm;
    std::vector<float> az[3], pl[3];  // azimuths and plunges of S1, S2, S3 (for the live page)
    // Pieces of the evaluation, none across two batches: tensors a..z of
    // batch b; the smallest misfit among them (kNone: none) and whether every
    // misfit was found without a word.
    struct Piece {
        int b = 0, a = 0, z = -1;
        float best = kNone;
        bool quiet = true;
    };
    std::vector<Piece> pieces;
    std::vector<int> piece1;  // first piece of each batch
    std::function<void(int, int)> body;
};

class BatchLoop {
  public:
    explicit BatchLoop(const BatchPlan& p);
    // The loop in flight on the pool, whose pieces work for this one, is finished first.
    ~BatchLoop() { pool_.finish(); }
    BatchLoop(const BatchLoop&) = delete;
    BatchLoop& operator=(const BatchLoop&) = delete;
    BatchOutcome run();

  private:
    void slots(int itir, int& it1, int& it2) const;
    void stop_program();
    bool end_batch(int itir);
    void add_values(int it1, int it2, const std::uint8_t* br0, const std::uint8_t* bftm);
    bool improves(int it1, int it2) const;
    bool in_turn(int itir, const Group* g);
    bool from_group(int itir, Group& g);
    void draw_group(Group& g, int b1);
    void launch(Group& g);
    void evaluate(Group& g, int k1, int k2);
    void final_rows(int it1, int it2);

    const BatchPlan& p_;
    SearchPlot& plot_;
    WorkerPool& pool_;
    InterruptWatch watch_;
    std::function<bool()> cut_short_;
    int nt1_ = 0;  // tensors drawn and done so far
    QuickMisfit quick_;
    bool binned_ = false;
    HstBins bins_[2];   // r0, misfit
    SttAxisCols axes_;  // rstt columns of the axes' azimuths and plunges (the live page)
};

// The groups' storage, kept from one run to the next (a few megabytes at
// most): one whose batches are done in turn, one on the pool, one drawn.
Group g_groups[3];

BatchLoop::BatchLoop(const BatchPlan& p) : p_(p), plot_(search_plot()), pool_(search_pool()) {
    cut_short_ = [this] { return watch_.count() >= 2; };
    if (p_.draw) (void)stt_axis_cols(axes_);
}

// Slots of batch itir, nt1_ tensors drawn before it: the first batch from
// slot 1, the others above the kept tensors.
void BatchLoop::slots(int itir, int& it1, int& it2) const {
    if (p_.ntir == 1) {
        it1 = 1;
        it2 = p_.ntry;
    } else if (itir == 1) {
        it1 = 1;
        it2 = kSlots;
    } else if (itir == p_.ntir) {
        it1 = p_.nsave + 1;
        it2 = p_.nsave + p_.ntry - nt1_;
    } else {
        it1 = p_.nsave + 1;
        it2 = kSlots;
    }
}

// A second Ctrl-C ends the program in order.
void BatchLoop::stop_program() {
    if (watch_.count() < 2) return;
    say("INTERRUPTED");
    say("===> STOPPING EXECUTION");
    stop_run(kExitInterrupted, false);
}

// The end of batch itir: true when a Ctrl-C stops the search after it.
bool BatchLoop::end_batch(int itir) {
    plot_.search_batch_end();
    unit_flush(iocom.lunout);
    stop_program();
    if (watch_.count() >= 1 && itir < p_.ntir) {
        say("INTERRUPTED");
        return true;
    }
    return false;
}

// The histogram values of slots it1..it2 (with their bins when given),
// redrawn whenever the count of tensors drawn reaches a multiple of the
// redraw step.
void BatchLoop::add_values(int it1, int it2, const std::uint8_t* br0, const std::uint8_t* bftm) {
    const int step = ransearch.nhstep;
    const bool redraw = p_.draw && step > 0;
    const float* r0 = sttblk1.rstt.col(p_.r0);
    const float* ftm = sttblk1.rstt.col(p_.ftm);
    int t = it1;
    while (t <= it2) {
        int n = it2 - t + 1;
        if (redraw) n = std::min(n, step - nt1_ % step);
        if (br0 != nullptr)
            plot_.search_binned_values(r0 + (t - 1), ftm + (t - 1), br0 + (t - it1), bftm + (t - it1), n);
        else
            plot_.search_values(r0 + (t - 1), ftm + (t - 1), n);
        nt1_ += n;
        t += n;
        if (redraw && nt1_ % step == 0) plot_.search_histograms();
    }
}

// False when ranking slots 1..it2 would leave slots 1..nsave as they are:
// a batch above the kept tensors (it1 > nsave), which hold the best so far
// in increasing misfit, none of whose new tensors has a misfit below the
// worst kept one (a tie ranks after the kept tensor, which has the lower
// slot; a misfit that is not a number ranks last).  Late in a long search
// most batches find nothing better, and their ranking is skipped.
bool BatchLoop::improves(int it1, int it2) const {
    if (it1 <= p_.nsave) return true;
    const float* ftm = sttblk1.rstt.col(p_.ftm);
    const float worst = ftm[p_.nsave - 1];
    if (std::isnan(worst)) return true;
    for (int t = it1; t <= it2; ++t)
        if (ftm[t - 1] < worst) return true;
    return false;
}

// The entries of the result table for slots it1..it2 (the last batch to
// write them), with their stamps and the rank list: the evaluation of the
// batch done again, silently (the group found no word to say about it).
void BatchLoop::final_rows(int it1, int it2) {
    pool_.finish();
    evaluate_misfits(it1, it2, cut_short_);
}

// Batch itir done in turn: drawn now (g null) or taken from its group, then
// framed, evaluated (with its boxes), drawn, counted and ranked.
bool BatchLoop::in_turn(int itir, const Group* g) {
    PauseOnce pause_once;  // the boxes of a batch pause once
    int it1 = 0, it2 = 0;
    slots(itir, it1, it2);
    put(iocom.lunout, Ln().i(itir, 6).i(nt1_, 6).i(it1, 6).i(it2, 6));
    Sttblk1& b = sttblk1;
    float* th = b.rstt.col(p_.theta);
    float* ph = b.rstt.col(p_.phi);
    float* ps = b.rstt.col(p_.psi);
    float* r0 = b.rstt.col(p_.r0);
    if (g == nullptr) {
        sttrand3(th, ph, ps, r0, kSlots, it1, it2);
    } else {
        const int j = itir - g->b1, f = g->first[static_cast<std::size_t>(j)];
        const auto n = static_cast<std::size_t>(it2 - it1 + 1);
        std::copy_n(g->th.begin() + f, n, th + (it1 - 1));
        std::copy_n(g->ph.begin() + f, n, ph + (it1 - 1));
        std::copy_n(g->ps.begin() + f, n, ps + (it1 - 1));
        std::copy_n(g->r0.begin() + f, n, r0 + (it1 - 1));
        pool_.finish();
    }
    build_frames(it1, it2);
    evaluate_misfits(it1, it2, cut_short_);
    stop_program();
    if (p_.draw) {
        sg2ap2(it1, it2);
        plot_.search_axes(it1, it2);
    }
    add_values(it1, it2, nullptr, nullptr);
    if (improves(it1, it2)) sttsort(p_.nsave, it2);
    return end_batch(itir);
}

// Batch itir of group g, evaluated on the pool without a word: its tensors
// copied into their slots, drawn, counted with their bins and ranked by
// the best misfit of its pieces.  A batch with a word to say is done in turn.
bool BatchLoop::from_group(int itir, Group& g) {
    const auto j = static_cast<std::size_t>(itir - g.b1);
    const int k1 = g.piece1[j], k2 = g.piece1[j + 1] - 1;
    float best = kNone;
    bool quiet = true;
    for (int k = k1; k <= k2; ++k) {
        const Group::Piece& c = g.pieces[static_cast<std::size_t>(k)];
        quiet = quiet && c.quiet;
        if (c.best < best) best = c.best;
    }
    if (!quiet) return in_turn(itir, &g);

    PauseOnce pause_once;
    const int it1 = g.it1[j], it2 = g.it2[j], f = g.first[j];
    put(iocom.lunout, Ln().i(itir, 6).i(nt1_, 6).i(it1, 6).i(it2, 6));
    stop_program();
    Sttblk1& b = sttblk1;
    const auto n = static_cast<std::size_t>(it2 - it1 + 1);
    std::copy_n(g.th.begin() + f, n, b.rstt.col(p_.theta) + (it1 - 1));
    std::copy_n(g.ph.begin() + f, n, b.rstt.col(p_.phi) + (it1 - 1));
    std::copy_n(g.ps.begin() + f, n, b.rstt.col(p_.psi) + (it1 - 1));
    std::copy_n(g.r0.begin() + f, n, b.rstt.col(p_.r0) + (it1 - 1));
    std::copy_n(g.ftm.begin() + f, n, b.rstt.col(p_.ftm) + (it1 - 1));
    std::copy_n(g.sg.begin() + 9 * f, 9 * n, b.sgstt.ptr(1, 1, it1));
    if (p_.draw) {
        for (int k = 1; k <= 3; ++k) {
            std::copy_n(g.az[k - 1].begin() + f, n, b.rstt.col(axes_.jazs(k)) + (it1 - 1));
            std::copy_n(g.pl[k - 1].begin() + f, n, b.rstt.col(axes_.jpls(k)) + (it1 - 1));
        }
        plot_.search_axes(it1, it2);
    }
    if (binned_)
        add_values(it1, it2, g.bin_r0.data() + f, g.bin_ftm.data() + f);
    else
        add_values(it1, it2, nullptr, nullptr);
    // The test of improves() on the pieces' best: some misfit below the
    // worst kept one (a misfit that is not a number is never below).
    const float worst = b.rstt(p_.nsave, p_.ftm);
    if (it1 <= p_.nsave || std::isnan(worst) || best < worst) sttsort(p_.nsave, it2);
    // The last batches to write the result table leave their entries in it.
    const bool last_writer = itir >= p_.ntir - 1;
    if (last_writer) final_rows(it1, it2);
    const bool stop = end_batch(itir);
    if (stop && !last_writer) final_rows(it1, it2);
    return stop;
}

// Draws the uniform numbers of the batches from b1 on, as many as make a
// group.
void BatchLoop::draw_group(Group& g, int b1) {
    const Fsblk1& fb = fsblk1;
    const int planes = fsinvblk.ifp2inva <= 2 ? 1 : std::max(fb.nmultfs, 1);
    const double batch_ns = kSlots * (1.2 * fb.nfs * planes + 100.0);
    const int size = std::clamp(static_cast<int>(std::ceil(kGroupWork / batch_ns)), 1, kMaxGroup);
    g.b1 = b1;
    g.b2 = std::min(p_.ntir, b1 + size - 1);
    g.it1.clear();
    g.it2.clear();
    g.first.clear();
    g.after.clear();
    g.pieces.clear();
    g.piece1.clear();
    g.n = 0;
    // Tensors drawn before batch b1: a full first batch, then full batches above the kept tensors.
    int drawn = kSlots + (b1 - 2) * (kSlots - p_.nsave);
    for (int itir = g.b1; itir <= g.b2; ++itir) {
        // The slots as slots() gives them when the batches before are done.
        const int it1 = p_.nsave + 1;
        const int it2 = itir == p_.ntir ? p_.nsave + p_.ntry - drawn : kSlots;
        g.it1.push_back(it1);
        g.it2.push_back(it2);
        g.first.push_back(g.n);
        g.piece1.push_back(static_cast<int>(g.pieces.size()));
        for (int a = g.n; a <= g.n + it2 - it1; a += kPieceTensors)
            g.pieces.push_back({itir, a, std::min(a + kPieceTensors - 1, g.n + it2 - it1), kNone, true});
        g.n += it2 - it1 + 1;
        drawn += it2 - it1 + 1;
    }
    g.piece1.push_back(static_cast<int>(g.pieces.size()));
    const auto n = static_cast<std::size_t>(g.n);
    for (std::vector<float>* v : {&g.th, &g.ph, &g.ps, &g.r0, &g.ftm}) v->resize(n);
    g.sg.resize(9 * n);
    g.bin_r0.resize(n);
    g.bin_ftm.resize(n);
    if (p_.draw)
        for (int k = 0; k < 3; ++k) {
            g.az[k].resize(n);
            g.pl[k].resize(n);
        }
    // The random numbers in the order sttrand3 draws them, batch after batch.
    std::size_t f = 0;
    for (std::size_t j = 0; j < g.it1.size(); ++j) {
        for (int t = g.it1[j]; t <= g.it2[j]; ++t, ++f) {
            g.th[f] = rand(0);
            g.ph[f] = rand(0);
            g.ps[f] = rand(0);
            g.r0[f] = rand(0);
        }
        g.after.push_back(random_state());
    }
}

// Hands the evaluation of group g, drawn, to the pool.
void BatchLoop::launch(Group& g) {
    g.body = [this, &g](int k1, int k2) { evaluate(g, k1, k2); };
    pool_.start(0, static_cast<int>(g.pieces.size()) - 1, 1, g.body, cut_short_);
}

// Pieces k1..k2 of group g, on any thread: each tensor's angles, frame,
// global misfit and bins, and each piece's best misfit.
void BatchLoop::evaluate(Group& g, int k1, int k2) {
    for (int k = k1; k <= k2; ++k) {
        Group::Piece& c = g.pieces[static_cast<std::size_t>(k)];
        const auto a = static_cast<std::size_t>(c.a);
        const int n = c.z - c.a + 1;
        for (std::size_t f = a; f < a + static_cast<std::size_t>(n); ++f) {
            const float u[4] = {g.th[f], g.ph[f], g.ps[f], g.r0[f]};
            tensor_from_uniforms(u, g.th[f], g.ph[f], g.ps[f], g.r0[f]);
        }
        eu2se231(&g.sg[9 * a], &g.th[a], &g.ph[a], &g.ps[a], n, n);
        float best = kNone;
        bool quiet = true;
        if (p_.draw) {
            float* const az[3] = {&g.az[0][a], &g.az[1][a], &g.az[2][a]};
            float* const pl[3] = {&g.pl[0][a], &g.pl[1][a], &g.pl[2][a]};
            quiet = sg2ap_units(&g.sg[9 * a], n, az, pl);
        }
        for (std::size_t f = a; f < a + static_cast<std::size_t>(n); ++f) {
            float m = 0.0f;
            const bool good = quick_.global(&g.sg[9 * f], g.r0[f], m);
            g.ftm[f] = m;
            quiet = quiet && good;
            if (good && m < best) best = m;
            if (binned_) {
                g.bin_r0[f] = static_cast<std::uint8_t>(bins_[0].bin(g.r0[f]));
                g.bin_ftm[f] = good ? static_cast<std::uint8_t>(bins_[1].bin(m)) : 0;
            }
        }
        c.best = best;
        c.quiet = quiet;
    }
}

BatchOutcome BatchLoop::run() {
    BatchOutcome out;
    // The first batch in turn: the boxes of the evaluation's first call come
    // first, and its resets of the global rules hold for the rest.
    out.interrupted = in_turn(1, nullptr);
    if (out.interrupted || p_.ntir == 1) {
        out.tried = nt1_;
        return out;
    }
    if (!quick_.prepare()) {
        // Inputs the evaluation speaks about at every call: batch after batch.
        for (int itir = 2; itir <= p_.ntir && !out.interrupted; ++itir) out.interrupted = in_turn(itir, nullptr);
        out.tried = nt1_;
        return out;
    }
    binned_ = plot_.search_bins(bins_[0], bins_[1]);
    // Group cur is evaluated on the pool while the one after it is drawn;
    // then the pool takes that one while the next is drawn and the batches
    // of cur are done in turn.
    Group* cur = &g_groups[0];
    Group* next = &g_groups[1];
    Group* later = &g_groups[2];
    draw_group(*cur, 2);
    launch(*cur);
    bool more = cur->b2 < p_.ntir;
    if (more) draw_group(*next, cur->b2 + 1);
    for (;;) {
        pool_.finish();
        if (more) launch(*next);
        const bool after_next = more && next->b2 < p_.ntir;
        if (after_next) draw_group(*later, next->b2 + 1);
        for (int itir = cur->b1; itir <= cur->b2; ++itir) {
            if (!from_group(itir, *cur)) continue;
            // Stopped: the numbers drawn for later batches are given back.
            pool_.finish();
            set_random_state(cur->after[static_cast<std::size_t>(itir - cur->b1)]);
            out.interrupted = true;
            out.tried = nt1_;
            return out;
        }
        if (!more) break;
        Group* done = cur;
        cur = next;
        next = later;
        later = done;
        more = after_next;
    }
    out.tried = nt1_;
    return out;
}

}  // namespace

void tensor_from_uniforms(const float* u, float& theta, float& phi, float& psi, float& r0) {
    const Anglerad& r = anglerad;
    theta = r.pi2pr * u[0];
    phi = acos_c(1.0f - u[1]);
    psi = r.pir * u[2] - r.pi2r;
    r0 = u[3];
}

BatchOutcome run_batches(const BatchPlan& p) {
    BatchLoop loop(p);
    return loop.run();
}

}  // namespace vok
