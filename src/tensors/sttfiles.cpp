// Tensor column files (through the column reader) and P,T-only files.
#include <string>
#include <vector>

#include "colfile/colfile.hpp"
#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/units.hpp"
#include "faultlib/catalogue.hpp"
#include "faultlib/listread.hpp"
#include "tensors/blocks.hpp"
#include "tensors/sttframes.hpp"
#include "tensors/sttread.hpp"
#include "tensors/sttstatus.hpp"

namespace vok {

namespace {

// Variables of a column file of a base type: the leading variables of its
// layout, all real, each from the file column of its own number: theta,
// phi, psi, r0 (Euler types) or the six axis angles and r0 (axis types),
// then the id % 10 coordinates.
int column_vars(int id) {
    return (id < 250 ? 4 : 7) + id % 10;
}

// The values of one P,T-only record from its line, or why it is not one;
// *extra tells whether anything follows the record on the line.
std::string parse_values(std::string_view line, int need, float* v, bool& extra) {
    std::vector<Field> f;
    const auto n = static_cast<std::size_t>(need);
    // One field more than the record shows what follows it (a stray quote
    // there fails the split, but it follows the record all the same).
    extra = !split_fields(line, f, n + 1) || f.size() > n;
    if (!split_fields(line, f, n)) return "==> a quote is not closed";
    const int found = static_cast<int>(f.size());
    if (found < need) return "==> values on the line: " + std::to_string(found) + " needed: " + std::to_string(need);
    for (int k = 0; k < need; ++k) {
        const Field& x = f[static_cast<std::size_t>(k)];
        if (x.null || x.quoted || !parse_real(x.text, v[k]))
            return "==> value nb " + std::to_string(k + 1) + " is not a number: " + (x.null ? "(empty)" : x.text);
    }
    return {};
}

}  // namespace

bool sttread_columns(const std::string& prompt) {
    Sttblk1& b = sttblk1;
    Sttblk2& t = sttblk2;
    int nvar = column_vars(stt_summary().type_id);
    for (int v = 1; v <= nvar; ++v) b.jsttfcol(v) = v;
    Sttreadset& s = sttreadset;
    std::string title = t.titlestt.str();
    int ier = 0;
    readreal6(ier, title, t.filestt, prompt, kSttUnit, s.nlindisp, s.iskip, s.ititle, s.iheader, b.jsttacol.ptr(),
              b.jsttfcol.ptr(), t.varsttnam.ptr(), nvar, kMaxVarStt, b.rstt.ptr(), t.rsttcolnam.ptr(), b.nstt,
              b.nrsttcolnam, kMaxStt, kMaxRColStt, 1, 0);
    if (ier != 0) return false;
    t.titlestt = title;

    submenuhead(kSttread);
    put(iocom.lunout, Ln().a("Generating labels"));
    if (const int j = stt_col(b.ivlabstt, 3)) {
        t.csttcolnam(j) = "label_generated";
        for (int i = 1; i <= b.nstt; ++i) t.cstt(i, j) = "label unread => generated";
    }
    return true;
}

SttReadResult sttread_ptonly(bool coords) {
    Sttblk1& b = sttblk1;
    SttReadResult r;
    std::string line;
    auto fail = [&](int record, int fileline, std::string why) {
        r.end = ReadEnd::error;
        r.record = record;
        r.line = fileline;
        r.why = std::move(why);
        return r;
    };

    // Line 1: the title, one text; line 2: read and dropped.
    Rd st = unit_read(kSttUnit, line);
    if (st == Rd::eof) return r;
    if (st == Rd::bad) return fail(0, 1, "==> the line could not be read");
    std::vector<Field> f;
    if (!split_fields(line, f, 1)) return fail(0, 1, "==> a quote is not closed");
    sttblk2.titlestt = f.empty() ? std::string_view("Untitled") : std::string_view(f[0].text);
    st = unit_read(kSttUnit, line);
    if (st == Rd::eof) return r;
    if (st == Rd::bad) return fail(0, 2, "==> the line could not be read");

    // One tensor per line.
    SttAxisCols ax;
    if (!stt_axis_cols(ax)) return fail(1, 0, "");
    int cols[7] = {ax.jazs(1), ax.jpls(1), ax.jazs(3), ax.jpls(3), 0, 0, 0};
    const int need = coords ? 7 : 4;
    for (int k = 1; k <= need - 4; ++k) {
        cols[3 + k] = k <= b.nccstt ? stt_col(b.ivccstt(k), 1) : 0;
        if (cols[3 + k] == 0) return fail(1, 0, "");
    }
    int fileline = 2;
    float v[7];
    ExtraValues extra;
    const auto lines = [&]() -> SttReadResult {
        while (r.nread < kMaxStt) {
            st = unit_read(kSttUnit, line);
            if (st == Rd::eof) return r;
            ++fileline;
            const int i = r.nread + 1;
            if (st == Rd::bad) return fail(i, fileline, "==> the line could not be read");
            if (blank_line(line)) continue;
            bool more = false;
            std::string why = parse_values(line, need, v, more);
            if (!why.empty()) return fail(i, fileline, std::move(why));
            if (more) extra.note(fileline);
            for (int k = 0; k < need; ++k) b.rstt(i, cols[k]) = v[k];
            r.nread = i;
        }
        // The arrays are full, whatever follows.
        r.end = ReadEnd::limit;
        r.left = nonblank_lines_left(kSttUnit);
        return r;
    };
    r = lines();
    extra.report(kSttread);
    return r;
}

}  // namespace vok
