// The location map command (main menu 310): settings, entry checks, menu,
// the plot window, and the map run that draws grid, line files, map points,
// fault and tensor locations and their symbols.
#include "maps/locmap.hpp"

#include <algorithm>
#include <string>

#include "console/boxes.hpp"
#include "console/dialog.hpp"
#include "console/fmt.hpp"
#include "console/ftext.hpp"
#include "console/menu.hpp"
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
constexpr int kMaxPasses = 100000;  // menu passes of one visit
constexpr int kMaxMap = 800;        // data mapped at most
const std::string kDash43(43, '-');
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

// The real column of fault variable iv, or 0 when it is not laid out.
int fs_col(int iv) {
    const Fsblk1& f = fsblk1;
    if (iv < 1 || iv > f.nvarfs || iv > kMaxVarFs) return 0;
    const int c = f.jfsacol(iv);
    return (c >= 1 && c <= kMaxRColFs) ? c : 0;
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

void print_body(const Visit& v) {
    const Mapset& m = mapset;
    say(kDash43);
    say("PLOT PARAMS");
    say(kDash43);
    say("plot file name: " + m.plfilmap.substr(0, 20));
    say("scaling ....................10");
    say("use projection .............13 " + yn(m.lprojmap));
    say("set map projection .........14");
    say("plot params ................15");
    say("close file = end plot ......20");
    say("open plot file  ............30");
    say("Plot contours ..............51 " + yn(m.lcontmap));
    say("Plot location symbols ......52 " + yn(m.lptmap));
    say(m.lprojmap ? "lat long grid ..............53" : "X Y grid ...................53");
    say("scale to fit grid ..........54 " + yn(m.lscalemap));
    int ilist = 0;
    fs_status(ilist, iocom.lunout, 1);
    say(kDash29);
    say("map faults                    : " + yn(v.lmapfs));
    if (v.lmapfs) {
        say(il("nb of faults to map           :", v.nfsmap));
        say(il("initial fault to map .......101", v.ifsmap1));
        say(il("final   fault to map .......102", v.ifsmap2));
        say("Fault symbols ..............103");
        say("Fault map symbols ..........104");
        say(il("Nodal planes to plot .......105", m.inpmap));
        say("map fault locations ........151 " + yn(m.lfsloc));
        say("map fault directions .......152 " + yn(m.lfsdir));
        say("map slip  directions .......153 " + yn(m.lfsslip));
    }
    ilist = 0;
    stt_status(ilist, iocom.lunout, 1);
    say(kDash29);
    say("map stress tensors            : " + yn(v.lmapstt));
    if (v.lmapstt) {
        say(il("nb of tensors to map          :", v.nsttmap));
        say(il("initial tensor to map ......201", v.isttmap1));
        say(il("final   tensor to map ......202", v.isttmap2));
        say("Stress symbols .............203");
        say("Stress map symbols .........204");
        say("Write stress variables .....210 " + yn(m.lsttlist));
        say("map stress location ........251 " + yn(m.lsttloc));
        if (sttblk1.lsttflag(3)) say("map sh directions ..........252 " + yn(m.lshdir));
    }
    say(kDash43);
    say("RUN => CREATE MAP .........1000");
    say("RETURN TO MAIN ..............99");
}

void nodal_planes() {
    const int nm = fsblk1.nmultfs;
    say(kDash30);
    say("NODAL PLANES TO PLOT:");
    say(il("Available nodal planes      :", nm));
    say(il("Current set up              :", mapset.inpmap));
    say("All available...............0");
    say("First  only ................1");
    if (nm >= 2) say("Second only ................2");
    say(kDash30);
    int ier = 0;
    inintegvindef(mapset.inpmap, "your choice", mapset.inpmap, 0, std::max(nm, 0), ier);
}

// Range prompts; refused with a warning when the set is empty.
void range_item(int ans, Visit& v) {
    int ier = 0;
    const bool faults = ans < 200;
    const int n = faults ? fsblk1.nfs : sttblk1.nstt;
    if (n < 1) {
        warning_box(kFsxsttmap, {faults ? il("number of fault data =", n) : il("number of stress tensor =", n),
                                 "==> NOTHING TO SELECT"});
        return;
    }
    int& first = faults ? v.ifsmap1 : v.isttmap1;
    int& last = faults ? v.ifsmap2 : v.isttmap2;
    const char* what = faults ? "fault" : "tensor";
    if (ans % 100 == 1)
        inintegvindef(first, std::string("initial ") + what + " to map", first, 1, std::min(last, kMaxMap), ier);
    else
        inintegvindef(last, std::string("final ") + what + " to map", last, first, std::min(n, kMaxMap), ier);
    (faults ? v.nfsmap : v.nsttmap) = last - first + 1;
}

void yes_no(bool& b, const char* prompt) {
    int ier = 0;
    inlogicdef(b, prompt, b, ier);
}

void open_plot(Visit& v) {
    plinit(mapset.plfilmap, 2);
    if (iocom.lplotop) save_text_height(v);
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

void map_run(Visit& v) {
    Mapset& m = mapset;
    int isub = m.isubmap;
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
    if (m.lscalemap) scale_to_grid();
    if (m.lprojmap) {
        framed({"PLOTTING LAT LONG GRID"});
        drawllgrid();
    } else {
        framed({"PLOTTING X - Y GRID"});
        drawxygrid();
    }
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
    Fsblk1& f = fsblk1;
    Sttblk1& s = sttblk1;
    if (!v.lmapfs && (m.lfsloc || m.lfsdir || m.lfsslip)) no_mapping_box(true);
    if (!v.lmapstt && (m.lsttloc || m.lshdir || m.lsttlist)) no_mapping_box(false);
    const bool faults = v.lmapfs && (m.lfsloc || m.lfsdir || m.lfsslip);
    const bool tensors = v.lmapstt && (m.lsttloc || m.lshdir);
    int jcfs[2] = {0, 0}, jcst[2] = {0, 0};
    const int fx = fs_col(f.ivccfs(1)), fy = fs_col(f.ivccfs(2));
    const int sx = stt_col(s.ivccstt(1), 1), sy = stt_col(s.ivccstt(2), 1);
    const int i1 = v.ifsmap1, nf = v.nfsmap, k1 = v.isttmap1, ns = v.nsttmap;
    if (m.lprojmap) {
        framed({"PROJECTING LOCATIONS", "Input = (Long, Lat) --> (X, Y)"});
        if (faults && fx > 0 && fy > 0) {
            say("PROJECTING FAULT LOCATIONS");
            deg2rad(&f.rfs(i1, 10), &f.rfs(i1, fx), nf);
            deg2rad(&f.rfs(i1, 11), &f.rfs(i1, fy), nf);
            projlln(&f.rfs(i1, 10), &f.rfs(i1, 11), &f.rfs(i1, 10), &f.rfs(i1, 11), nf);
            jcfs[0] = 10;
            jcfs[1] = 11;
        }
        if (tensors && sx > 0 && sy > 0) {
            say("PROJECTING STRESS LOCATIONS");
            deg2rad(&s.rstt(k1, 16), &s.rstt(k1, sx), ns);
            deg2rad(&s.rstt(k1, 17), &s.rstt(k1, sy), ns);
            projlln(&s.rstt(k1, 16), &s.rstt(k1, 17), &s.rstt(k1, 16), &s.rstt(k1, 17), ns);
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
    const bool fpos = faults && jcfs[0] > 0 && jcfs[1] > 0;
    const bool spos = tensors && jcst[0] > 0 && jcst[1] > 0;
    const float* xf = fpos ? &f.rfs(i1, jcfs[0]) : nullptr;
    const float* yf = fpos ? &f.rfs(i1, jcfs[1]) : nullptr;
    if (fpos && m.lfsloc) {
        framed({"PLOTTING FAULT LOCATIONS"});
        int keep = 0;
        ssymboltype(keep, 3);
        float z = 0;
        int loc = 0, st = 0, dr = 0, sl = 0;
        smapfs(z, loc, st, dr, sl, 3);
        ssymboltype(loc, 1);
        symbols_projected(xf, yf, nf);
        ssymboltype(keep, 1);
    }
    if (fpos && f.lfsflag(1) && (m.lfsdir || m.lfsslip)) {
        const int p1 = m.inpmap != 0 ? m.inpmap : 1;
        const int p2 = m.inpmap != 0 ? m.inpmap : f.nmultfs;
        auto cols = [&](int p, int& ca, int& cd, int& cr) {
            ca = p >= 1 && p <= kMaxPlanFs ? fs_col(f.ivazi(p)) : 0;
            cd = p >= 1 && p <= kMaxPlanFs ? fs_col(f.ivdip(p)) : 0;
            cr = p >= 1 && p <= kMaxPlanFs ? fs_col(f.ivrak(p)) : 0;
            return ca > 0 && cd > 0 && cr > 0;
        };
        if (m.lfsdir) {
            framed({"PLOTTING FAULT DIRECTIONS"});
            for (int p = p1; p <= p2; ++p) {
                int ca = 0, cd = 0, cr = 0;
                if (cols(p, ca, cd, cr)) dmapfs(xf, yf, &f.rfs(i1, ca), &f.rfs(i1, cd), &f.rfs(i1, cr), nf);
            }
        }
        if (m.lfsslip) {
            say(kEq36);
            say("PLOTTING SLIP DIRECTIONS");
            for (int p = p1; p <= p2; ++p) {
                int ca = 0, cd = 0, cr = 0;
                if (!cols(p, ca, cd, cr)) continue;
                say("Getting Azimuth nodal plane # " + fmt_i(p, 3));
                sdr2ap(&f.rfs(i1, 12), &f.rfs(i1, 13), &f.rfs(i1, ca), &f.rfs(i1, cd), &f.rfs(i1, cr), nf);
                say("Mapping nodal plane # " + fmt_i(p, 3));
                dmapslip(xf, yf, &f.rfs(i1, 12), &f.rfs(i1, 13), nf);
            }
            say(kEq36);
        }
    }
    const float* xs = spos ? &s.rstt(k1, jcst[0]) : nullptr;
    const float* ys = spos ? &s.rstt(k1, jcst[1]) : nullptr;
    if (spos && m.lsttloc) {
        framed({"PLOTTING STRESS LOCATIONS"});
        int keep = 0;
        ssymboltype(keep, 3);
        float z1 = 0, z2 = 0;
        int epi = 0, sh = 0;
        smapsh2(z1, z2, epi, sh, 3);
        ssymboltype(epi, 1);
        symbols_projected(xs, ys, ns);
        ssymboltype(keep, 1);
    }
    if (spos && m.lshdir && s.lsttflag(3)) {
        const int caz = stt_col(s.ivazsh, 1), cisv = stt_col(s.ivisv, 2);
        if (caz > 0 && cisv > 0) {
            framed({"PLOTTING STRESS DIRECTIONS"});
            dmapsh2(xs, ys, &s.rstt(k1, caz), &s.istt(k1, cisv), ns);
        }
    }
    if (m.lsttlist && v.lmapstt) tensor_table(v);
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
    if (mode == 4 || mode == 5) {
        defaults(5);
        return;
    }
    Visit v;
    entry(v);
    Mapset& m = mapset;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        submenuhead(kFsxsttmap);
        if (iocom.lwito(2)) {
            print_body(v);
            menutail();
        }
        int ans = 0, ier = 0;
        ininteg1(ans, "your choice", ier);
        switch (ans) {
            case 10: {
                int isub = m.isubmap;
                ssubplot(isub, 1);
                float x0 = 0, y0 = 0, xx = 0, xy = 0, yx = 0, yy = 0;
                sus2cm1(x0, y0, xx, xy, yx, yy, 2);
                break;
            }
            case 13:
                yes_no(m.lprojmap, "project coordinates");
                break;
            case 14: {
                int ip = 0;
                sprojll2(ip, 2);
                break;
            }
            case 15:
                splotparam2(0);
                break;
            case 20:
                plend();
                break;
            case 51:
                yes_no(m.lcontmap, "Plot contours");
                break;
            case 52:
                yes_no(m.lptmap, "symbol lat-long");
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
            case 54:
                yes_no(m.lscalemap, "scale plot to grid");
                break;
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
            case 151:
                yes_no(m.lfsloc, "map fault locations");
                break;
            case 152:
                yes_no(m.lfsdir, "map fault directions");
                break;
            case 153:
                yes_no(m.lfsslip, "map slip directions");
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
            case 210:
                yes_no(m.lsttlist, "list stress params on screen");
                break;
            case 251:
                yes_no(m.lsttloc, "map stress location");
                break;
            case 252:
                yes_no(m.lshdir, "map sh directions");
                break;
            default:
                break;
        }
        if (ans == 20) continue;
        if (iocom.lplotop && ans == 1000) {
            newpage();
        } else if (iocom.lplotop && ans == 30) {
            plinit(m.plfilmap, 2);
        } else if (!iocom.lplotop && (ans == 30 || ans == 1000)) {
            open_plot(v);
        } else if (ans == 99) {
            break;
        }
        if (ans == 1000 && iocom.lplotop) map_run(v);
    }
    if (iocom.lplotop) stextsize(v.text_height, 1);
}

}  // namespace vok
