// The panel stages of the fault display command.  Every menu pass runs all of
// them in order; each looks at the page number and the data set and draws its
// panel or does nothing.
#pragma once

#include "console/arr.hpp"
#include "console/boxes.hpp"

namespace vok {

inline constexpr RoutineId kFsdisplay{"fsdisplay  ", " 9.1", "20-03-2007"};

// What one pass of the command knows: the page chosen and the data columns
// of the set, rebuilt at each run of the command.
struct FsdPass {
    int choice = 0;             // the number the user typed
    int jidfs = 1;              // integer column of the ids
    Arr1<int, 2> jazi{{1, 1}};  // real column of the strike of plane p
    Arr1<int, 2> jdip{{1, 1}};  // real column of the dip of plane p
    Arr1<int, 2> jrak{{1, 1}};  // real column of the rake of plane p (data with slip)
    Arr2<int, 3, 2> isubplt{};  // subplot of the stereonet of kind k, plane column p
    // Right end, page cm, of the texts that the left column of the page holds
    // in each row (1 bottom .. 3 top), so that the panel beside it keeps its
    // own texts clear of them; rebuilt for every page.
    static constexpr float kNothingLeft = -1.0e9f;
    Arr1<float, 3> row_right{{kNothingLeft, kNothingLeft, kNothingLeft}};
};

// Pages with the run and data caption block; the plane caption.
void caption_stage(const FsdPass& pass);
// Stereonets of pages 100..152 and 300..315; page 316 starts the beach balls.
void stereo_stage(FsdPass& pass);
// Strike, dip, weighted dip and rake histograms and rose diagrams, and the
// coordinate histograms of page 230.
void histogram_stages(FsdPass& pass);
// (Azimuth, rake) pages 200, 210 and coordinate pages 220, 320.
void azrake_stages(FsdPass& pass);
// Page 800: the active plane of every datum, with its frame for data with slip.
void listing_stage(const FsdPass& pass);
// Page 801: the histogram report with its menu.
void histogram_listing_stage(const FsdPass& pass);

}  // namespace vok
