// Tensors from Global CMT catalogue records ("ndk" and "dek").
#include <string>
#include <string_view>

#include "console/fmt.hpp"
#include "faultlib/catalogue.hpp"
#include "tensors/blocks.hpp"
#include "tensors/sttframes.hpp"
#include "tensors/sttread.hpp"

namespace vok {

namespace {

// The rstt columns an event fills, and the label column of cstt.
struct CmtCols {
    SttAxisCols ax;
    int jcc[3] = {0, 0, 0};  // x, y, z
    int jlab = 0;
};

bool cmt_cols(CmtCols& c) {
    const Sttblk1& b = sttblk1;
    if (!stt_axis_cols(c.ax) || b.nccstt < 3) return false;
    for (int k = 0; k < 3; ++k)
        if ((c.jcc[k] = stt_col(b.ivccstt(k + 1), 1)) == 0) return false;
    return (c.jlab = stt_col(b.ivlabstt, 3)) != 0;
}

// Stores line k of event i; false when a numeric field cannot be read.
bool take_line(CmtLayout f, const CmtCols& c, int i, int k, std::string_view text) {
    Sttblk1& b = sttblk1;
    // The event name: ndk line 2, columns 1-16; dek line 1, columns 1-8.
    if (k == (f == CmtLayout::ndk ? 2 : 1)) sttblk2.cstt(i, c.jlab) = field_cols(text, 1, f == CmtLayout::ndk ? 16 : 8);
    if (k == 1) {
        CmtHypocentre h;
        if (!cmt_hypocentre(f, text, h)) return false;
        b.rstt(i, c.jcc[0]) = h.lon;
        b.rstt(i, c.jcc[1]) = h.lat;
        b.rstt(i, c.jcc[2]) = h.depth;
    } else if (k == cmt_mechanism_line(f)) {
        // The eigenvalues are decoded (a field that is not a number is an
        // unreadable line) but a tensor keeps only the axes: P as S1, N as
        // S2, T as S3.
        CmtAxes a;
        if (!cmt_axes(f, text, a)) return false;
        const CmtAxis* s[3] = {&a.p, &a.n, &a.t};
        for (int d = 1; d <= 3; ++d) {
            b.rstt(i, c.ax.jazs(d)) = s[d - 1]->azimuth;
            b.rstt(i, c.ax.jpls(d)) = s[d - 1]->plunge;
        }
    }
    return true;
}

}  // namespace

SttReadResult sttread_cmt(int ifmt) {
    SttReadResult r;
    const CmtLayout f = ifmt == 2 ? CmtLayout::ndk : CmtLayout::dek;
    // A catalogue has no title line: the set is titled by its file.
    sttblk2.titlestt = sttblk2.filestt;

    CmtCols c;
    if (!cmt_cols(c)) {
        r.end = ReadEnd::error;
        r.record = 1;
        r.why = "==> the data type holds no axes and places";
        return r;
    }
    const EventsRead e = read_events(kSttUnit, cmt_event_lines(f), kMaxStt,
                                     [&](int i, int k, std::string_view text) { return take_line(f, c, i, k, text); });
    r.nread = e.nread;
    switch (e.end) {
        case ReadEnd::eof:
            r.end = ReadEnd::eof;
            break;
        case ReadEnd::limit:
            r.end = ReadEnd::limit;
            r.left = e.left;
            break;
        case ReadEnd::error:
            r.end = ReadEnd::error;
            r.record = e.event;
            r.line = e.line;
            r.why = "==> a field of the line cannot be read";
            break;
    }
    return r;
}

}  // namespace vok
