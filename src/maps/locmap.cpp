// The location map command (main menu 310): entry checks, the menu table,
// its settings switch, the plot step, and the map run that draws grid, line
// files, map points, fault and tensor locations and their symbols.
#include "maps/locmap.hpp"

#include <algorithm>
#include <string>

#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/ftext.hpp"
#include "console/menu.hpp"
#include "console/modes.hpp"
#include "console/runinfo.hpp"
#include "faultlib/slipline.hpp"
#include "faults/blocks.hpp"
#include "faults/fsstatus.hpp"
#include "maps/overlays.hpp"
#include "maps/projection.hpp"
#include "maps/setup.hpp"
#include "math/angles.hpp"
#include "plot/attributes.hpp"
#include "plot/captions.hpp"
#include "plot/lifecycle.hpp"
#include "plot/plotparam.hpp"
#include "plot/symbols.hpp"
#include "plot/transform.hpp"
#include "stereo/symbols.hpp"
#include "tensors/blocks.hpp"
#include "tensors/sttstatus.hpp"

namespace vok {

namespace {

constexpr RoutineId kFsxsttmap{"fsxsttmap  ", " 3.4", "29-04-2010"};
constexpr int kMaxMap = 800;  // data mapped at most
const std::string kDash29(29, '-');
const std::string kDash30(30, '-');
const std::string kEq36(36, '=');

// Values of one visit.
struct Visit {
    bool lmapfs = false;
    int ifsmap1 = 1, ifsmap2 = 1, nfsmap = 1;
    bool lmapstt = false;
    int isttmap1 = 1, isttmap2 = 1, nsttmap = 1;
    float text_height = 0.5f;  // the plot's text height, restored on leaving
};

std::string yn(bool b) {
    return fmt_l(b, 1);
}

std::string il(std::string_view label, int v) {
    return std::string(label) + " " + fmt_i(v, 6);
}

void save_text_height(Visit& v) {
    stextsize(v.text_height, 3);
    float h = 0.5f;
    stextsize(h, 1);
}

void entry(Visit& v) {
    ssubinfo(kFsxsttmap.name, kFsxsttmap.version, kFsxsttmap.date, 1, 1);
    if (iocom.lplotop) save_text_height(v);
    const Fsblk1& f = fsblk1;
    v.lmapfs = f.nccfs >= 2;
    v.ifsmap1 = 1;
    if (f.nfs >= 1) {
        v.ifsmap2 = std::min(f.nfs, kMaxMap);
    } else {
        warning_box(kFsxsttmap, {il("number of fault data =", f.nfs)});
        v.lmapfs = false;
        v.ifsmap2 = 1;
    }
    v.nfsmap = v.ifsmap2 - v.ifsmap1 + 1;
    if (mapset.inpmap > f.nmultfs) {
        const int old = mapset.inpmap;
        mapset.inpmap = 0;
        const DataSummary d = fs_summary();
        warning_box(kFsxsttmap, {"Data name              = " + d.type_name, il("Data ID                =", d.type_id),
                                 il("Number of fault data   =", f.nfs), il("Number of nodal planes =", f.nmultfs),
                                 il("Nodal planes to plot   =", old), "Nodal planes to plot > total",
                                 "=> RESETTING:", il("Nodal planes to plot   =", mapset.inpmap)});
    }
    const Sttblk1& s = sttblk1;
    v.lmapstt = s.nccstt >= 2;
    v.isttmap1 = 1;
    if (s.nstt >= 1) {
        v.isttmap2 = std::min(s.nstt, kMaxMap);
    } else {
        warning_box(kFsxsttmap, {il("number of stress tensor =", s.nstt)});
        v.lmapstt = false;
        v.isttmap2 = 1;
    }
    v.nsttmap = v.isttmap2 - v.isttmap1 + 1;
}

// ---- the menu -------------------------------------------------------------------
// A yes-no row: the flag after the code, asked with the prompt when chosen
// (shown or not).
void flag_row(Menu& m, int code, std::string_view label, bool& b, std::string_view prompt, int width,
              bool shown = true) {
    m.item(code, label, "", width, shown).shows([&b] { return yn(b); }).on_pick([&b, q = std::string(prompt)] {
        b = ask_yes(q, b);
    });
}

// The menu of one pass; its body only at output level 2.  The items of a set
// that is not mapped are hidden, not removed: typed anyway they run.
Menu map_menu(const Visit& v) {
    Mapset& s = mapset;
    Menu m{kFsxsttmap, "your choice", kMenuUnknown};
    m.unknown = Unknown::pass;
    m.body_at_level2 = true;
    m.tail_at_level2 = true;
    m.text(kRule43).text("PLOT PARAMS").text(kRule43);
    m.text("plot file name: " + s.plfilmap.substr(0, 20));
    m.item(10, "scaling ", "", 30);
    flag_row(m, 13, "use projection ", s.lprojmap, "project coordinates", 30);
    m.item(14, "set map projection ", "", 30).item(15, "plot params ", "", 30);
    m.item(20, "close file = end plot ", "", 30).item(30, "open plot file  ", "", 30);
    flag_row(m, 51, "Plot contours ", s.lcontmap, "Plot contours", 30);
    flag_row(m, 52, "Plot location symbols ", s.lptmap, "symbol lat-long", 30);
    m.item(53, s.lprojmap ? "lat long grid " : "X Y grid ", "", 30);
    flag_row(m, 54, "scale to fit grid ", s.lscalemap, "scale plot to grid", 30);

    const bool f = v.lmapfs;
    m.block([f, n = v.nfsmap] {
        int ilist = 0;
        fs_status(ilist, iocom.lunout, 1);
        say(kDash29);
        say("map faults                    : " + yn(f));
        if (f) say(il("nb of faults to map           :", n));
    });
    m.item(101, "initial fault to map ", fmt_i(v.ifsmap1, 6), 31, f);
    m.item(102, "final   fault to map ", fmt_i(v.ifsmap2, 6), 31, f);
    m.item(103, "Fault symbols ", "", 31, f).item(104, "Fault map symbols ", "", 31, f);
    m.item(105, "Nodal planes to plot ", fmt_i(s.inpmap, 6), 31, f);
    flag_row(m, 151, "map fault locations ", s.lfsloc, "map fault locations", 31, f);
    flag_row(m, 152, "map fault directions ", s.lfsdir, "map fault directions", 31, f);
    flag_row(m, 153, "map slip  directions ", s.lfsslip, "map slip directions", 31, f);

    const bool t = v.lmapstt;
    m.block([t, n = v.nsttmap] {
        int ilist = 0;
        stt_status(ilist, iocom.lunout, 1);
        say(kDash29);
        say("map stress tensors            : " + yn(t));
        if (t) say(il("nb of tensors to map          :", n));
    });
    m.item(201, "initial tensor to map ", fmt_i(v.isttmap1, 6), 31, t);
    m.item(202, "final   tensor to map ", fmt_i(v.isttmap2, 6), 31, t);
    m.item(203, "Stress symbols ", "", 31, t).item(204, "Stress map symbols ", "", 31, t);
    flag_row(m, 210, "Write stress variables ", s.lsttlist, "list stress params on screen", 31, t);
    flag_row(m, 251, "map stress location ", s.lsttloc, "map stress location", 31, t);
    flag_row(m, 252, "map sh directions ", s.lshdir, "map sh directions", 31, t && sttblk1.lsttflag(3));
    m.text(kRule43).item(1000, "RUN => CREATE MAP ", "", 31).item(99, "RETURN TO MAIN ", "", 31);
    return m;
}

// The nodal planes drawn: all, the first or the second.
void nodal_planes() {
    const int nm = fsblk1.nmultfs;
    Menu m{kFsxsttmap, "your choice", mapset.inpmap};
    m.head = MenuHead::none;
    m.tail = false;
    m.unknown = Unknown::pass;
    m.lo = 0;
    m.hi = std::max(nm, 0);
    m.text(kDash30).text("NODAL PLANES TO PLOT:");
    m.text(il("Available nodal planes      :", nm)).text(il("Current set up              :", mapset.inpmap));
    m.item(0, "All available").item(1, "First  only ").item(2, "Second only ", "", 29, nm >= 2);
    m.text(kDash30);
    mapset.inpmap = m.ask();
}

// The first or last datum of a set to map; refused with a warning when the
// set is empty.
void range_item(int ans, Visit& v) {
    const bool faults = ans < 200;
    const int n = faults ? fsblk1.nfs : sttblk1.nstt;
    if (n < 1) {
        warning_box(kFsxsttmap, {faults ? il("number of fault data =", n) : il("number of stress tensor =", n),
                                 "==> NOTHING TO SELECT"});
        return;
    }
    int& first = faults ? v.ifsmap1 : v.isttmap1;
    int& last = faults ? v.ifsmap2 : v.isttmap2;
    const std::string what = faults ? "fault" : "tensor";
    if (ans % 100 == 1)
        first = ask_int("initial " + what + " to map", first, 1, std::min(last, kMaxMap));
    else
        last = ask_int("final " + what + " to map", last, first, std::min(n, kMaxMap));
    (faults ? v.nfsmap : v.nsttmap) = last - first + 1;
}

// The settings items that are not yes-no rows.
void apply_setting(int ans, Visit& v) {
    Mapset& m = mapset;
    switch (ans) {
        case 10: {
            int isub = m.isubmap;
            ssubplot(isub, 1);
            float x0 = 0, y0 = 0, xx = 0, xy = 0, yx = 0, yy = 0;
            sus2cm1(x0, y0, xx, xy, yx, yy, 2);
            break;
        }
        case 14: {
            int ip = 0;
            sprojll2(ip, 2);
            break;
        }
        case 15:
            splotparam2(0);
            break;
        case 53: {
            float a[7] = {};
            int b[3] = {};
            if (m.lprojmap)
                sllgrid2(a[0], a[1], a[2], a[3], a[4], a[5], b[0], a[6], b[1], b[2], 2);
            else
                sxygrid(a[0], a[1], a[2], a[3], a[4], a[5], b[0], a[6], b[1], b[2], 2);
            break;
        }
        case 101:
        case 102:
        case 201:
        case 202:
            range_item(ans, v);
            break;
        case 103:
            sfs(2);
            break;
        case 104: {
            float z = 0;
            int loc = 0, st = 0, dr = 0, sl = 0;
            smapfs(z, loc, st, dr, sl, 2);
            break;
        }
        case 105:
            nodal_planes();
            break;
        case 203:
            sstt(2);
            break;
        case 204: {
            float z1 = 0, z2 = 0;
            int e = 0, sh = 0;
            smapsh2(z1, z2, e, sh, 2);
            break;
        }
        default:
            break;
    }
}

void open_plot(Visit& v) {
    plinit(mapset.plfilmap, 2);
    if (iocom.lplotop) save_text_height(v);
}

// The plot closed (20), opened (30) or given a new page (1000, opened first
// when it is closed); true when the map is drawn next.
bool plot_step(int ans, Visit& v) {
    if (ans == 20) {
        plend();
        return false;
    }
    if (ans != 30 && ans != 1000) return false;
    if (!iocom.lplotop)
        open_plot(v);
    else if (ans == 1000)
        newpage();
    else
        plinit(mapset.plfilmap, 2);
    return ans == 1000 && iocom.lplotop;
}

void framed(std::initializer_list<std::string_view> lines) {
    say(kEq36);
    say(lines);
    say(kEq36);
}

// ---- the map run -------------------------------------------------------------
void no_mapping_box(bool faults) {
    const DataSummary d = faults ? fs_summary() : stt_summary();
    const int ncc = faults ? fsblk1.nccfs : sttblk1.nccstt;
    warning_box(kFsxsttmap, {"Data name             = " + d.type_name, il("Data ID               =", d.type_id),
                             il(faults ? "number of fault data  =" : "number of stress data =", d.count),
                             il("Number of coordinates =", ncc), "Mapping requires 1 datum + 2 coordinates",
                             faults ? "=> NO FAULT MAPPING" : "=> NO STRESS MAPPING"});
}

// The summary a data-set caption block of the map shows.  The three blocks
// share the top of the page, so a file name longer than its room shows its
// end (the name of the file itself) after "...", and a title its beginning.
// Only the display is shortened: the data set keeps its whole file name.
DataSummary caption_summary(DataSummary d) {
    constexpr std::size_t kFileRoom = 35, kTitleRoom = 39;  // characters
    const std::string_view f = trim(d.file);
    if (f.size() > kFileRoom) {
        std::string_view tail = f.substr(f.size() - (kFileRoom - 3));
        const std::size_t slash = tail.find('/');
        if (slash != std::string_view::npos && slash + 1 < tail.size()) tail.remove_prefix(slash);
        d.file = "..." + std::string(tail);
    }
    const std::string_view t = trim(d.title);
    if (t.size() > kTitleRoom) d.title = std::string(t.substr(0, kTitleRoom));
    return d;
}

void scale_to_grid() {
    framed({"SCALING GRID IN A4 Portrait"});
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    bool ok = true;
    if (mapset.lprojmap) {
        ok = extrllgrid(xmin, ymin, xmax, ymax);
    } else {
        float xi = 0, yi = 0, t = 0;
        int n1 = 0, n2 = 0, ty = 0;
        sxygrid(xmin, xmax, ymin, ymax, xi, yi, n1, t, n2, ty, 3);
    }
    if (!ok || !(xmax > xmin) || !(ymax > ymin)) {
        warning_box(kFsxsttmap,
                    {"GRID WINDOW WITHOUT EXTENT", "x from " + fmt_g(xmin, 12, 5) + " to " + fmt_g(xmax, 12, 5),
                     "y from " + fmt_g(ymin, 12, 5) + " to " + fmt_g(ymax, 12, 5), "==> MAP SCALE KEPT"});
        return;
    }
    // The map box: 17 cm wide from x 2 cm, from y 2 cm up to 25.5 cm, which
    // leaves the band above it to the grid's top ticks and labels and to the
    // caption blocks hanging from y 28 cm.
    float x0 = 2.0f, y0 = 2.0f, xl = 17.0f, yl = 23.5f;
    int iso = 1;
    sus2cm3(x0, y0, xl, yl, xmin, xmax, ymin, ymax, iso, 1);
}

void tensor_table(const Visit& v) {
    const Sttblk1& s = sttblk1;
    framed({"Selected stress tensor spatial data"});
    const bool shsv = s.lsttflag(3);
    auto name = [&](int iv, std::size_t w) {
        std::string t = iv >= 1 && iv <= kMaxVarStt ? std::string(sttblk2.varsttnam(iv).view()) : "";
        t = t.substr(0, w);
        t.resize(w, ' ');
        return t;
    };
    const int c1 = stt_col(s.ivccstt(1), 1), c2 = stt_col(s.ivccstt(2), 1);
    const int caz = shsv ? stt_col(s.ivazsh, 1) : 0, cisv = shsv ? stt_col(s.ivisv, 2) : 0;
    std::string head = "|" + fmt_a("nb", 3) + "|" + name(s.ivccstt(1), 8) + "|" + name(s.ivccstt(2), 8) + "|";
    if (shsv) head += name(s.ivazsh, 8) + "|" + name(s.ivisv, 3) + "|";
    say(head);
    for (int i = v.isttmap1; i <= v.isttmap2; ++i) {
        auto r = [&](int c) { return c > 0 ? fmt_f(s.rstt(i, c), 8, 3) : std::string(8, ' '); };
        std::string row = "|" + fmt_i(i, 3) + "|" + r(c1) + "|" + r(c2) + "|";
        if (shsv) row += r(caz) + "|" + (cisv > 0 ? fmt_i(s.istt(i, cisv), 2) : std::string(2, ' ')) + " |";
        say(row);
    }
    say(kEq36);
}

// The subplot of the map and the caption blocks at the top of the page: the
// run in the middle, the fault set on the left, the tensor set on the right.
void caption_stage() {
    int isub = mapset.isubmap;
    ssubplot(isub, 1);
    int keep_align = 0;
    stextalign(keep_align, 3);
    framed({"PLOTTING INFORMATION"});
    int a = -2;
    stextalign(a, 1);
    cmplotruninfo0(10.5f, 28.0f);
    a = -1;
    stextalign(a, 1);
    cmplotdatainfo0(caption_summary(fs_summary()), 2.0f, 28.0f);
    a = -3;
    stextalign(a, 1);
    cmplotdatainfo0(caption_summary(stt_summary()), 19.0f, 28.0f);
    stextalign(keep_align, 1);
}

// The subplot scaled to the grid when asked, then the grid.
void grid_stage() {
    if (mapset.lscalemap) scale_to_grid();
    if (mapset.lprojmap) {
        framed({"PLOTTING LAT LONG GRID"});
        drawllgrid();
    } else {
        framed({"PLOTTING X - Y GRID"});
        drawxygrid();
    }
}

// The line files within the grid window and the map points (whose menu may
// turn the projection of the map on or off).
void overlay_stage() {
    Mapset& m = mapset;
    if (m.lcontmap) {
        if (m.lprojmap) {
            framed({"PLOTTING LAT LONG CONTOURS"});
            float la1 = 0, la2 = 0, lo1 = 0, lo2 = 0, d1 = 0, d2 = 0, t = 0;
            int n1 = 0, n2 = 0, ty = 0;
            sllgrid2(la1, la2, lo1, lo2, d1, d2, n1, t, n2, ty, 3);
            contours1(lo1, lo2, la1, la2, 1);
        } else {
            framed({"NO CONTOURS IN X-Y YET"});
        }
    }
    if (m.lptmap) {
        framed({"PLOTTING LOCATIONS"});
        mappoint(m.lprojmap, 0);
    }
}

// Where the symbols of one run go: the mapped range of each set and the
// positions of its data (null when the set is not drawn).
struct MapPass {
    int i1 = 1, nf = 0;  // first fault and number of faults
    int k1 = 1, ns = 0;  // first tensor and number of tensors
    const float* xf = nullptr;
    const float* yf = nullptr;
    const float* xs = nullptr;
    const float* ys = nullptr;
};

// The positions of the mapped data: projected into the work columns (faults
// 10, 11; tensors 16, 17) on a projected map, the coordinate columns
// themselves on a plain one.
MapPass location_stage(const Visit& v) {
    const Mapset& m = mapset;
    Fsblk1& f = fsblk1;
    Sttblk1& s = sttblk1;
    if (!v.lmapfs && (m.lfsloc || m.lfsdir || m.lfsslip)) no_mapping_box(true);
    if (!v.lmapstt && (m.lsttloc || m.lshdir || m.lsttlist)) no_mapping_box(false);
    const bool faults = v.lmapfs && (m.lfsloc || m.lfsdir || m.lfsslip);
    const bool tensors = v.lmapstt && (m.lsttloc || m.lshdir);
    MapPass p;
    p.i1 = v.ifsmap1;
    p.nf = v.nfsmap;
    p.k1 = v.isttmap1;
    p.ns = v.nsttmap;
    int jcfs[2] = {0, 0}, jcst[2] = {0, 0};
    const int fx = fs_col(f.ivccfs(1), 1), fy = fs_col(f.ivccfs(2), 1);
    const int sx = stt_col(s.ivccstt(1), 1), sy = stt_col(s.ivccstt(2), 1);
    if (m.lprojmap) {
        framed({"PROJECTING LOCATIONS", "Input = (Long, Lat) --> (X, Y)"});
        if (faults && fx > 0 && fy > 0) {
            say("PROJECTING FAULT LOCATIONS");
            deg2rad(&f.rfs(p.i1, 10), &f.rfs(p.i1, fx), p.nf);
            deg2rad(&f.rfs(p.i1, 11), &f.rfs(p.i1, fy), p.nf);
            projlln(&f.rfs(p.i1, 10), &f.rfs(p.i1, 11), &f.rfs(p.i1, 10), &f.rfs(p.i1, 11), p.nf);
            jcfs[0] = 10;
            jcfs[1] = 11;
        }
        if (tensors && sx > 0 && sy > 0) {
            say("PROJECTING STRESS LOCATIONS");
            deg2rad(&s.rstt(p.k1, 16), &s.rstt(p.k1, sx), p.ns);
            deg2rad(&s.rstt(p.k1, 17), &s.rstt(p.k1, sy), p.ns);
            projlln(&s.rstt(p.k1, 16), &s.rstt(p.k1, 17), &s.rstt(p.k1, 16), &s.rstt(p.k1, 17), p.ns);
            jcst[0] = 16;
            jcst[1] = 17;
        }
    } else {
        framed({"NO PROJECTION OF LOCATIONS", "Input = (X, Y)"});
        if (faults) {
            say("GETTING FAULT LOCATIONS");
            jcfs[0] = fx;
            jcfs[1] = fy;
        }
        if (tensors) {
            say("GETTING STRESS LOCATIONS");
            jcst[0] = sx;
            jcst[1] = sy;
        }
    }
    if (faults && jcfs[0] > 0 && jcfs[1] > 0) {
        p.xf = &f.rfs(p.i1, jcfs[0]);
        p.yf = &f.rfs(p.i1, jcfs[1]);
    }
    if (tensors && jcst[0] > 0 && jcst[1] > 0) {
        p.xs = &s.rstt(p.k1, jcst[0]);
        p.ys = &s.rstt(p.k1, jcst[1]);
    }
    return p;
}

// The location symbols of those of n points inside the frame, with the
// symbol type of the map symbols; the plot's symbol type is given back after.
void location_symbols(const MapFrame& frame, const char* title, int type, const float* x, const float* y, int n) {
    framed({title});
    int keep = 0;
    ssymboltype(keep, 3);
    ssymboltype(type, 1);
    frame.markers(x, y, n);
    ssymboltype(keep, 1);
}

// The fault locations, then the strike and dip-rake marks and the slip
// arrows of the nodal planes drawn, cut at the frame.
void fault_stage(const MapPass& p, const MapFrame& frame) {
    const Mapset& m = mapset;
    Fsblk1& f = fsblk1;
    if (!p.xf) return;
    if (m.lfsloc) {
        float z = 0;
        int loc = 0, st = 0, dr = 0, sl = 0;
        smapfs(z, loc, st, dr, sl, 3);
        location_symbols(frame, "PLOTTING FAULT LOCATIONS", loc, p.xf, p.yf, p.nf);
    }
    if (!f.lfsflag(1) || !(m.lfsdir || m.lfsslip)) return;
    const int p1 = m.inpmap != 0 ? m.inpmap : 1;
    const int p2 = m.inpmap != 0 ? m.inpmap : f.nmultfs;
    const int i1 = p.i1;
    auto cols = [&f](int k, int& ca, int& cd, int& cr) {
        ca = k >= 1 && k <= kMaxPlanFs ? fs_col(f.ivazi(k), 1) : 0;
        cd = k >= 1 && k <= kMaxPlanFs ? fs_col(f.ivdip(k), 1) : 0;
        cr = k >= 1 && k <= kMaxPlanFs ? fs_col(f.ivrak(k), 1) : 0;
        return ca > 0 && cd > 0 && cr > 0;
    };
    if (m.lfsdir) {
        framed({"PLOTTING FAULT DIRECTIONS"});
        for (int k = p1; k <= p2; ++k) {
            int ca = 0, cd = 0, cr = 0;
            if (cols(k, ca, cd, cr)) dmapfs(p.xf, p.yf, &f.rfs(i1, ca), &f.rfs(i1, cd), &f.rfs(i1, cr), p.nf, frame);
        }
    }
    if (m.lfsslip) {
        say(kEq36);
        say("PLOTTING SLIP DIRECTIONS");
        for (int k = p1; k <= p2; ++k) {
            int ca = 0, cd = 0, cr = 0;
            if (!cols(k, ca, cd, cr)) continue;
            say("Getting Azimuth nodal plane # " + fmt_i(k, 3));
            sdr2ap(&f.rfs(i1, 12), &f.rfs(i1, 13), &f.rfs(i1, ca), &f.rfs(i1, cd), &f.rfs(i1, cr), p.nf);
            say("Mapping nodal plane # " + fmt_i(k, 3));
            dmapslip(p.xf, p.yf, &f.rfs(i1, 12), &f.rfs(i1, 13), p.nf, frame);
        }
        say(kEq36);
    }
}

// The tensor locations, then the horizontal-stress symbols, cut at the frame.
void stress_stage(const MapPass& p, const MapFrame& frame) {
    const Mapset& m = mapset;
    Sttblk1& s = sttblk1;
    if (!p.xs) return;
    if (m.lsttloc) {
        float z1 = 0, z2 = 0;
        int epi = 0, sh = 0;
        smapsh2(z1, z2, epi, sh, 3);
        location_symbols(frame, "PLOTTING STRESS LOCATIONS", epi, p.xs, p.ys, p.ns);
    }
    if (m.lshdir && s.lsttflag(3)) {
        const int caz = stt_col(s.ivazsh, 1), cisv = stt_col(s.ivisv, 2);
        if (caz > 0 && cisv > 0) {
            framed({"PLOTTING STRESS DIRECTIONS"});
            dmapsh2(p.xs, p.ys, &s.rstt(p.k1, caz), &s.istt(p.k1, cisv), p.ns, frame);
        }
    }
}

// One map on the open plot.  The symbols of the data are cut at the frame
// of the grid, as the map then stands (the map-point menu may have turned
// the projection on or off).  Points beyond the reach of the projection are
// reported once for the whole map, when it is drawn.
void map_run(const Visit& v) {
    FarPoints far;
    caption_stage();
    grid_stage();
    overlay_stage();
    const MapPass p = location_stage(v);
    const MapFrame frame = MapFrame::of_grid(mapset.lprojmap);
    fault_stage(p, frame);
    stress_stage(p, frame);
    far.report();
    if (mapset.lsttlist && v.lmapstt) tensor_table(v);
}

void defaults(int mode) {
    submenuhead(kFsxsttmap);
    say("INITIALIZING PARAMETERS");
    Mapset& m = mapset;
    m = Mapset{};
    m.plfilmap = "vok.map.ps";
    m.isubmap = 31;
    m.inpmap = 0;
    m.lscalemap = true;
    m.lfsloc = true;
    m.lshdir = true;
    m.lsttlist = true;
    float a[7] = {};
    int b[3] = {};
    sllgrid2(a[0], a[1], a[2], a[3], a[4], a[5], b[0], a[6], b[1], b[2], mode);
    sxygrid(a[0], a[1], a[2], a[3], a[4], a[5], b[0], a[6], b[1], b[2], mode);
    mappoint(m.lprojmap, mode);
    int e = 0, sh = 0;
    smapsh2(a[0], a[1], e, sh, mode);
    int loc = 0, st = 0, dr = 0, sl = 0;
    smapfs(a[0], loc, st, dr, sl, mode);
}

}  // namespace

void fsxsttmap(int mode) {
    if (defaults_mode(mode)) {
        defaults(5);
        return;
    }
    Visit v;
    entry(v);
    // Each pass reads one answer: the end of the input ends the run.
    for (;;) {
        const int ans = map_menu(v).ask();
        apply_setting(ans, v);
        if (ans == 99) break;
        if (plot_step(ans, v)) map_run(v);
    }
    if (iocom.lplotop) stextsize(v.text_height, 1);
}

}  // namespace vok
