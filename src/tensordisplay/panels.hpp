// The panels of the stress tensor display pages: stereonets of the stress
// axes, r0 against the tensor number and its histogram, histograms and rose
// diagrams of the axis azimuths and plunges, an axis against a coordinate,
// histograms of the coordinates, the tectonic regime and the triangle
// diagram.  Each draws into subplots of the application's page layout for the
// tensors of the display range, and writes its work values into real columns
// 16 and 17 and integer column 4 of those tensors.
#pragma once

#include "console/arr.hpp"

namespace vok {

// What every panel reads: the display range, the data columns resolved from
// the tensor type (0: the type has no such column) and the settings.
struct SttView {
    int i1 = 1, i2 = 1;     // first and last tensor displayed, 1..800
    Arr1<int, 3> jazs{};    // rstt columns of the azimuths of S1, S2, S3
    Arr1<int, 3> jpls{};    // rstt columns of their plunges
    Arr1<int, 3> jcc{};     // rstt columns of the coordinates x, y, z
    int ncc = 0;            // coordinates of the set, 0..3
    int jr0 = 0;            // rstt column of r0
    int jid = 0;            // istt column of the id
    int jisv = 0;           // istt column of the vertical axis index
    int iplotid = 1;        // 1: symbols carry the tensor ids
    int icoordplt = 0;      // coordinate of pages 221-223
    bool lautoax = true;    // tensor-number axis by the nice-step rule
    bool lhstlist = false;  // histogram reports on the console
    int n() const { return i2 - i1 + 1; }
};

// Where the texts of the page's panels end, page cm, so that a panel drawn
// beside another keeps its own texts clear of them: per row of the page's
// two columns (1 bottom .. 3 top), the right end of what the left column
// holds and the left end of what the right column holds.  Cleared at the
// start of every page; the panels fill it as they draw.
struct PanelRoom {
    static constexpr float kNone = 1.0e9f;
    Arr1<float, 3> left_col_right{{-kNone, -kNone, -kNone}};
    Arr1<float, 3> right_col_left{{kNone, kNone, kNone}};
};
PanelRoom& panel_room();

// Stereonets of S1, S2, S3 in subplots 6, 5, 4 (command 100, 101 or 102:
// 102 projects the stress frames, the others the stored angles).
void panel_stereonets(const SttView& v, int command);
// r0 against the tensor number in subplot 9.
void panel_r0_sequence(const SttView& v);
// Histogram of r0 in subplot 9.
void panel_r0_histogram(const SttView& v);
// Azimuth and plunge histograms or roses of S1, S2, S3 in subplots 7 to 12
// (commands 200, 201, 205, 206, 210, 215).
void panel_axis_histograms(const SttView& v, int command);
// Azimuth (subplot 15) and plunge (subplot 14) of axis iz (1..3) against the
// coordinate icoordplt, every axis brought to the lower hemisphere.
void panel_axis_coordinate(const SttView& v, int iz);
// Histograms of the coordinates in subplots 15, 14, 13; values beyond a
// histogram's range are left out and reported in one box.
void panel_coordinate_histograms(const SttView& v);
// The tectonic regime: the frame and the tensors at their regime index, in
// subplot isub.
void panel_regime(const SttView& v, int isub);
// The triangle diagram of the tensors in subplot isub.
void panel_triangle(const SttView& v, int isub);

}  // namespace vok
