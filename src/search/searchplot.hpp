// The plot side of the tensor search commands, behind one interface: the
// settings menus their items open, the plot window, the live page of the
// random search (its r0 and misfit histograms, the fault stereonet and the
// clouds of S1, S2 and S3) and the pages of the optimisation (the fault
// stereonet, the axes of the stored, optimised and grid tensors, and the
// misfit against the parameter scanned).  The searches call it; the drawing
// libraries implement it.  With no implementation installed every call does
// nothing and the searches run headless: no page, no histogram.
#pragma once

#include <cstdint>
#include <string_view>

#include "histo/fill.hpp"

namespace vok {

// What the live page of a random search needs at its start.
struct SearchStart {
    int ntry = 0;            // tensors to be drawn: sets the y range of the histograms
    bool draw = false;       // the live page is drawn (iplotdraw 1); the histograms are filled anyway
    int plane_choice = 1;    // fault planes shown: 1 plane 1, 2 plane 2, 3 and 4 both, other none
    bool fault_ids = false;  // faults labelled with their ids
};

// What the plots of an optimisation run need.
struct OptimRun {
    int command = 100;           // 100 r0, 200 theta, 300 phi, 400 psi
    std::string_view name;       // run title (25 characters at most)
    int nstt = 0;                // tensors stored before the run
    int it1 = 1, it2 = 1;        // stored tensors optimised
    int islot1 = 1, islot2 = 1;  // grid slots
    int ipl1 = 1, ipl2 = 1;      // fault planes drawn
};

class SearchPlot {
  public:
    virtual ~SearchPlot() = default;

    // ---- the command menus
    // Entering the random search (each visit): the stereonet frame back to
    // its defaults, the styles of its two histograms noted and set for it.
    virtual void search_enter() {}
    // Leaving the random search with 99: the histogram style then in use
    // kept for later visits, the styles noted on entry given back.
    virtual void search_leave() {}
    // A settings menu: 10 plot layout, 11 stereonet projection, 12 histogram
    // set-up, 15 plot parameters, 55 fault and slip symbols.
    virtual void settings(int /*item*/) {}
    virtual void open(std::string_view /*name*/) {}  // opens the plot (appends, with a warning, when open)
    virtual void close() {}                          // closes the plot
    virtual void new_page() {}                       // the new-page question of an open plot

    // ---- the random search run, in this order: start; per batch axes
    // (drawing only), values (every tensor, in slot order, binned or not),
    // histograms (at every redraw step, drawing only) and batch_end; finish.
    // Start of a run: both histograms emptied; with draw, the page frames.
    virtual void search_start(const SearchStart& /*s*/) {}
    // S1, S2 and S3 of tensor slots it1..it2 (their azimuths and plunges are set).
    virtual void search_axes(int /*it1*/, int /*it2*/) {}
    // n values of r0 and of the global misfit (degrees) into the histograms.
    virtual void search_values(const float* /*r0*/, const float* /*ftm*/, int /*n*/) {}
    // The bins of the two histograms that search_values fills, for the
    // search's threads to look the values up where they compute them; false
    // when there are none (the values then go to search_values alone).
    virtual bool search_bins(HstBins& /*r0*/, HstBins& /*ftm*/) { return false; }
    // search_values with the bin of each value (HstBins::bin of the bins
    // that search_bins gave): the same effect.
    virtual void search_binned_values(const float* r0, const float* ftm, const std::uint8_t* /*r0_bins*/,
                                      const std::uint8_t* /*ftm_bins*/, int n) {
        search_values(r0, ftm, n);
    }
    // Draws the values of both histograms (r0, then misfit).
    virtual void search_histograms() {}
    // End of a batch: what was drawn goes to the page device.
    virtual void search_batch_end() {}
    // End of a run (after the last batch done).
    virtual void search_finish(bool /*draw*/) {}
    // A run ended by an exception (a second Ctrl-C, the end of the input):
    // what the page still owes of it is drawn (search_finish is not called).
    virtual void search_abandoned() {}

    // ---- the tensor optimisation
    // Entry (after the data checks): with a plot open, its text height and
    // line colour noted and the height set to 0.5 cm; box 1 to its defaults.
    virtual void optim_enter() {}
    // The command opened the plot: its text height and line colour noted,
    // the height set to 0.5 cm.
    virtual void optim_opened() {}
    // Leaving (with 99, or refused by the working space): with a plot open,
    // the noted text height and line colour given back.
    virtual void optim_leave() {}
    // Start of a run with drawing: the axes and the box of the misfit curve.
    virtual void optim_start(const OptimRun& /*r*/) {}
    // The page frame: captions, fault stereonet, axis stereonets, box.
    virtual void optim_page(const OptimRun& /*r*/) {}
    // The axes of stored tensor it, of its optimised copy itnew and of the
    // grid (slots r.islot1..r.islot2), and the misfit curve of the grid.
    virtual void optim_tensor(const OptimRun& /*r*/, int /*it*/, int /*itnew*/) {}
};

// The installed implementation, or one that does nothing.
SearchPlot& search_plot();
// Installs p (not owned; nullptr: none).
void set_search_plot(SearchPlot* p);

}  // namespace vok
