// The life of the one plot: open, new page, close, and the re-initialisation
// of the plot settings that every opening runs.  iocom.lplotop tells whether
// the plot is open; only plinit and plend change it.
#pragma once

#include <string_view>

namespace vok {

// Opens the plot named name (the plot file name, e.g. "vok.ps"; the files
// are named from it).  An open plot gets a warning box and is appended to.
// Otherwise the page device is opened (settings questions, and in even modes
// the window name), the settings are re-initialised (splotparam2 mode 7 for
// modes 2 and 3, else mode 5) and the plot is open.  When the files cannot be
// created an error box says so and the plot stays closed.
void plinit(std::string_view name, int mode);
// Closes the open plot after the user's Return (every page is kept); a
// closed plot gets a warning box.
void plend();
// The new-page question before a further page: 0 erase (a new page), 1 close
// and open a new plot ("Next_plot"), 2 append.  With no plot open it opens one.
void newpage();
// The orderly exit's closer: closes an open plot without a question.
void plot_close_at_exit();

}  // namespace vok
