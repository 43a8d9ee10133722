#include "plot/captions.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "console/convert.hpp"
#include "console/fmt.hpp"
#include "console/ftext.hpp"
#include "console/runinfo.hpp"
#include "plot/attributes.hpp"
#include "plot/blocks.hpp"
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

constexpr float kCaptionGap = 1.0f;  // caption heights kept between the lines of neighbouring blocks

// The width a caption line may take at x with horizontal alignment col (0
// left, 1 centre, 2 right) between [y0, y1] without reaching the caption
// lines already on the page, a caption height away; a line straddling x
// leaves no limit.  Infinite when nothing is in the way.
float room(float x, float y0, float y1, int col, float gap) {
    float left = -HUGE_VALF, right = HUGE_VALF;
    for (const CaptionBox& b : pltpage.captions) {
        if (b.y1 <= y0 || y1 <= b.y0) continue;
        if (b.x0 >= x) right = std::min(right, b.x0 - gap);
        if (b.x1 <= x) left = std::max(left, b.x1 + gap);
    }
    if (col == 0) return right - x;
    if (col == 2) return x - left;
    return 2.0f * std::min(x - left, right - x);
}

// Draws text at (x, y) cm in the caption height h (current) clear of the
// caption lines already on the page: a line that would reach one is drawn
// in a smaller height that fits, never cut.  Notes the line's extent.
void caption_line(float x, float y, std::string_view text, float h) {
    int justif = 0;
    stextalign(justif, 3);
    const std::string_view drawn = justif < 0 ? trim(text) : text;
    const int k = std::abs(justif);
    const int col = (k - 1) % 4;  // 0 left, 1 centre, 2 right
    const float dy = k >= 9 ? h : k >= 5 ? 0.5f * h : 0.0f;
    const float y0 = y - dy - 0.25f * h, y1 = y - dy + 0.75f * h;
    float w = cmtextwidth(drawn);
    const float fit = room(x, y0, y1, col, kCaptionGap * h);
    const bool shrink = w > 0.0f && fit > 0.0f && fit < w;
    if (shrink) {
        float hs = std::max(h * fit / w, kMinHeight);
        stextsize(hs, 1);
        w = cmtextwidth(drawn);
    }
    cmtext2(x, y, text);
    if (shrink) stextsize(h, 1);
    const float x0 = col == 0 ? x : col == 1 ? x - 0.5f * w : x - w;
    if (!drawn.empty()) pltpage.captions.push_back({x0, x0 + w, y0, y1});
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
        caption_line(x, yk, cut ? pad(l, kCaptionWidth) : l, h);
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
