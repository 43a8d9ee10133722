// Focal-mechanism beach balls (see beachball.hpp).
#include "faultdisplay/beachball.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/runinfo.hpp"
#include "faultdisplay/blocks.hpp"
#include "faultdisplay/quadrants.hpp"
#include "faultlib/frames.hpp"
#include "math/angles.hpp"
#include "plot/attributes.hpp"
#include "plot/captions.hpp"
#include "plot/draw.hpp"
#include "plot/lifecycle.hpp"
#include "plot/plotparam.hpp"
#include "plot/symbols.hpp"
#include "plot/transform.hpp"
#include "stereo/frame.hpp"
#include "stereo/greatcircle.hpp"
#include "stereo/marks.hpp"
#include "stereo/projection.hpp"

namespace vok {
namespace {

constexpr RoutineId kFpsbchbll{"fpsbchbll  ", " 7.0", "01-05-2010"};
// Twenty nets a page in rows of five gives four columns.
constexpr int kNetsPerPage = 20;
constexpr int kRowsPerPage = 5;
const std::string kDash32(32, '-'), kColons43(43, ':');

// Symbol size, text size and alignment found on entry or at the opening,
// put back on leaving with the plot open.
struct Saved {
    float symbol = 0, text = 0;
    int align = 0;
    // Mode 3 reads the current size and alignment into these fields; restore() sets them back with
    // mode 1.
    void save() {
        ssymbolsize(symbol, 3);
        stextsize(text, 3);
        stextalign(align, 3);
    }
    void restore() {
        ssymbolsize(symbol, 1);
        stextsize(text, 1);
        stextalign(align, 1);
    }
};

// The menu is rebuilt on every pass, so the data counts and plot name it shows are current; the
// plot name shows its first 20 characters only.
Menu bb_menu(int nmax, int n, bool radians) {
    Menu m{kFpsbchbll, "your choice", 99};
    m.body_at_level2 = true;
    m.unknown = Unknown::silent;
    m.text(kRule43).text("SET UP:").text(kDash32).text("DATA:");
    m.text("maximum nb of data = " + fmt_i(nmax, 6));
    m.text("current nb of data = " + fmt_i(n, 6));
    m.text(std::string("angles in radians  : ") + (radians ? "T" : "F"));
    m.text(kDash32).text("PLOT:");
    m.text("plot file name: " + std::string(fpsbchblk.plotfile.view().substr(0, 20)));
    m.item(10, "open plot file  ", "", 32).item(11, "scaling ", "", 32).item(12, "plot parameters ", "", 32);
    m.item(20, "close file = end plot ", "", 32).item(300, "stereo type", "", 32);
    m.item(310, "symbol types ", "", 32);
    m.text(kRule43).item(1000, "RUN = PLOT FPS ", "", 32).item(99, "EXIT ", "", 32);
    return m;
}

// Item 11: the scaling dialog of the lower-left net, on the transform the
// subplot holds (the stored scaling when the subplot was never set here).
void scaling(int isub) {
    // The dialog below starts from whatever transform the subplot holds. When this routine never
    // set one, the stored scaling is installed first, from copies so the mode-1 call leaves the
    // stored fields as they are.
    Fpsbchblk& s = fpsbchblk;
    int sub = isub;
    ssubplot(sub, 1);
    if (!s.subplot_set) {
        float x0 = s.xcm0, y0 = s.ycm0, a = s.xx, b = s.xy, c = s.yx, d = s.yy;
        sus2cm1(x0, y0, a, b, c, d, 1);
        s.subplot_set = true;
    }
    say("===============================");
    say(" SCALING FOR LOWER LEFT STEREO ");
    say("===============================");
    // The dialog is run on the stored fields, which draw_pages uses to place every net.
    sus2cm1(s.xcm0, s.ycm0, s.xx, s.xy, s.yx, s.yy, 2);
}

// Item 310: the standard and alternate symbols of P, B and T.
void symbols() {
    // Column j of ipbtsymb is P, B, T for j = 1, 2, 3, hence the j - 1 index.
    static constexpr const char* kAxis[3] = {"P", "B", "T"};
    for (int j = 1; j <= 3; ++j) {
        say(kColons43);
        say(std::string("choose symbols for ") + kAxis[j - 1]);
        say(kColons43);
        sdspaxsymb(fpsbchblk.ipbtsymb(1, j), fpsbchblk.ipbtsymb(2, j), 200);
    }
}

// One datum's net in the current subplot: compressional quadrants, frame,
// label, both nodal planes, then P, B and T of each plane.
void draw_net(const std::array<float, 3>& p1, const std::array<float, 3>& p2, std::string_view label) {
    // The filled quadrants are derived from the first plane's strike, dip and rake alone. The
    // frame and the great circles are drawn after the fill, so they lie over the polygons.
    for (const NetPolygon& q : compressional_quadrants(p1[0], p1[1], p1[2], rad(2.0f)))
        uspolygon(q.x.data(), q.y.data(), static_cast<int>(q.x.size()));
    repstereo();
    ustext2(0.0f, -1.2f, label);
    // Both nodal planes are drawn as great circles from their azimuth and dip.
    const float az[2] = {p1[0], p2[0]}, dip[2] = {p1[1], p2[1]};
    dspgcfadn(az, dip, 2);
    for (const auto* p : {&p1, &p2}) {
        float azsr[3], plsr[3];
        // Each plane yields its own P, B and T, so all three axes are marked once per plane.
        fsadr2steff(azsr, plsr, (*p)[0], (*p)[1], (*p)[2], 0.0f);
        for (int j = 1; j <= 3; ++j) {
            int isym = fpsbchblk.ipbtsymb(1, j), ialt = fpsbchblk.ipbtsymb(2, j);
            // The symbol is set before each axis point because each axis has its own standard and
            // alternate symbol.
            sdspaxsymb(isym, ialt, 1);
            dspaxfapn2(&azsr[j - 1], &plsr[j - 1], 1);
        }
    }
}

// n is already clamped to 0..nmax by fpsbchbll, so every index below stays inside the arrays.
struct Input {
    const float *azd1, *dipd1, *rakd1, *azd2, *dipd2, *rakd2;
    const std::vector<std::string>& labels;
    int n;
    int isub;
    bool radians;
};

// Choice 1000: pages of twenty nets.
void draw_pages(const Input& in) {
    Fpsbchblk& s = fpsbchblk;
    int fill = 1;
    sfillstyle(fill, 5);
    int ngc = 40;
    sdspgc(ngc, 1);
    int sub = in.isub;
    ssubplot(sub, 1);
    // The per-net transforms below overwrite the subplot's transform, so the scaling dialog must
    // no longer install the stored one.
    s.subplot_set = true;
    // Rounds the page count up: n = 45 gives 2 + 1 = 3 pages, n = 40 gives 2, and n = 0 gives no
    // pages and draws nothing.
    const int npages = in.n / kNetsPerPage + (in.n % kNetsPerPage != 0 ? 1 : 0);
    for (int page = 1; page <= npages; ++page) {
        if (page > 1) {
            newpage();
            // A new plot makes subplot 1 current: the nets stay in theirs.
            sub = in.isub;
            ssubplot(sub, 1);
        }
        // Sizes, angle and alignment are set again on every page, after newpage.
        float symbol = s.symsize, text = 0.4f, angle = 0.0f;
        ssymbolsize(symbol, 1);
        stextsize(text, 1);
        stextangle(angle, 1);
        // Page 3 with n = 45 covers data 41 to 45.
        const int first = kNetsPerPage * (page - 1) + 1;
        const int last = std::min(kNetsPerPage * page, in.n);
        int align = -2;
        stextalign(align, 1);
        cmplotruninfo0(10.5f, 28.0f);
        align = -1;
        stextalign(align, 1);
        const std::string page_text = "Page " + std::to_string(page) + "/" + std::to_string(npages);
        say("PLOTTING " + page_text);
        cmplotcharinfo0(page_text, 1, 2.0f, 28.0f);
        const std::string data_text = "Data " + std::to_string(first) + " -> " + std::to_string(last);
        say(data_text);
        cmplotcharinfo0(data_text, 2, 2.0f, 28.0f);
        align = -6;
        stextalign(align, 1);
        for (int i = first; i <= last; ++i) {
            const int k = i - first;
            // Nets fill columns first. For k = 7, col = 1 and row = 2, so with the default scaling
            // x0 = 4 + 3 * 1.5 = 8.5 cm and y0 = 4 + 6 * 1.5 = 13 cm.
            const float col = static_cast<float>(k / kRowsPerPage), row = static_cast<float>(k % kRowsPerPage);
            float x0 = s.xcm0 + 3.0f * s.xx * col, y0 = s.ycm0 + 3.0f * s.yy * row;
            float a = s.xx, b = s.xy, c = s.yx, d = s.yy;
            // Each net gets its own origin in the same subplot before it is drawn, so the net
            // always has the same user-unit size.
            sus2cm1(x0, y0, a, b, c, d, 1);
            const std::size_t j = static_cast<std::size_t>(i - 1);
            std::array<float, 3> p1{in.azd1[j], in.dipd1[j], in.rakd1[j]};
            std::array<float, 3> p2{in.azd2[j], in.dipd2[j], in.rakd2[j]};
            // Degrees are turned into radians here, so draw_net always receives radians.
            if (!in.radians)
                for (auto* p : {&p1, &p2})
                    for (float& v : *p) v = rad(v);
            // A datum without a label gets an empty one.
            draw_net(p1, p2, j < in.labels.size() ? std::string_view(in.labels[j]) : std::string_view());
        }
    }
}

}  // namespace

void fpsbchbll(const float* azd1, const float* dipd1, const float* rakd1, const float* azd2, const float* dipd2,
               const float* rakd2, const std::vector<std::string>& label0, int nmax, int n, int isub, int iangle,
               int mode) {
    // Modes 4 and 5 reset only this routine's settings and return without a menu.
    if (mode == 4 || mode == 5) {
        submenuhead(kFpsbchbll);
        say("INITIALIZING FPS PLOT PARAMETERS");
        fpsbchblk = Fpsbchblk{};
        return;
    }
    ssubinfo(kFpsbchbll.name, kFpsbchbll.version, kFpsbchbll.date, 1, 0);
    srepstereo0(5);
    // Any iangle other than 1 is read as radians.
    const bool radians = iangle != 1;
    // For example, n = 30 with nmax = 25 uses 25, and a negative nmax uses none.
    const Input in{azd1, dipd1, rakd1, azd2, dipd2, rakd2, label0, std::clamp(n, 0, std::max(nmax, 0)), isub, radians};
    Saved saved;
    // Settings are saved now only when a plot is already open; otherwise they are saved just after
    // this routine opens one.
    if (iocom.lplotop) saved.save();
    // The plot name is read once, on entry.
    const std::string name(fpsbchblk.plotfile.trimmed());
    // Each pass reads one answer: the end of the input ends the run.
    for (;;) {
        const int choice = bb_menu(nmax, n, radians).ask();
        switch (choice) {
            case 11:
                scaling(isub);
                break;
            case 12:
                splotparam2(0);
                break;
            case 300: {
                int iproj = 0;
                sspro(iproj, 2);
                break;
            }
            case 310:
                symbols();
                break;
            default:
                break;
        }
        // This chain runs after the settings switch. 20 closes the plot. With a plot open, 1000
        // starts a new page and 10 reopens. With none open, 10 or 1000 opens one and saves its
        // settings. 99 ends the loop.
        if (choice == 20) {
            plend();
        } else if (iocom.lplotop && choice == 1000) {
            newpage();
        } else if (iocom.lplotop && choice == 10) {
            plinit(name, 2);
        } else if (!iocom.lplotop && (choice == 10 || choice == 1000)) {
            plinit(name, 2);
            if (iocom.lplotop) saved.save();
        } else if (choice == 99) {
            break;
        }
        // Drawing depends on the plot state after the step above, so if opening the plot fails,
        // nothing is drawn.
        if (choice == 1000 && iocom.lplotop) draw_pages(in);
    }
    // If the plot was closed with 20, there is nothing to restore.
    if (iocom.lplotop) saved.restore();
}

}  // namespace vok
