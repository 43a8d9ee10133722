// One tensor on one fault as a function of r0 (commands 400 and 401): the
// legend of the traction decomposition, one page per fault x tensor pair,
// and stt1onfs1, which prints the coefficients of the pair and draws its page.
#include <algorithm>
#include <string>

#include "analysis/blocks.hpp"
#include "analysis/pages.hpp"
#include "analysis/quantities.hpp"
#include "console/fmt.hpp"
#include "console/ftext.hpp"
#include "console/menu.hpp"
#include "faults/blocks.hpp"
#include "plot/attributes.hpp"
#include "tensors/blocks.hpp"

namespace vok {

namespace {

// ---- drawing steps (each draws its panel when the plot layer has it) ---------
void pair_captions(const Fsxsttvisit&, int, int, bool) {}
void fault_and_axes_nets(int, int) {}
void rake_and_s0_panels(const R0Samples&, float) {}
void stress_panels(const R0Samples&) {}
void shear_path_and_mohr(const R0Samples&, int) {}

}  // namespace

void decomposition_legend() {
    const std::string rule(38, '-');
    say(rule);
    say("                |0|               ");
    say("F = s1 * (1-s0) |0| + s1 * s0 * Fr");
    say("                |1|               ");
    say(std::string(34, ' '));
    say("     |a1|        |b1|             ");
    say("Fr = |a2| - r0 * |b2|             ");
    say("     |a3|        |b3|             ");
    say(rule);
}

void stt1onfs1(int ifs, int it, int kind, float mu) {
    const Fsblk1& fb = fsblk1;
    const Sttblk1& sb = sttblk1;
    if (!fb.lfsflag(1)) {
        type_refused(kStt1onfs1, fsblk2.typfsnam, fb.idtypfs, fb.itypfs, "NEED FAULT + SLIP DATA");
        return;
    }
    if (!sb.lsttflag(2)) {
        type_refused(kStt1onfs1, sttblk2.typsttnam, sb.idtypstt, sb.itypstt, "Si AXIS + R0 REQUIRED");
        return;
    }
    if (!fb.egfs.valid(1, 1, ifs, 1) || !sb.sgstt.valid(1, 1, it)) return;
    const int p = std::clamp(fb.iplanfs, 1, std::clamp(fb.nmultfs, 1, kMaxPlanFs));
    if (kind == 1 || kind == 2) fault_and_axes_nets(ifs, it);
    float a[3], b[3];
    traction_split(fb.egfs.ptr(1, 1, ifs, p), sb.sgstt.ptr(1, 1, it), a, b);
    const std::string rule(38, '-');
    say(rule);
    say("|i|" + rjust("ai", 6) + "|" + rjust("bi", 6) + "|");
    for (int i = 1; i <= 3; ++i)
        say("|" + fmt_i(i, 1) + "|" + fmt_f(a[i - 1], 6, 3) + "|" + fmt_f(b[i - 1], 6, 3) + "|");
    say(rule);
    const int jrak =
        fb.ivrak.valid(p) && fb.ivrak(p) >= 1 && fb.ivrak(p) <= kMaxVarFs ? fb.jfsacol(fb.ivrak(p)) : 0;
    const float rake_obs = fb.rfs.valid(ifs, jrak) ? fb.rfs(ifs, jrak) : 0.0f;
    R0Samples s;
    r0_samples(a, b, rake_obs, mu, s);
    rake_and_s0_panels(s, rake_obs);
    if (kind == 1) stress_panels(s);
    if (kind == 2) shear_path_and_mohr(s, it);
}

void r0_dependence_pages(const Fsxsttvisit& v) {
    const bool superpose = fsxsttanal.lsuperpose;
    decomposition_legend();
    const int kind = v.icommand == 401 ? 2 : 1;
    // The pages draw into the open plot; with none, only the console parts.
    const bool plot = iocom.lplotop;
    int align0 = 0;
    if (plot) stextalign(align0, 3);
    const int nfault = v.ifault2 - v.ifault1 + 1;
    if (superpose || pages_confirmed(nfault * ntens(v))) {
        bool go = true;
        for (int f = v.ifault1; go && f <= v.ifault2; ++f) {
            if (f > v.ifault1 && !superpose && !next_page()) break;
            for (int t = v.itens1; t <= v.itens2; ++t) {
                if (t > v.itens1 && !superpose && !next_page()) {
                    go = false;
                    break;
                }
                tensor_summary(v, t, 3);
                pair_captions(v, f, t, !superpose || (t == v.itens1 && f != v.ifault1));
                stt1onfs1(f, t, kind, fsxsttanal.xmufric);
            }
        }
    }
    if (plot) stextalign(align0, 1);
}

}  // namespace vok
