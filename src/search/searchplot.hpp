// The plot side of the tensor search commands, behind one interface: the
// settings menus their items open, the plot window, and the live page of
// the random search (its r0 and misfit histograms, the fault stereonet and
// the clouds of S1, S2 and S3).  The searches call it; the drawing
// libraries implement it.  With no implementation installed every call does
// nothing and the searches run headless: no page, no histogram.
#pragma once

#include <string_view>

namespace vok {

// What the live page of a random search needs at its start.
struct SearchStart {
    int ntry = 0;            // tensors to be drawn: sets the y range of the histograms
    bool draw = false;       // the live page is drawn (iplotdraw 1); the histograms are filled anyway
    int plane_choice = 1;    // fault planes shown: 1 plane 1, 2 plane 2, 3 and 4 both, other none
    bool fault_ids = false;  // faults labelled with their ids
};

class SearchPlot {
  public:
    virtual ~SearchPlot() = default;

    // ---- the command menus
    // Entering a command (each visit): the stereonet frame back to its
    // defaults, the histograms' styles noted and set for the command.
    virtual void enter() {}
    // Leaving a command with 99: the styles noted on entry given back.
    virtual void leave() {}
    // A settings menu: 10 plot layout, 11 stereonet projection, 12 histogram
    // set-up, 15 plot parameters, 55 fault and slip symbols.
    virtual void settings(int /*item*/) {}
    virtual void open(std::string_view /*name*/) {}  // opens the plot (appends, with a warning, when open)
    virtual void close() {}                          // closes the plot
    virtual void new_page() {}                       // the new-page question of an open plot

    // ---- the random search run, in this order: start; per batch axes
    // (drawing only), values (every tensor, in slot order), histograms (at
    // every redraw step, drawing only) and batch_end; finish.
    // Start of a run: both histograms emptied; with draw, the page frames.
    virtual void search_start(const SearchStart& /*s*/) {}
    // S1, S2 and S3 of tensor slots it1..it2 (their azimuths and plunges are set).
    virtual void search_axes(int /*it1*/, int /*it2*/) {}
    // n values of r0 and of the global misfit (degrees) into the histograms.
    virtual void search_values(const float* /*r0*/, const float* /*ftm*/, int /*n*/) {}
    // Draws the values of both histograms (r0, then misfit).
    virtual void search_histograms() {}
    // End of a batch: what was drawn goes to the page device.
    virtual void search_batch_end() {}
    // End of a run (after the last batch done).
    virtual void search_finish(bool /*draw*/) {}
};

// The installed implementation, or one that does nothing.
SearchPlot& search_plot();
// Installs p (not owned; nullptr: none).
void set_search_plot(SearchPlot* p);

}  // namespace vok
