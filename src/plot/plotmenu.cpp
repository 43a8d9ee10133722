/*
 * Maps the plot section's menu codes to their labels and to the routines that run them, so each
 * command menu that uses them shows and handles the same items.
 */
#include "plot/plotmenu.hpp"

#include "plot/layout.hpp"
#include "plot/plotparam.hpp"

namespace vok {

const char* plot_item_label(int code) {
    switch (code) {
        case 10:
            return "modify unit conversions ";
        case 11:
            return "modify projection ";
        case 12:
            return "modify histogram  ";
        case 15:
            return "modify plot params ";
        case 20:
            return "close file = end plot ";
        case 30:
            return "open plot file  ";
        default:
            // Any other code gets an empty label, so plot_items still adds it, with no text.
            return "";
    }
}

void plot_items(Menu& m, std::initializer_list<int> codes, int width) {
    for (int c : codes) m.item(c, plot_item_label(c), "", width);
}

bool plot_settings_item(int ans, void (*projection)(), void (*histograms)()) {
    switch (ans) {
        case 10:
            svokplot(0);
            return true;
        case 11:
            // Without a projection routine, 11 counts as not handled and the caller may use the
            // answer itself; 12 works the same way.
            if (!projection) return false;
            projection();
            return true;
        case 12:
            if (!histograms) return false;
            histograms();
            return true;
        case 15:
            splotparam2(0);
            return true;
        default:
            return false;
    }
}

}  // namespace vok
