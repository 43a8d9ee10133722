// The application's page layout: the default user units of subplots 1 to 30
// on the A4 page, and the menu "MULTIPLE PLOTS LAYOUT" (main menu 10) that
// changes them and shows the page diagrams.
#pragma once

namespace vok {

// Mode 5: the default colour table and the default subplot table, silently
// (subplot 30 is left current).  Mode 4: the same through each setting's
// dialog, then the menu.  Other even modes: the menu until 99.  Other odd
// modes: nothing.
void svokplot(int mode);

// The default set-up of subplot n (1..30), as svokplot stores it.
struct SubplotDefault {
    bool box = false;                                  // true: window into box (sus2cm3); false: fixed scale (sus2cm1)
    float xcm0 = 0, ycm0 = 0;                          // origin (fixed scale) or lower-left corner (box), cm
    float xx = 0, yy = 0;                              // fixed scale: cm per user unit
    float xlcm = 0, ylcm = 0;                          // box lengths, cm
    float xumin = 0, xumax = 1, yumin = 0, yumax = 1;  // box: user window
};
SubplotDefault subplot_default(int n);

// Subplots 7..9 and 10..12 are the left and right columns of three boxes
// (row 1 at the bottom) that the display pages draw their panels in.  The
// row (1..3) of subplot isub, 0 for any other; left tells the column.
int panel_row(int isub, bool& left);
// Space kept, page cm, between the texts of two panels side by side.
inline constexpr float kPanelsApart = 0.3f;

}  // namespace vok
