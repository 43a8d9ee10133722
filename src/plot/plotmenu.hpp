// The plot section of the command menus: the items that reach the plot
// settings (10 page layout and unit conversions, 11 stereonet projection,
// 12 histograms, 15 plot attributes) and the plot file (20 close, 30 open),
// with the labels the command menus print.
#pragma once

#include <initializer_list>

#include "console/menu.hpp"

namespace vok {

// The label of a plot-section item ("modify unit conversions " for 10 ...);
// "" for a code that is not one.
const char* plot_item_label(int code);

// Adds the plot-section items with these codes, in this order, each filled
// with dots to width characters.
void plot_items(Menu& m, std::initializer_list<int> codes, int width = 29);

// Runs a settings item of the plot section: 10 the page layout (svokplot),
// 11 and 12 the caller's projection and histogram menus, 15 the plot
// attributes (splotparam2).  False, doing nothing, for any other answer and
// for 11 or 12 without a menu.
bool plot_settings_item(int ans, void (*projection)() = nullptr, void (*histograms)() = nullptr);

}  // namespace vok
