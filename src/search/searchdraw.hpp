// The drawing side of the tensor search commands: the live page of the
// random search and the pages of the optimisation, drawn through the plot
// core, the axis catalogue, the stereonets and the histograms.  The main
// program installs it at start-up; without it the searches run headless.
#pragma once

#include "search/searchplot.hpp"

namespace vok {

// Tries of a random search above which its live clouds of axes and its
// histogram redraws go into the page's raster layer (one image at the
// page's resolution) instead of one vector shape per symbol.
inline constexpr int kRasterTries = 50000;

// The drawing implementation (one for the program).
SearchPlot& drawing_search_plot();
// Installs it as the search's plot side.
void install_search_drawing();

}  // namespace vok
