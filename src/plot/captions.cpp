#include "plot/captions.hpp"

#include <algorithm>
#include <initializer_list>

#include "console/convert.hpp"
#include "console/fmt.hpp"
#include "console/ftext.hpp"
#include "console/runinfo.hpp"
#include "plot/attributes.hpp"
#include "plot/draw.hpp"

namespace vok {

namespace {

constexpr std::size_t kCaptionWidth = 60;  // characters of a composed line
constexpr float kMinHeight = 0.02f;        // smallest text height, cm

// A field from its first to its last non-blank character; an all-blank
// field leaves one blank, an empty one nothing.
std::string field(std::string_view s) {
    if (s.empty()) return {};
    const std::string_view t = trim(s);
    return t.empty() ? std::string(" ") : std::string(t);
}

std::string count6(int n) {
    std::string t(6, ' ');
    int nchar = 0;
    intg2char(t, nchar, 6, n);
    return t.substr(0, static_cast<std::size_t>(nchar));
}

// Draws lines first..first + lines.size() - 1 of a block at (x, y) in the
// caption height, and sets the text height back.
void block(std::initializer_list<std::string> lines, int first, float x, float y, bool cut) {
    float h0 = 0.0f;
    stextsize(h0, 3);
    float h = std::max(0.5f * h0, kMinHeight);
    stextsize(h, 1);
    int k = first;
    for (const std::string& l : lines) {
        const float yk = y - 1.5f * h * static_cast<float>(k - 1);
        if (cut)
            cmtext2(x, yk, pad(l, kCaptionWidth));
        else
            cmtext2(x, yk, l);
        ++k;
    }
    stextsize(h0, 1);
}

std::string type_line(const DataSummary& d) {
    return field(d.name) + " data type: " + field(d.type_name);
}

}  // namespace

void cmplotcharinfo0(std::string_view text, int iline, float x, float y, int) {
    block({std::string(text)}, iline, x, y, false);
}

void cmplotdatainfo0(const DataSummary& d, float x, float y, int) {
    block(
        {type_line(d), "File name: " + field(d.file), "Title: " + field(d.title), "Number of data: " + count6(d.count)},
        1, x, y, true);
}

void cmplotdatainfo1(const DataSummary& d, int idata, float x, float y, int) {
    block({type_line(d), "File name: " + field(d.file), "Title: " + field(d.title),
           "Data nb " + count6(idata) + " from total of " + count6(d.count)},
          1, x, y, true);
}

namespace {
std::string run_main() {
    const Runinfocom& r = runinfocom;
    return "Main program " + field(r.runmainnam.view()) + " v" + r.runmainver.str() + " on " + r.runmaindat.str();
}
std::string run_sub() {
    const Runinfocom& r = runinfocom;
    return "Subroutine " + field(r.runsubnam.view()) + " v" + r.runsubver.str() + " on " + r.runsubdat.str();
}
std::string run_system() {
    const Runinfocom& r = runinfocom;
    return "Run on " + field(r.runsystem.view()) + " on " + r.rundate.str() + " at " + r.runtime.str();
}
}  // namespace

void cmplotruninfo0(float x, float y, int) {
    block({run_main(), run_sub(), run_system()}, 1, x, y, true);
}

void cmplotruninfo10(float x, float y, int icommand, int) {
    block({run_main(), run_sub(), run_system(), "Command = " + fmt_i(icommand, 4)}, 1, x, y, true);
}

}  // namespace vok
