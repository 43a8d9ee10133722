/*
 * Picks tick layouts for integer axes from fixed per-type tables keyed by the width of the range.
 * int2ax2 negates a base whose sign runs against the range, rounds the origin down to the base (or
 * to the step when there is no base), and asks int2sbint2 for the step, sub-intervals and
 * numbering. int2sbint2 takes the first table row whose wmax holds the absolute width and gives
 * the step the width's sign. Differences and rounded starts are computed in long long and clamped
 * into int.
 */
#include "axes/intaxis.hpp"

#include <cstdlib>
#include <limits>

#include "axes/lines.hpp"
#include "console/boxes.hpp"
#include "console/menu.hpp"

namespace vok {

using namespace axes_detail;

namespace {

constexpr RoutineId kInt2ax2{"int2ax2    ", " 1.0", "15-02-2008"};
constexpr RoutineId kInt2sbint2{"int2sbint2 ", " 1.0", "14-02-2008"};

// A row serves every width above the previous row's wmax up to its own; rows run in increasing
// wmax and each table ends with kInf.
struct Row {
    int wmax;  // last width of the row
    int step, nsub, nlab;
};
constexpr int kInf = std::numeric_limits<int>::max();

// Example: a width of 30 passes the rows 5, 9 and 25 and stops at the row 50, giving step 5, nsub
// 5 and nlab 2.
constexpr Row k100[] = {{5, 1, 1, 1},      {9, 2, 2, 1},      {25, 5, 5, 1},      {50, 5, 5, 2},
                        {99, 10, 2, 2},    {250, 50, 5, 1},   {500, 50, 5, 2},    {999, 100, 2, 2},
                        {2500, 500, 5, 1}, {5000, 500, 5, 2}, {9999, 1000, 2, 2}, {25000, 5000, 5, 1},
                        {kInf, 5000, 5, 2}};
constexpr Row k110[] = {{5, 1, 1, 1},      {9, 2, 2, 1},       {25, 5, 5, 1},       {105, 5, 5, 2},
                        {210, 10, 5, 2},   {510, 10, 2, 5},    {1050, 50, 5, 2},    {2100, 100, 5, 2},
                        {5100, 100, 2, 5}, {10500, 500, 5, 2}, {20999, 1000, 5, 2}, {51000, 1000, 2, 5},
                        {kInf, 5000, 5, 2}};
constexpr Row k200[] = {{5, 1, 1, 1},    {30, 5, 5, 1},     {90, 15, 3, 1},    {180, 30, 3, 1},
                        {720, 90, 3, 1}, {1440, 180, 2, 1}, {3600, 360, 4, 1}, {kInf, 1800, 5, 1}};
constexpr Row k210[] = {{5, 1, 1, 1},    {30, 5, 5, 1},     {90, 5, 5, 2},     {180, 15, 3, 2},
                        {720, 90, 3, 1}, {1440, 180, 2, 1}, {3600, 360, 4, 1}, {kInf, 1800, 5, 1}};

template <std::size_t N>
const Row& find(const Row (&t)[N], long long w) {
    // The first row whose wmax is not below w wins; only w above kInf, as for iwidth equal to the
    // int minimum, falls through to the last row.
    for (const Row& r : t)
        if (w <= r.wmax) return r;
    return t[N - 1];
}

// v rounded down to a multiple of m: the quotient truncated toward zero, one
// whole step further when it is negative (so -10 with 5 gives -15).
int round_start(int v, long long m) {
    long long q = static_cast<long long>(v) / m;
    // With a negative m the rounding runs the other way: 7 with -5 gives q -1 and s 10.
    long long s = q >= 0 ? q * m : (q - 1) * m;
    if (s > kInf) s = kInf;
    if (s < std::numeric_limits<int>::min()) s = std::numeric_limits<int>::min();
    return static_cast<int>(s);
}

int width(long long a, long long b) {
    long long w = b - a;
    if (w > kInf) w = kInf;
    if (w < -static_cast<long long>(kInf)) w = -static_cast<long long>(kInf);
    return static_cast<int>(w);
}

}  // namespace

void int2sbint2(int& istep, int& nsub, int& nlab, int iwidth, int itype) {
    long long w = std::llabs(static_cast<long long>(iwidth));
    const Row* r = nullptr;
    if (itype == 100) r = &find(k100, w);
    if (itype == 110) r = &find(k110, w);
    if (itype == 200) r = &find(k200, w);
    if (itype == 210) r = &find(k210, w);
    if (r) {
        istep = r->step;
        nsub = r->nsub;
        nlab = r->nlab;
    } else {
        warning_box(kInt2sbint2, {il("itype =", itype), "UNKNOWN TYPE", "=> SETTING SUBINTERVAL = INTERVAL"});
        if (w == 0) {
            warning_box(kInt2sbint2, {il("interval width =", iwidth), "UNEXPECTED INTERVAL WIDTH = 0",
                                      "=> SETTING SUBINTERVAL WIDTH = 1"});
            istep = 1;
        } else {
            istep = static_cast<int>(w > kInf ? kInf : w);
        }
        nsub = 1;
    }
    // The sign is applied last, so a reversed range gets a negative step whether it came from a
    // table row or from the fallback.
    if (iwidth < 0) istep = -istep;
}

void int2ax2(int& istart, int& iend, int& istep, int& nsub, int& nlab, int iorig, int ifinal, int ibase, int itype) {
    long long b = ibase;
    if (iorig < ifinal && ibase < 0) {
        warning_box(kInt2ax2, {il("Origin =", iorig), il("End    =", ifinal), "End > Origin", "=> DIRECT AXIS",
                               il("base =", ibase), "base > 0 REQUIRED", "=> VERIFY AXIS SET UP", "=> WILL USE -BASE"});
        b = -static_cast<long long>(ibase);
    } else if (iorig > ifinal && ibase > 0) {
        warning_box(kInt2ax2, {il("Origin =", iorig), il("End    =", ifinal), "End < Origin", "=> REVERSE AXIS",
                               il("base =", ibase), "base < 0 REQUIRED", "=> VERIFY AXIS SET UP", "=> WILL USE -BASE"});
        b = -static_cast<long long>(ibase);
    }
    int start = 0;
    // Example, type 100 from 3 to 40 without base: width 37 picks step 5, and 3 rounds down to
    // start 0.
    if (b == 0) {
        int2sbint2(istep, nsub, nlab, width(iorig, ifinal), itype);
        start = round_start(iorig, istep);
    } else {
        // With a base the start is rounded first and the width is measured from it: -17 to 20 with
        // base 10 starts at -20, width 40, step 5.
        start = round_start(iorig, b);
        int2sbint2(istep, nsub, nlab, width(start, ifinal), itype);
    }
    istart = start;
    iend = ifinal;
}

}  // namespace vok
