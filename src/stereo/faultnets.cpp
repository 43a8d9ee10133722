// Stereonets of a whole fault-slip data set.
#include "stereo/faultnets.hpp"

#include <string>

#include "console/convert.hpp"
#include "plot/transform.hpp"
#include "stereo/blocks.hpp"
#include "stereo/frame.hpp"
#include "stereo/greatcircle.hpp"
#include "stereo/marks.hpp"

namespace vok {

namespace {

constexpr int kNetCirclePoints = 40;
constexpr const char* kKinds[4] = {"FAULT & SLIP", "POLES OF PLANES", "SLIPS", "FAULT PLANES"};

// Copies the text because srepstereolabel1 takes it by reference; switch 1 and odd mode 1 store
// the text and turn label index on without any dialog, and index is a copy so a corrected index
// never reaches the caller.
void set_label(std::string_view text, int index) {
    std::string t(text);
    int on = 1, k = index;
    srepstereolabel1(t, on, k, 1);
}

// Mode 7 first switches corner labels 3 to 6 off and sets them to "None" silently, so that only
// the four corner labels set here end up on; labels 1 and 2 keep their settings.
void labels(const char* kind, int n, std::string_view title1, std::string_view title2) {
    srepstereo0(7);
    // Cuts the kind to 11 characters before it is stored.
    set_label(std::string_view(kind).substr(0, 11), 4);
    set_label(title1, 5);
    set_label(title2, 6);
    std::string count(5, ' ');
    int nchar = 0;
    // intg2char writes n into the 5-character field and reports in nchar how many characters it
    // used; only those follow "N = ".
    intg2char(count, nchar, 5, n);
    set_label("N = " + count.substr(0, static_cast<std::size_t>(nchar)), 3);
}

// Selects the subplot and draws the frame with its four corner labels.
void frame(int isubplt, const char* kind, int n, std::string_view title1, std::string_view title2) {
    // ssubplot takes its argument by reference, hence the copy; the subplot and labels must be set
    // before repstereo draws.
    int s = isubplt;
    ssubplot(s, 1);
    labels(kind, n, title1, title2);
    repstereo();
}

void set_pair(const int* isymb) {
    // The first symbol is for downward and the second for upward poles and slips; mode 1 stores
    // the pair before every pole or slip set.
    int s = isymb[0], a = isymb[1];
    sdspaxsymb(s, a, 1);
}

void set_circle_points() {
    // Stores 40 points before every great-circle set, so a net ignores any count set earlier
    // through sdspgc.
    int np = kNetCirclePoints;
    sdspgc(np, 1);
}

// The data of one net and how they are drawn: numbers on the poles and
// slips (idx), a colour per great circle (icol) and a subplot per datum
// (isub) when given.
struct NetData {
    const float* azi;
    const float* dip;
    const float* rak;
    const int* idx;   // nullptr: no numbers
    int* icol;        // nullptr: the current line colour
    const int* isub;  // nullptr: the current subplot
    int n;
};

// Kind 1 slips then great circles, 2 poles, 3 slips, 4 great circles.
void draw_data(int kind, const int* isymb, const NetData& d) {
    // Poles only; the four drawers differ by which of isub and idx are given, and the return keeps
    // kind 2 out of the great-circle step.
    if (kind == 2) {
        set_pair(isymb);
        if (d.isub && d.idx)
            dsppolfadisn(d.azi, d.dip, d.idx, d.isub, d.n);
        else if (d.isub)
            dsppolfadsn(d.azi, d.dip, d.isub, d.n);
        else if (d.idx)
            dsppolfadin(d.azi, d.dip, d.idx, d.n);
        else
            dsppolfadn(d.azi, d.dip, d.n);
        return;
    }
    // Kind 1 draws its slips here first, so the great circles drawn next lie over them.
    if (kind == 1 || kind == 3) {
        set_pair(isymb);
        if (d.isub && d.idx)
            dspaxfadrisn(d.azi, d.dip, d.rak, d.idx, d.isub, d.n);
        else if (d.isub)
            dspaxfadrsn2(d.azi, d.dip, d.rak, d.isub, d.n);
        else if (d.idx)
            dspaxfadrin(d.azi, d.dip, d.rak, d.idx, d.n);
        else
            dspaxfadrn2(d.azi, d.dip, d.rak, d.n);
    }
    // isub takes precedence over icol, but no routine in this file passes both: spfsadric never
    // gives isub and spfsadris never gives icol.
    if (kind == 1 || kind == 4) {
        set_circle_points();
        if (d.isub)
            dspgcfadsn(d.azi, d.dip, d.isub, d.n);
        else if (d.icol)
            dspgcfadcn(d.azi, d.dip, d.icol, d.n);
        else
            dspgcfadn(d.azi, d.dip, d.n);
    }
}

}  // namespace

void spfsadri(int& kind, int isubplt, const int* isymb, int ilabel, const float* azi, const float* dip,
              const float* rak, const int* idx, int n, std::string_view title1, std::string_view title2) {
    // The corrected kind is written back into the caller's variable.
    if (kind < 1 || kind > 4) kind = 1;
    frame(isubplt, kKinds[kind - 1], n, title1, title2);
    // Any ilabel other than 1 draws no numbers; no colours and no per-datum subplots here.
    draw_data(kind, isymb, {azi, dip, rak, ilabel == 1 ? idx : nullptr, nullptr, nullptr, n});
}

void spfadi(int& kind, int isubplt, const int* isymb, int ilabel, const float* azi, const float* dip, const int* idx,
            int n, std::string_view title1, std::string_view title2) {
    if (kind < 1 || kind > 2) kind = 1;
    // Kind 1 becomes net 4 (great circles) and 2 stays poles; rak may be null because draw_data
    // reads it only for nets 1 and 3.
    const int net = kind == 1 ? 4 : 2;  // planes or poles
    frame(isubplt, kKinds[net - 1], n, title1, title2);
    draw_data(net, isymb, {azi, dip, nullptr, ilabel == 1 ? idx : nullptr, nullptr, nullptr, n});
}

void spfsadric(int& kind, int isubplt, const int* isymb, int iopt, const float* azi, const float* dip, const float* rak,
               const int* idx, int* icol, int n, std::string_view title1, std::string_view title2) {
    if (kind < 1 || kind > 4) kind = 1;
    // iopt 3 turns on both numbers and colours; 0 or any value above 3 turns on neither.
    const bool labels = iopt == 1 || iopt == 3;
    const bool colours = iopt == 2 || iopt == 3;
    frame(isubplt, kKinds[kind - 1], n, title1, title2);
    // icol stays writable because the colour setting may write a corrected index back into it.
    draw_data(kind, isymb, {azi, dip, rak, labels ? idx : nullptr, colours ? icol : nullptr, nullptr, n});
}

void spfsadris(int& kind, const int* iasubplt, int nsubplt, const int* isymb, int ilabel, const float* azi,
               const float* dip, const float* rak, const int* idx, const int* isub, int n, std::string_view title1,
               std::string_view title2) {
    if (kind < 1 || kind > 4) kind = 1;
    // Every frame shows the whole n; with nsubplt 0 no frame is drawn, but the data still are,
    // each in its own subplot.
    for (int k = 0; k < nsubplt; ++k) frame(iasubplt[k], kKinds[kind - 1], n, title1, title2);
    draw_data(kind, isymb, {azi, dip, rak, ilabel == 1 ? idx : nullptr, nullptr, isub, n});
}

// kind is taken by value, so unlike the drawers it never corrects the caller's variable; it uses
// the same mapping as spfsadri (slip true) or spfadi (slip false).
void spfslabels(int kind, bool slip, int n, std::string_view title1, std::string_view title2) {
    int k = kind;
    if (slip) {
        if (k < 1 || k > 4) k = 1;
    } else {
        if (k < 1 || k > 2) k = 1;
        k = k == 1 ? 4 : 2;
    }
    labels(kKinds[k - 1], n, title1, title2);
}

}  // namespace vok
