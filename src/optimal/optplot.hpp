// The plot side of the optimal-stress and optimal-plane commands, behind one
// small interface: the settings menus their items open, the plot window and
// the result page they share.  The commands call it; the default
// implementation draws with the plot core and the stereonets; tests install
// their own to see the calls.
#pragma once

#include <string_view>

#include "console/arr.hpp"
#include "console/ftext.hpp"

namespace vok {

// What the result page of a computation shows: captions of the run and of
// both data sets across the top (subplot 16), three stereonets of the fault
// set (planes with slips, poles, slips) and one of each principal axis of
// the tensor set.
struct OptimalPage {
    int fault_first = 1;     // first fault datum drawn
    int nfault = 0;          // fault data drawn, from fault_first
    int plane = 1;           // the plane of each datum drawn
    bool fault_ids = false;  // faults labelled with their ids
    int tensor_first = 1;    // tensors drawn: tensor_first..tensor_last
    int tensor_last = 0;
    bool tensor_ids = false;       // axes labelled with the tensor ids
    int ncount = 0;                // the count "N = " shown on the axis nets
    Arr1<int, 6> isubplt{};        // subplots: planes+slips, poles, slips, S1, S2, S3
    Arr1<FText<10>, 3> plotnam{};  // lower-right labels of the S1, S2, S3 nets
};

class OptimalPlot {
  public:
    virtual ~OptimalPlot() = default;
    // A settings menu: 10 plot layout, 11 stereonet projection, 15 plot
    // parameters, 55 fault and slip symbols, 65 stress axis symbols.
    virtual void settings(int /*item*/) {}
    virtual void open(std::string_view /*name*/) {}  // opens the plot (appends, with a warning, when open)
    virtual void close() {}                          // closes the plot
    virtual void new_page() {}                       // the new-page question of an open plot
    // Entry of a command: the stereonet frame settings back to their defaults.
    virtual void frame_reset() {}
    // The result page, drawn into the open plot.
    virtual void page(const OptimalPage& /*p*/) {}
};

// Draws the result page into the open plot with the plot core and the
// stereonets (what the default implementation's page does): subplot 16 the
// captions of the run (centred at 10.5, 28 cm), of the fault set (left,
// 2 cm) and of the tensor set (right, 19 cm); subplots isubplt(1..3) the
// fault data fault_first.. (nfault) of the plane drawn: great circles with
// the slips, poles, slips, with the fault symbol pairs; subplots
// isubplt(4..6) S1, S2 and S3 of the tensors with the stress-axis symbol
// pairs.  The frame labels of the last net stay set.
void optimal_page(const OptimalPage& p);

// The installed implementation, or the default one.
OptimalPlot& optimal_plot();
// Installs p (not owned; nullptr: the default).
void set_optimal_plot(OptimalPlot* p);

// ---- the plot window of both commands' menus ------------------------------
// Text height of an open plot noted on entry (or when the command opens the
// plot) and given back on leaving.
struct OptimalWindow {
    float txtsize0 = 0.5f;
    // Entry: with a plot open, its text height noted and set to 0.5 cm.
    void enter();
    // After the item of each pass (choice as answered; draw: iplotdraw is 1):
    // 20 closes the plot; a computing answer (100 to 110) that draws asks the
    // new-page question of an open plot, or opens a closed one; 30 opens the
    // plot (or appends to the open one, with the plot core's warning).
    void after_item(int choice, bool draw, std::string_view plotfile);
    // Leaving with 99: with a plot open, the noted text height given back.
    void leave() const;
};

}  // namespace vok
