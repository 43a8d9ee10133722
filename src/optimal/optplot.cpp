/*
 * Supplies the default OptimalPlot, which hands each call to the plot core and stereonet routines,
 * and lets another implementation replace it. OptimalWindow works through whichever one is
 * installed to open, page or close the plot after each menu item. It notes the text height on
 * entry only when a plot is already open, or in after_item when it opens the plot itself. leave
 * gives that height back only while a plot is open.
 */
#include "optimal/optplot.hpp"

#include "console/boxes.hpp"
#include "plot/attributes.hpp"
#include "plot/lifecycle.hpp"
#include "stereo/frame.hpp"
#include "stereo/symbols.hpp"

namespace vok {

namespace {
constexpr float kTextSize = 0.5f;   // cm, text height of the result pages
constexpr int kComputeFirst = 100;  // answers that count as computing answers
constexpr int kComputeLast = 110;

// The plot core and the stereonets.
class DefaultPlot : public OptimalPlot {
  public:
    void settings(int item) override { stereo_settings_item(item); }
    void open(std::string_view name) override { plinit(name, 2); }
    void close() override { plend(); }
    void new_page() override { newpage(); }
    void frame_reset() override { srepstereo0(5); }
    void page(const OptimalPage& p) override { optimal_page(p); }
};

DefaultPlot g_default;
OptimalPlot* g_plot = nullptr;

// Notes the current text height in h0 and sets it to 0.5 cm.
void note_text_size(float& h0) {
    stextsize(h0, 3);
    float h = kTextSize;
    stextsize(h, 1);
}
}  // namespace

// Falls back to the static default whenever nothing is installed, so callers always get an object
// to call.
OptimalPlot& optimal_plot() {
    return g_plot != nullptr ? *g_plot : g_default;
}

void set_optimal_plot(OptimalPlot* p) {
    g_plot = p;
}

void OptimalWindow::enter() {
    if (iocom.lplotop) note_text_size(txtsize0);
}

void OptimalWindow::after_item(int choice, bool draw, std::string_view plotfile) {
    OptimalPlot& plot = optimal_plot();
    // Worked case: answer 105 with draw true counts as computing; answer 105 with draw false
    // matches no branch below, so nothing happens.
    const bool computing = choice >= kComputeFirst && choice <= kComputeLast && draw;
    // Answer 20 closes the plot whether or not one is open.
    if (choice == 20) {
        plot.close();
    } else if (iocom.lplotop && computing) {
        plot.new_page();
    } else if (iocom.lplotop && choice == 30) {
        plot.open(plotfile);
    } else if (!iocom.lplotop && (choice == 30 || computing)) {
        plot.open(plotfile);
        note_text_size(txtsize0);
    }
}

void OptimalWindow::leave() const {
    if (!iocom.lplotop) return;
    float h = txtsize0;
    stextsize(h, 1);
}

}  // namespace vok
