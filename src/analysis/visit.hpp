// What one visit of the analysis command hands to its pages: the ranges, the
// data columns and the values fetched at entry or before the command.
#pragma once

#include <string>

#include "console/arr.hpp"

namespace vok {

struct Fsxsttvisit {
    int nupto = 0;                 // tensors 1..nupto computed in this visit
    int itens1 = 1, itens2 = 1;    // tensor range
    int ifault1 = 1, ifault2 = 1;  // fault range
    int iplan1 = 1, iplan2 = 1;    // planes drawn
    // Inversion set-up (the handler's copies).
    float pc = 100.0f;
    int iglob = 1, ifp = 1, iftm = 1;
    // Fault columns (rfs) of strike, dip, rake per plane, and the id (ifs).
    Arr1<int, 2> jazi{}, jdip{}, jrak{};
    int jidfs = 0;
    // Tensor columns (rstt) of the axes, Euler angles, r0 and misfit; the id (istt).
    Arr1<int, 3> jazs{}, jpls{};
    int jtheta = 0, jphi = 0, jpsi = 0, jr0 = 0, jftm = 0, jidstt = 0;
    // Plot attributes saved when the plot was open at entry or opened here.
    float textsize0 = 0.5f;
    int ilinecol0 = 1, ifillcol0 = 8, itextcol0 = 1;
    std::string namsetup, namdaterr;  // inversion set-up names (25 characters)
    int icommand = 0;                 // the menu answer being run
};

// Number of tensors and faults in the ranges.
inline int ntens(const Fsxsttvisit& v) {
    return v.itens2 - v.itens1 + 1;
}

}  // namespace vok
