// The fault display command (main menu 111): its menu, settings and the
// dispatch of each page to the panel stages.
#include "faultdisplay/fsdisplay.hpp"

#include <algorithm>
#include <string>

#include "axes/box.hpp"
#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"
#include "console/runinfo.hpp"
#include "faultdisplay/blocks.hpp"
#include "faultdisplay/stages.hpp"
#include "faults/blocks.hpp"
#include "faults/fsstatus.hpp"
#include "faults/simultfs.hpp"
#include "histo/blocks.hpp"
#include "histo/settings.hpp"
#include "histo/table.hpp"
#include "plot/layout.hpp"
#include "plot/lifecycle.hpp"
#include "plot/plotparam.hpp"
#include "stereo/frame.hpp"
#include "stereo/projection.hpp"
#include "stereo/symbols.hpp"

namespace vok {
namespace {

const std::string kSep30(30, '-');

// A column of the data set from a variable index; column 1 when the type
// leaves the variable unset (only read when the flags say it is set).
int column_of(int iv) {
    const Fsblk1& b = fsblk1;
    if (!b.jfsacol.valid(iv)) return 1;
    return b.jfsacol(iv);
}

// Step 1 of a run: a set with neither a plane nor slip cannot be shown.
bool displayable() {
    if (fsblk1.lfsflag(1) || fsblk1.lfsflag(2)) return true;
    const DataSummary s = fs_summary();
    warning_box(kFsdisplay, {"Data name = " + fmt_a(s.type_name, 25), "Data ID   = " + fmt_i(s.type_id, 3),
                             "CANNOT DISPLAY THIS DATA TYPE", "===> EXITING WITHOUT ACTION"});
    return false;
}

// Step 2: the column tables, the run information and the shared drawing
// settings that every run starts from.
FsdPass prepare() {
    const Fsblk1& b = fsblk1;
    FsdPass pass;
    pass.jidfs = std::clamp(column_of(b.ividfs), 1, kMaxIColFs);
    const int np = std::clamp(b.nmultfs, 1, kMaxPlanFs);
    for (int p = 1; p <= np; ++p) {
        pass.jazi(p) = column_of(b.ivazi(p));
        pass.jdip(p) = column_of(b.ivdip(p));
        if (b.lfsflag(1)) pass.jrak(p) = column_of(b.ivrak(p));
    }
    ssubinfo(kFsdisplay.name, kFsdisplay.version, kFsdisplay.date, 1, 0);
    fsdispblk.icoordfsd = std::min(fsdispblk.icoordfsd, b.nccfs);
    srepstereo0(5);
    const int nbs[3] = {vokhisblk.ihstazi, vokhisblk.ihstdip, vokhisblk.ihstrak};
    for (int nb : nbs) {
        std::string title = title_label(fsblk2.titlefs.view());
        int on = 1, index = 7;
        shstlabel(title, on, index, nb, 1);
    }
    int ix = 0, iy = 0, ibl = 0, ibr = 0, ibb = 0, ibt = 0, iclip = 0, imark = 0;
    std::string label;
    s1bx2d(ix, iy, ibl, ibr, ibb, ibt, iclip, imark, label, 1, 5);
    return pass;
}

// The menu of one pass; its body only at output level 2.
Menu display_menu() {
    const Fsblk1& b = fsblk1;
    const Fsdispblk& s = fsdispblk;
    Menu m{kFsdisplay, "your choice", kMenuUnknown};
    m.body_at_level2 = true;
    m.unknown = Unknown::pass;
    m.text(kSep30).text("PLOT:").text("plot file name : " + s.fsdplotfile.str());
    m.item(10, "Open plot file ").item(11, "Modify scale and layout ").item(12, "Modify plot attributes ");
    m.item(20, "Close plot file ");
    m.text(kSep30).text("REPRESENTATION:");
    m.item(31, "Modify stereo projection ").item(32, "Modify histogram ");
    m.item(33, "Histogram list with plot ", s.lfsdhstlist ? "T" : "F");
    m.block([] {
        int ilist = 0;
        fs_status(ilist, iocom.lunout, 1);
    });
    m.text(kSep30).text("FAULT PARAMETERS:");
    m.item(54, "azsh1 for (a,r) ", fmt_f(s.azsh1, 6, 1));
    m.item(55, "Fault & slip symbols ");
    m.item(56, "Plot fault id ", fmt_i(s.lfsdid, 3));
    m.item(57, "Coord to plot ", fmt_i(s.icoordfsd, 3));
    m.block([] {
        int ip = 0;
        simultfs(ip, 10);
    });
    m.item(59, "change active fault plane");
    m.text(kSep30).text("PLOT ACTIVE FAULT PLANE").text("-----").text("projection from angles");
    m.item(100, "3 stereos + 3 histos ").item(101, "2 stereos + 3 histos (-gc)").no_dots();
    m.item(102, "3 histos +dip correction ").item(105, "3 stereos + 3 roses ");
    m.item(110, "1 stereo planes +2 histos ").item(111, "1 stereo poles + 2 histos ");
    m.item(120, "1 stereo planes ").item(121, "1 stereo poles ").item(130, "2 histos bottom ");
    // The page items below are hidden, not removed: a hidden page typed
    // anyway runs like a shown one.
    const bool slip = b.lfsflag(1), two = b.nmultfs == 2, cc = b.nccfs >= 1;
    auto text_if = [&m](bool on, const std::string& t) {
        if (on) m.text(t);
    };
    text_if(slip, "-----");
    text_if(slip, "projection from coordinates");
    m.item(150, "3 stereos + 3 histos cc", "", 29, slip).item(151, "2 stereos-gc +3 histos cc", "", 29, slip);
    m.item(152, "3 histos cc +dip correc ", "", 29, slip);
    text_if(slip, "-----");
    m.item(200, "(azimuth,rake) ", "", 29, slip).item(210, "(azimuth,rake guide) ", "", 29, slip);
    m.item(220, "(az,dip,rake,coord) ", "", 29, slip && cc).item(230, "coords histo ", "", 29, slip && cc);
    if (two) {
        text_if(slip, kSep30);
        text_if(slip, "BOTH NODAL PLANE SIDE BY SIDE");
        m.item(300, "6 stereos ", "", 29, slip).item(301, "6 stereos cc ", "", 29, slip);
        text_if(slip, kSep30);
        text_if(slip, "BOTH NODAL PLANE TOGETHER");
        m.item(310, "3 stereos + 3 histos ", "", 29, slip).item(311, "2 stereos-gc + 3 histos ", "", 29, slip);
        m.item(312, "3 histos +dip correction ", "", 29, slip).item(314, "3 stereos + 3 histos cmp ", "", 29, slip);
        m.item(315, "2 ster-gc + 3 histos cmp ", "", 29, slip).item(316, "FPS beach balls ", "", 29, slip);
        m.item(320, "(az,dip,rake,coord) ", "", 29, slip && cc);
    } else {
        m.item(300, "stereos only ", "", 29, slip).item(301, "stereos only cc ", "", 29, slip);
    }
    m.text(kSep30).item(800, "List parameters on screen").item(801, "List histograms on screen");
    m.text(kSep30).item(99, "EXIT ");
    return m;
}

// The settings items; true when the choice was one.
void apply_setting(int choice) {
    Fsdispblk& s = fsdispblk;
    switch (choice) {
        case 11:
            svokplot(0);
            break;
        case 12:
            splotparam2(2);
            break;
        case 31: {
            int iproj = 0;
            sspro(iproj, 2);
            break;
        }
        case 32: {
            int level = 1;
            shstall(level, 2);
            break;
        }
        case 33:
            s.lfsdhstlist = ask_yes("whether to print histogram values on screen", s.lfsdhstlist);
            break;
        case 54:
            s.azsh1 = ask_real("sh1 azimuth (degrees)", s.azsh1);
            break;
        case 55:
            sfs(2);
            break;
        case 56:
            s.lfsdid = ask_int("whether to plot fault id number (0/1)", s.lfsdid, 0, 1);
            break;
        case 57:
            s.icoordfsd = ask_int("coordinate to use for plot", s.icoordfsd, 0, std::max(fsblk1.nccfs, 0));
            break;
        case 59: {
            int ip = 0;
            simultfs(ip, 2);
            break;
        }
        default:
            break;
    }
}

// Step 5: the plot is opened, asked about or closed from the choice.
// Beach balls (316) keep their own plot; the listings never need one.
void plot_step(int choice) {
    const std::string name(fsdispblk.fsdplotfile.trimmed());
    if (choice == 20)
        plend();
    else if (iocom.lplotop && choice >= 100 && choice <= 400)
        newpage();
    else if (choice == 10)
        plinit(name, 2);
    else if (!iocom.lplotop && ((choice >= 100 && choice <= 315) || (choice >= 317 && choice <= 350)))
        plinit(name, 2);
}

}  // namespace

void fsdisplay(int mode) {
    if (mode == 4 || mode == 5) {
        fsdispblk = Fsdispblk{};
        submenuhead(kFsdisplay);
        say("INITIALIZING FAULT DATA DISPLAY");
        return;
    }
    if (!displayable()) return;
    FsdPass pass = prepare();
    // Each pass reads one answer: the end of the input ends the run, so the
    // loop has its bound in the input.
    for (;;) {
        pass.choice = display_menu().ask();
        apply_setting(pass.choice);
        plot_step(pass.choice);
        caption_stage(pass);
        stereo_stage(pass);
        histogram_stages(pass);
        azrake_stages(pass);
        listing_stage(pass);
        histogram_listing_stage(pass);
        if (pass.choice == 99) return;
    }
}

}  // namespace vok
