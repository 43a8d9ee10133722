// The captions at the top of the analysis pages.
//
// The data-set lines are written line by line (cmplotcharinfo0) as the data
// captions of the plot core lay them out: the plot core's caption summary
// shares its type name with the console's data summary (DataSummary), so a
// program whose code builds both would join two different types under one
// name.
#include <string>
#include <string_view>

#include "analysis/pages.hpp"
#include "console/ftext.hpp"
#include "faults/blocks.hpp"
#include "plot/attributes.hpp"
#include "plot/captions.hpp"
#include "plot/transform.hpp"
#include "tensors/blocks.hpp"

namespace vok {

namespace {

// A field from its first to its last non-blank character (one blank when
// all blank).
std::string field(std::string_view s) {
    const std::string_view t = trim(s);
    return s.empty() ? std::string() : (t.empty() ? std::string(" ") : std::string(t));
}

// The four lines of a data set at (x, y) cm: its type, file, title, and its
// count, or "Data nb idata from total of" the count when idata > 0.
void data_caption(std::string_view name, std::string_view type, std::string_view file, std::string_view title,
                  int count, int idata, float x, float y) {
    cmplotcharinfo0(std::string(name) + " data type: " + field(type), 1, x, y);
    cmplotcharinfo0("File name: " + field(file), 2, x, y);
    cmplotcharinfo0("Title: " + field(title), 3, x, y);
    cmplotcharinfo0(idata > 0 ? "Data nb " + std::to_string(idata) + " from total of " + std::to_string(count)
                              : "Number of data: " + std::to_string(count),
                    4, x, y);
}

void fault_caption(int idata) {
    const Fsblk1& b = fsblk1;
    const bool typed = b.itypfs >= 0 && b.itypfs <= kMaxTypFs;
    data_caption("FAULT", typed ? fsblk2.typfsnam(b.itypfs).view() : "", fsblk2.filefs, fsblk2.titlefs.view(), b.nfs,
                 idata, 2.0f, 28.0f);
}

void tensor_caption(int idata) {
    const Sttblk1& b = sttblk1;
    const bool typed = b.itypstt >= 0 && b.itypstt <= kMaxTypStt;
    data_caption("STRESS TENSOR", typed ? sttblk2.typsttnam(b.itypstt).view() : "", sttblk2.filestt,
                 sttblk2.titlestt.view(), b.nstt, idata, 19.0f, 28.0f);
}

void align(int j) {
    stextalign(j, 1);
}

}  // namespace

void page_captions(const PageCaptions& c) {
    int isub = 16;
    ssubplot(isub, 1);
    int align0 = 0;
    stextalign(align0, 3);
    if (c.run) {
        align(-2);
        cmplotruninfo10(10.5f, 28.0f, c.icommand);
    }
    if (c.fault) {
        align(-1);
        fault_caption(c.ifs);
    }
    if (c.tensor) {
        align(-3);
        tensor_caption(c.it);
    }
    stextalign(align0, 1);
}

}  // namespace vok
