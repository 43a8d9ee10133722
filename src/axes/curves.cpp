#include "axes/curves.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "axes/blocks.hpp"
#include "axes/lines.hpp"
#include "axes/runpoint.hpp"
#include "console/boxes.hpp"
#include "console/convert.hpp"
#include "console/dialog.hpp"
#include "console/menu.hpp"

namespace vok {

using namespace axes_detail;

namespace {

constexpr RoutineId kScall{"scall      ", " 7.0", "22-07-2008"};
constexpr RoutineId kSclevel2{"sclevel2   ", " 4.0", "22-07-2008"};
constexpr RoutineId kScparfixnb{"scparfixnb ", " 2.0", "21-05-2008"};
constexpr RoutineId kScparfix{"scparfix   ", " 6.0", "21-05-2008"};

constexpr int kMaxLevels = 100000;  // more level curves than anyone draws

std::string i4(std::string_view t, long long n) {
    return il(t, n, 4);
}

// ---- level curves ------------------------------------------------------

// The initial and final levels and the increment, one line each, in the boxes
// of the level derivation.
void say_level_range(float i, float f, float d) {
    say(rl(" initial             =", i));
    say(rl(" final               =", f));
    say(rl(" increment           =", d));
}

void derive_levels(float& i, float& f, float& d, int& n, int& t) {
    for (int round = 0; round < 3; ++round) {  // a reset leads to type 1, n 1: done at the next round
        if (t == 0 || t == 1) {
            if (n > 1) {
                d = (f - i) / static_cast<float>(n - 1);
            } else if (n == 1) {
                d = 1.0f;
            } else {
                errorhead(kSclevel2);
                say("Computing increment from nb of curves");
                say(i4(" Calculation type =", t));
                say(i4(" nb of curves =", n));
                say("==> NEED nb > 0");
                n = 1;
                say(i4("==> RESET nb =", n));
                errortail00();
                continue;
            }
            return;
        }
        if (t == 2 || t == 3) {
            bool consistent = (f >= i && d > 0.0f) || (i > f && d < 0.0f);
            double q = consistent ? static_cast<double>((f - i) / d + 0.002f) : 0.0;
            if (!consistent || !(q + 1.0 <= kMaxLevels)) {
                errorhead(kSclevel2);
                say("Levels computed from increment:");
                say(i4(" Calculation type    =", t));
                say_level_range(i, f, d);
                say(consistent ? i4("==> MORE LEVELS THAN", kMaxLevels) : "==> INCONSISTENT LOOP");
                say("==> NEED TO CORRECT IT");
                say("==> SETTING SINGLE LEVEL");
                n = 1;
                t = 1;
                say(i4(" Nb of levels        =", n));
                say(i4(" Calculation type    =", t));
                errortail00();
                continue;
            }
            n = static_cast<int>(q) + 1;
            if (n > 1) {
                float r = ((f - i) - d * static_cast<float>(n - 1)) / d;
                if (r > 0.00005f) {
                    bool box = r > 0.001f;
                    if (box) {
                        warninghead(kSclevel2);
                        say("Levels computed from increment:");
                        say(i4(" Calculation type    =", t));
                        say(i4(" nb of levels        =", n));
                        say_level_range(i, f, d);
                        say(rl(" remainder/increment =", r));
                        say("==> large remainder");
                    }
                    if (t == 2) {
                        d = (f - i) / static_cast<float>(n - 1);
                        if (box) {
                            say("==> RECOMPUTED:");
                            say(rl(" increment =", d));
                        }
                    } else if (box) {
                        say("==> final level not reached");
                    }
                    if (box) warningtail00();
                }
            }
            return;
        }
        // Type 4: one level at the initial value.
        if (n != 1) {
            warninghead(kSclevel2);
            say("Single level:");
            say(i4(" Calculation type    =", t));
            say(i4(" nb of levels        =", n));
            say_level_range(i, f, d);
            say("==> RESETTING:");
            n = 1;
            say(i4(" Nb of levels        =", n));
            warningtail00();
        }
        return;
    }
}

// A fixed-point text of at most 9 characters with 3 decimals.
std::string text9f(float x) {
    std::string t(9, ' ');
    int nchar = 0;
    real2charf1(t, nchar, 3, 9, x);
    return t.substr(0, static_cast<std::size_t>(std::clamp(nchar, 0, 9)));
}

// ---- fixed parameters ----------------------------------------------------

std::string info_text(std::string_view name, std::string_view value, int type) {
    std::string s(textlen_view(name));
    if (type != 0) s += " = " + std::string(textlen_view(value));
    return pad(s, 20);
}

void derive_fixed(int type, float& rv, int& iv, std::string& text, const std::string& name, std::string& info) {
    if (type == 0) {
        rv = 0.0f;
        iv = 0;
        text = pad("---", text.size());
    } else if (type == 1) {
        double c = std::trunc(std::clamp(static_cast<double>(rv), -2147483647.0, 2147483647.0));
        iv = std::isnan(rv) ? 0 : static_cast<int>(c);
        std::string t(9, ' ');
        caream(t, 9, rv);
        text = pad(t, text.size());
    } else if (type == 2) {
        rv = static_cast<float>(iv);
        std::string t(9, ' ');
        int nchar = 0;
        carinm2(t, nchar, 9, iv);
        text = pad(t.substr(0, static_cast<std::size_t>(std::clamp(nchar, 0, 9))), text.size());
    } else {
        rv = 0.0f;
        iv = 0;
    }
    info = info_text(name, text, type);
}

// A range check that warns and resets (the value is replaced by reset).
bool in_range(int& v, int lo, int hi, const RoutineId& who, std::string_view var, int reset) {
    if (v >= lo && v <= hi) return true;
    warninghead(who);
    say(il(std::string(var) + " =", v));
    say(il("outside [", lo) + " " + il(",", hi) + " ]");
    v = reset;
    say(il("  ===> reset " + std::string(var) + " =", v));
    warningtail00();
    return false;
}

void wrong_type() {
    warninghead(kScparfix);
    say("Wrong type of parameter");
    say("=====> NO ACTION");
    warningtail0(0);
}

// The fixed-parameter lines of the overview.
void fixed_lines() {
    say("current fixed parameters:");
    say("name" + std::string(7, ' ') + "value" + std::string(5, ' ') + "type" + std::string(3, ' ') + "index");
    for (int j = 1; j <= std::clamp(pfixblock.nparfix, 0, kMaxParFix); ++j)
        say(rjust(pfixblock.pfixname(j).view(), 10) + " " + std::string(pfixblock.pfixvalue(j).view().substr(0, 9)) +
            "  " + fmt_i(pfixblock.ipfixtype(j), 1) + " " + std::string(7, '.') + fmt_i(j, 2));
}

}  // namespace

void sclevel2(float& levi, float& levf, float& levd, int& nlev, int& itype, std::string& name, int mode) {
    Plevblock& b = plevblock;
    if (mode == 2 || mode == 3) {
        levi = b.levi;
        levf = b.levf;
        levd = b.levd;
        nlev = b.nlev;
        name = pad(b.levname.view(), name.size());
    } else if (mode == 4 || mode == 5) {
        levi = 0.0f;
        levf = 1.0f;
        levd = 0.1f;
        nlev = 11;
        name = pad("level", name.size());
        itype = 1;
    }
    if (itype < 0 || itype > 4) {
        warninghead(kSclevel2);
        say(i4("Calculation type =", itype));
        say("==> Unknown");
        say("==> RESETTING TYPE TO USE INCREMENT");
        itype = 2;
        say(i4("Calculation type =", itype));
        warningtail00();
    }
    derive_levels(levi, levf, levd, nlev, itype);
    if (even(mode)) {
        for (int pass = 0; pass < kMaxPasses; ++pass) {
            submenuhead(kSclevel2);
            say(kDash43);
            say("         CURVES LEVEL PARAMETER");
            say(kDash43);
            say(tl("level name       :", name));
            say(i4("Calculation type =", itype));
            say(rl("level initial value ...........10", levi));
            say(rl("level final   value ...........11", levf));
            say(rl("level increment ...............12", levd));
            say("modify init, final & inc ......13");
            say(i4("nb of level curves ............14", nlev));
            say("modify init, final & nb .......15");
            say(rl("single level value ............20", levi));
            say(kDash43);
            say("EXIT ..........................99");
            menutail();
            int c = 99, ier = 0;
            inintegdefnp(c, "your choice", 99, ier);
            if (c == 99) break;
            if (c == 10 || c == 13 || c == 15) inrealdef(levi, "level initial value", levi, ier);
            if (c == 11 || c == 13 || c == 15) inrealdef(levf, "level final value", levf, ier);
            if (c == 12 || c == 13) {
                itype = 2;
                const float old = levd;
                for (int ask = 0; ask < 2; ++ask) {  // one refusal, then the old value stays
                    inrealdef(levd, "level increment value >0<", levd, ier);
                    if (levd != 0.0f) break;
                    warning_box(kSclevel2, {rl("Increment =", levd), "Increment MUST be non zero",
                                            ask == 0 ? "==> BACK TO QUERY" : "==> KEEPING PREVIOUS VALUE"});
                    if (ask == 1) levd = old;
                }
            }
            if (c == 14 || c == 15) {
                itype = 1;
                const int old = nlev;
                for (int ask = 0; ask < 2; ++ask) {
                    inintegdef(nlev, "nb of level curves", nlev, ier);
                    if (nlev > 0 && nlev <= kMaxLevels) break;
                    warning_box(kSclevel2, {i4("Nb of level curves =", nlev),
                                            nlev > 0 ? i4("MUST BE <=", kMaxLevels) : "MUST BE > 0",
                                            ask == 0 ? "==> BACK TO QUERY" : "==> KEEPING PREVIOUS VALUE"});
                    if (ask == 1) nlev = old;
                }
            }
            if (c == 20) {
                inrealdef(levi, "single level value", levi, ier);
                nlev = 1;
                levf = levi;
                levd = 1.0f;
                itype = 4;
                continue;
            }
            derive_levels(levi, levf, levd, nlev, itype);
        }
    }
    b.levi = levi;
    b.levf = levf;
    b.levd = levd;
    b.nlev = nlev;
    b.levname = name;
    b.levdesc = " init = " + text9f(levi) + " final = " + text9f(levf) + " inc = " + text9f(levd);
    b.levlabel = std::string(textlen_view(b.levname.view())) + std::string(b.levdesc.view());
}

void scparfixnb(int& nparfixa, int mode) {
    if (mode == 2 || mode == 3) nparfixa = pfixblock.nparfix;
    if (mode == 4 || mode == 5) nparfixa = 0;
    in_range(nparfixa, 0, kMaxParFix, kScparfixnb, "nparfixa", kMaxParFix);
    if (even(mode)) {
        for (int pass = 0; pass < kMaxPasses; ++pass) {
            submenuhead(kScparfixnb);
            say(kDash43);
            say("          CURVES FIXED PARAMETERS   ");
            say(kDash43);
            say(il("max nb of fixed params ..........", kMaxParFix));
            say(il("current nb of fixed params ....10", nparfixa));
            say(kDash43);
            say("EXIT ..........................99");
            menutail();
            int c = 99, ier = 0;
            inintegdefnp(c, "your choice", 99, ier);
            if (c == 99) break;
            if (c == 10) inintegvindef(nparfixa, "nb of fixed parameters", nparfixa, 1, kMaxParFix, ier);
        }
    }
    pfixblock.nparfix = nparfixa;
}

void scparfix1(std::string& name, int& ipfixtypea, float& rv, int& iv, std::string& text, int& ifix1, int mode) {
    Pfixblock& b = pfixblock;
    // The slot is checked before anything is fetched from it.
    in_range(ifix1, 1, kMaxParFix, kScparfix, "ifix1", ifix1 < 1 ? 1 : kMaxParFix);
    if (mode == 2 || mode == 3) {
        name = pad(b.pfixname(ifix1).view(), name.size());
        ipfixtypea = b.ipfixtype(ifix1);
        rv = b.pfix(ifix1);
        iv = b.ipfix(ifix1);
        text = pad(b.pfixvalue(ifix1).view(), text.size());
    } else if (mode == 4 || mode == 5) {
        name = pad("parameter", name.size());
        ipfixtypea = 1;
        rv = 0.0f;
    }
    in_range(ipfixtypea, 0, 3, kScparfix, "ipfixtypea", 0);
    if (b.nparfix < 1) {
        warninghead(kScparfix);
        say(il("nparfix =", b.nparfix));
        say("need to set nparfix > 1 first");
        say("=====> NO ACTION");
        warningtail0(0);
        return;
    }
    in_range(ifix1, 1, std::min(b.nparfix, kMaxParFix), kScparfix, "ifix1", std::min(b.nparfix, kMaxParFix));
    std::string info;
    derive_fixed(ipfixtypea, rv, iv, text, name, info);
    if (even(mode)) {
        for (int pass = 0; pass < kMaxPasses; ++pass) {
            const int t = ipfixtypea;
            submenuhead(kScparfix);
            say(kDash43);
            say("          CURVES FIXED PARAMETERS    ");
            say(kDash43);
            say(il("max nb of fixed params .........", kMaxParFix));
            say(il("current nb of fixed params .....", b.nparfix));
            say(kDash43);
            say("Parameter to modify");
            say(kDash43);
            say(il("index  ..........................", ifix1));
            say(tl("name ..........................10", name));
            say(il("type ..........................20", t));
            say(rl(t == 1 ? "real      value ...............30" : "real      value .................", rv));
            say(il(t == 2 ? "integer   value ...............40" : "integer   value .................", iv));
            say(tl(t == 3 ? "character value ...............50" : "character value .................", text));
            say(tl("info:", info));
            say(kDash43);
            say("EXIT ..........................99");
            menutail();
            int c = 99, ier = 0;
            inintegdef(c, "your choice", 99, ier);
            if (c == 99) break;
            if (c == 10) {
                std::string def = name;
                inchardef(name, "parameter name", def, ier);
                if (t == 0)
                    derive_fixed(0, rv, iv, text, name, info);
                else
                    info = info_text(name, text, t);
            } else if (c == 20) {
                say(std::string(28, '-'));
                say("Parameter type:");
                say(std::string(28, '-'));
                say("name only - no value ......0");
                say("real.......................1");
                say("integer....................2");
                say("character..................3");
                say(std::string(28, '-'));
                inintegvindef(ipfixtypea, "your choice", ipfixtypea, 0, 3, ier);
            } else if (c == 30 || c == 40 || c == 50) {
                if (c != 20 + 10 * t) {
                    wrong_type();
                    continue;
                }
                std::string prompt(textlen_view(name));
                if (t == 1) inrealdef(rv, prompt, rv, ier);
                if (t == 2) inintegdef(iv, prompt, iv, ier);
                if (t == 3) {
                    std::string def = text;
                    inchardef(text, prompt, def, ier);
                }
                derive_fixed(t, rv, iv, text, name, info);
            }
        }
    }
    b.pfixname(ifix1) = name;
    b.ipfixtype(ifix1) = ipfixtypea;
    b.pfix(ifix1) = rv;
    b.ipfix(ifix1) = iv;
    b.pfixvalue(ifix1) = text;
    b.pfixinfo(ifix1) = info;
}

void scall(int mode) {
    if (mode == 4 || mode == 5) {
        submenuhead(kScall);
        say("INITIALIZING CURVES PARAMETERS");
        int n = kMaxParFix;
        scparfixnb(n, 1);
        for (int k = 1; k <= kMaxParFix; ++k) {
            std::string name(10, ' '), text(35, ' ');
            int t = 0, iv = 0, kk = k;
            float rv = 0.0f;
            scparfix1(name, t, rv, iv, text, kk, mode);
        }
        scparfixnb(n, mode);
        float li = 0, lf = 0, ld = 0;
        int nl = 0, lt = 2;
        std::string lname(35, ' ');
        sclevel2(li, lf, ld, nl, lt, lname, mode);
        std::string pname(35, ' ');
        scptnam(pname, mode);
        int np = 0;
        scptnp(np, mode);
        float pti = 0, ptf = 0, ptd = 0;
        scptif(pti, ptf, mode);
        scptd(ptd, mode);
        if (mode == 5) return;
    }
    if (!even(mode)) return;
    const Pfixblock& f = pfixblock;
    const Plevblock& l = plevblock;
    const Ptblock& p = ptblock;
    if (mode == 6) {
        submenuhead(kScall);
        say(kDash43);
        say("                 CURVES");
        say("         1 - FIXED PARAMETERS");
        say(il("max nb of fixed params    :", kMaxParFix));
        say(il("current nb of fixed params:", f.nparfix));
        fixed_lines();
        say(kDash43);
        say("         2 - LEVEL PARAMETERS");
        say(tl("level name ...............:", l.levname.view()));
        say(rl("level initial value ......:", l.levi));
        say(rl("level final   value ......:", l.levf));
        say(rl("level increment ..........:", l.levd));
        say(rl("single level value .......:", l.levi));
        say(il("nb of level curves .......:", l.nlev));
        say(kDash43);
        say("         3 - RUNNING POINT PARAMETERS");
        say(il("max nb of points .........:", kMp));
        say(il("nb of points to draw .....:", p.np));
        say(rl("nb of segments to draw ...:", p.xnseg));
        say(rl("initial value ............:", p.pti));
        say(rl("final   value ............:", p.ptf));
        say(rl("increment ................:", p.ptd));
        say(tl("name .....................:", p.ptname.view()));
        menutail();
        return;
    }
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        submenuhead(kScall);
        say(kDash43);
        say("           CURVES PARAMETERS");
        say(kDash43);
        say("         1 - FIXED PARAMETERS");
        say(il("max nb of fixed params ..........", kMaxParFix));
        say(il("current nb of fixed params ...100", f.nparfix));
        fixed_lines();
        say(kDash43);
        say("         2 - LEVEL PARAMETERS");
        say(il("nb of level curves ...........200", l.nlev));
        say(rl("level initial value ..........210", l.levi));
        say(rl("level final   value ..........210", l.levf));
        say(rl("level increment ..............210", l.levd));
        say(rl("single level value ...........210", l.levi));
        say(tl("level name ...................210", l.levname.view()));
        say(kDash43);
        say("         3 - RUNNING POINT PARAMETERS");
        say(il("max nb of points ................", kMp));
        say(il("nb of points to draw .........300", p.np));
        say(rl("nb of segments to draw .......300", p.xnseg));
        say(rl("initial value ................310", p.pti));
        say(rl("final   value ................310", p.ptf));
        say(rl("increment ....................320", p.ptd));
        say(tl("name .........................330", p.ptname.view()));
        say(kDash43);
        say("EXIT ..........................99");
        menutail();
        int c = 99, ier = 0;
        inintegdefnp(c, "your choice", 99, ier);
        if (c == 99) return;
        if (c >= 1 && c <= std::min(f.nparfix, kMaxParFix)) {
            std::string name(10, ' '), text(35, ' ');
            int t = 0, iv = 0, k = c;
            float rv = 0.0f;
            scparfix1(name, t, rv, iv, text, k, 2);
        } else if (c == 100) {
            int n = 0;
            scparfixnb(n, 2);
        } else if (c == 200 || c == 210) {
            float li = 0, lf = 0, ld = 0;
            int nl = 0, lt = c == 200 ? 1 : 2;
            std::string lname(35, ' ');
            sclevel2(li, lf, ld, nl, lt, lname, 2);
        } else if (c == 300) {
            int np = 0;
            scptnp(np, 2);
        } else if (c == 310) {
            float a = 0, b2 = 0;
            scptif(a, b2, 2);
        } else if (c == 320) {
            float d = 0;
            scptd(d, 2);
        } else if (c == 330) {
            std::string pname(35, ' ');
            scptnam(pname, 2);
        }
    }
}

}  // namespace vok
