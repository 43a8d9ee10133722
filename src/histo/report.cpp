// The histogram report.
#include "histo/report.hpp"

#include <string>

#include "console/fmt.hpp"
#include "console/ftext.hpp"
#include "console/runinfo.hpp"
#include "console/units.hpp"
#include "histo/common.hpp"
#include "histo/table.hpp"

namespace vok {

using namespace histo;

namespace {

constexpr RoutineId kHstwrite{"hstwrite   ", " 2.3", "03-09-2009"};

// Rule lines built once: the equals rule opens and closes the report and each histogram block, and
// the dash rule separates the sections inside a block.
const std::string kEquals30(30, '=');
const std::string kDash30(30, '-');

// Types 11 and 12 are the two weighted types, reported below as plunge and dip weighting. Only
// they get the Weight column in the bin table.
bool weighted(int nb) {
    const int s = blkhst8.itypehst0(nb);
    return s == 11 || s == 12;
}

// Bounds are read from the x axis ix that the histogram uses, while counts and weights come from
// the histogram itself. So histograms sharing an axis print the same bounds.
void write_histogram(int u, int nb) {
    const Blkhst8& t = blkhst8;
    const int ix = t.ixhst0.at(nb);
    const int nbin = t.nbinhst0.at(ix);
    auto line = [u](const std::string& s) { put(u, " " + s); };
    line(kEquals30);
    line("Histogram number   = " + fmt_i(nb, 3));
    line("Histogram type     = " + fmt_i(t.itypehst0(nb), 3));
    line("X axis label       = " + t.labelhst0(5, nb).str());
    line("Number of Bins     = " + fmt_i(nbin, 3));
    line("Y axis label       = " + t.labelhst0(8, nb).str());
    line("Y axis min         = " + fmt_f(t.yminhst0(nb), 10, 3));
    line("Y axis max         = " + fmt_f(t.ymaxhst0(nb), 10, 3));
    line("Number of data     = " + fmt_i(t.ntothst0(nb), 7));
    line("Rejected data      = " + fmt_i(t.nrejhst0(nb), 7));
    line("Mode               = " + fmt_i(t.modehst0(nb), 7));
    line("Minimum            = " + fmt_i(t.minihst0(nb), 7));
    line("Sum                = " + fmt_f(t.sumhst0(nb), 10, 3, Ovf::widen));
    line("Average            = " + fmt_f(t.avghst0(nb), 10, 3, Ovf::widen));
    line(kDash30);
    line("label # " + fmt_a("label", 25));
    // Label rows bypass line, so they start with four blanks instead of one.
    for (int k = 1; k <= kHstLabels; ++k) put(u, "    " + std::to_string(k) + "    " + t.labelhst0(k, nb).str());
    line(kDash30);
    // Computed once so the header and every row agree on whether the Weight column is there.
    const bool w = weighted(nb);
    if (t.itypehst0(nb) == 11)
        line("N PLUNGE WEIGHTED");
    else if (t.itypehst0(nb) == 12)
        line("N DIP WEIGHTED");
    else
        line("N STANDARD (NO WEIGHTING)");
    line(kDash30);
    std::string head = fmt_a("Xmin", 10) + "\t" + fmt_a("< Xmax", 10) + "\t" + fmt_a("N", 8);
    if (w) head += "\t" + fmt_a("Weight", 10);
    line(head);
    // Bin j runs from bound j to bound j + 1, so nbin bins read nbin + 1 bounds. With 10 bins the
    // last row ends at xbndhst0(11, ix).
    for (int j = 1; j <= nbin; ++j) {
        std::string s = fmt_f(t.xbndhst0(j, ix), 10, 3) + "\t" + fmt_f(t.xbndhst0(j + 1, ix), 10, 3) + "\t" +
                        fmt_i(t.nycthst0(j, nb), 8);
        if (w) s += "\t" + fmt_f(t.weight1(j, nb), 10, 3);
        line(s);
    }
}

// With init > final the loop makes no pass, leaving only the head and the closing rule. Numbers
// that nb_valid rejects are skipped without a message.
void write_report(int u, int init, int final) {
    put(u, " " + kEquals30);
    put(u, " SOFTWARE / HARDWARE");
    writeruninfo0(u, 0);
    put(u, " " + kEquals30);
    put(u, " Maximum number of Histograms = " + fmt_i(kMaxHst, 3));
    put(u, " Current number of Histograms = " + fmt_i(blkhst8.ncurhst0, 3));
    put(u, " Maximum number of Bins       = " + fmt_i(kMaxHstBin, 3));
    for (int nb = init; nb <= final; ++nb)
        if (nb_valid(nb)) write_histogram(u, nb);
    put(u, " " + kEquals30);
}

}  // namespace

void hstwrite(int iunit, int& init, int& final, int mode) {
    const int ncur = blkhst8.ncurhst0;
    // Returns before the range checks, so init and final come back unchanged when no histogram is
    // in use.
    if (ncur < 1) {
        warning_box(kHstwrite, {li("current number of histograms =", ncur), "NO HISTOGRAM IN USE", "==> NO OUTPUT"});
        return;
    }
    // init is corrected before it is compared with final. Example with 5 in use: init 0 and final
    // 3 give a box, init becomes 1, and histograms 1..3 are written.
    if (init < 1 || init > ncur) {
        const int bad = init;
        init = 1;
        error_box(kHstwrite, {li("maximum number of histograms =", kMaxHst), li("current number of histograms =", ncur),
                              li("histogram init nb            =", bad), range_text(1, ncur),
                              li("==> RESET init histogram nb =", init)});
    }
    // Only a warning: neither bound is changed, and final above the number in use is then not
    // tested. A write with these bounds prints no histogram block.
    if (init > final) {
        warning_box(kHstwrite, {li("maximum number of histograms =", kMaxHst),
                                li("current number of histograms =", ncur), li("histogram init nb            =", init),
                                li("histogram final nb           =", final), "Final < Initial ==> NO OUTPUT "});
    } else if (final > ncur) {
        const int bad = final;
        final = ncur;
        error_box(kHstwrite, {li("maximum number of histograms =", kMaxHst), li("current number of histograms =", ncur),
                              li("histogram final nb           =", bad), range_text(init, ncur),
                              li("==> RESET final histogram nb =", final)});
    }
    if (!even(mode)) {
        write_report(iunit, init, final);
        return;
    }
    // The default answer is the last one: first WRITE, then EXIT.
    int answer = 100;
    // The menu is rebuilt on each pass so items 11 and 12 show the current init and final. Their
    // bounds are 1..number in use and init..number in use.
    for (;;) {
        Menu m{kHstwrite};
        m.dflt = answer;
        m.unknown = Unknown::pass;
        m.text(kRule43).text("READY TO WRITE HISTOGRAMS TO FILE").item(10, "Current histogram set up ");
        m.value(11, "initial histogram ", init, 3, "initial histogram to write", 1, blkhst8.ncurhst0);
        m.value(12, "final   histogram ", final, 3, "final histogram to write", init, blkhst8.ncurhst0);
        m.text(kRule43).item(100, "WRITE ").item(99, "EXIT ");
        answer = m.ask();
        switch (answer) {
            case 99:
                return;
            case 10: {
                int sw = 0;
                // A local switch of 0 opens the global set-up at the lowest modification level
                // without touching any caller's switch.
                shstall(sw, 2);
                break;
            }
            case 100:
                write_report(iunit, init, final);
                // After a write the next default becomes EXIT, so accepting the default again
                // leaves instead of writing twice.
                answer = 99;
                break;
            default:
                break;
        }
    }
}

}  // namespace vok
