/*
 * Holds the one instance of each shared plot block, lets callers attach the current device, and
 * returns every block to its start-up state.
 */
#include "plot/blocks.hpp"

#include "plot/colours.hpp"

namespace vok {

Plt1blk plt1blk;
Plt2blk plt2blk;
Pltcharblk pltcharblk;
Pltbuff1 pltbuff1;
Windevsize windevsize;
View view;
Pltpage pltpage;
Plotnames plotnames;

void plot_set_device(Device* d) {
    view.device = d;
    view.pathpending = 0;
}

Device* plot_device() {
    return view.device;
}

void plot_reset() {
    plt1blk = Plt1blk{};
    plt2blk = Plt2blk{};
    pltcharblk = Pltcharblk{};
    pltbuff1 = Pltbuff1{};
    windevsize = Windevsize{};
    view = View{};
    pltpage = Pltpage{};  // a CairoDevice closes its files here
    plotnames = Plotnames{};
    // Plt2blk{} leaves the colour table zeroed, so its defaults must be loaded again after the
    // assignments.
    colour_table_defaults();
}

}  // namespace vok
