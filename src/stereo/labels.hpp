// The dialog of one frame label (its text and draw switch), shared by the
// stereonet frame and the triangle frame.  Internal to the library.
#pragma once

#include <functional>
#include <string>

#include "console/boxes.hpp"
#include "console/ftext.hpp"
#include "console/menu.hpp"

namespace vok {

struct LabelSet {
    RoutineId who;
    int count;                    // labels 1..count
    FText<15>* text;              // the stored texts, entry 0 = label 1
    bool* on;                     // the stored switches
    const char* const* position;  // position names, entry 0 = label 1
    const char* const* defaults;  // texts set by modes 4 and 5
    int ndefault_on;              // labels 1..ndefault_on are on after modes 4 and 5
    const char* init_line;        // line printed by modes 4 and 5
};

// Modes: 2, 3 fetch the stored label; 4, 5 its default (with the start-up
// line); other modes take the caller's text and switch (a switch outside 0..1
// is reported and set to 0).  Even modes show the menu.  An index outside
// 1..count is reported and replaced by count in the caller's variable; a
// silent (odd) mode then fetches that label and shows no menu, so no drawing
// is interrupted by a dialog.  On return the label index is stored with the
// first 15 characters of text and the switch ion = 1.
void label_dialog(const LabelSet& set, std::string& text, int& ion, int& index, int mode);

// The first part of a frame menu: its title and one item per label, a row
// of the table of labels (position in 11 columns, text in 15, switch T or F,
// the label's number as its code); choosing label k runs edit(k).  An answer
// that no item takes is ignored.
Menu frame_menu(const RoutineId& who, const char* const* position, const FText<15>* text, const bool* on, int count,
                const std::function<void(int)>& edit);

}  // namespace vok
