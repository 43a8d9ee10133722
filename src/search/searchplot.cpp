/*
 * search_plot returns the installed plot side, or a static do-nothing SearchPlot when none is
 * installed.
 */
#include "search/searchplot.hpp"

namespace vok {

namespace {
SearchPlot g_headless;
SearchPlot* g_plot = nullptr;
}  // namespace

SearchPlot& search_plot() {
    return g_plot != nullptr ? *g_plot : g_headless;
}

void set_search_plot(SearchPlot* p) {
    g_plot = p;
}

}  // namespace vok
