// Drawing helpers of the map overlays: projected polylines broken where a
// point has no image, the plot symbols of the map and the page captions.
//
// The symbol settings (type and size) are those of the plot attributes
// block; a symbol is drawn in page centimetres, centred on its point.
#pragma once

#include <string_view>

namespace vok {

// Draws the projected points 1..n as polylines, broken at every point
// without an image (has_image false).
void draw_projected(const float* x, const float* y, int n);

// Symbol settings of the plot: mode 3 returns the current value, mode 1
// sets the caller's value.
void map_symbol_type(int& type, int mode);
void map_symbol_size(float& size_cm, int mode);
// The current symbol at points 1..n (user units): |type| 1 circle,
// 2 square, 3 triangle, 4 diamond, 5 inverted triangle, 6 cross, any other
// a circle; a negative type is filled with the fill colour; the size is the
// diameter in cm.  Points without an image are skipped.  n < 1 draws nothing.
void map_symbols(const float* x, const float* y, int n);

// Page captions at (x, y) cm with the current alignment, in lines of half
// the current text height 1.5 line heights apart: the run lines (program,
// routine, date and time) and the four data lines of a data set.
void map_run_captions(float x, float y);
void map_data_captions(std::string_view dataname, std::string_view typname, std::string_view file,
                       std::string_view title, int n, float x, float y);

}  // namespace vok
