// The pages of the analysis command, and the page control they share.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "analysis/visit.hpp"
#include "console/boxes.hpp"
#include "console/fmt.hpp"
#include "console/menu.hpp"

namespace vok {

inline constexpr RoutineId kFsxsttanaly{"fsxsttanaly", "26.3", "26-05-2009"};
inline constexpr RoutineId kFsnx1stanal{"fsnx1stanal", " 1.3", "26-05-2009"};
inline constexpr RoutineId kStt1onfs1{"stt1onfs1  ", " 2.5", "14-05-2009"};

// ---- page control ----------------------------------------------------------
// Before a loop that would draw npages pages (one per tensor or pair, with no
// superposition): above 20 pages, asks whether to draw them all (default no).
bool pages_confirmed(int npages);
// The question between two pages of a loop, while a plot is open: 0 clear
// the window, 1 close it and open a new one, 2 draw over the page, 99 stop
// the loop (false).  With no plot open: true, nothing asked.
bool next_page();

// The warning box of data of a type the analysis cannot use: the type name
// (at index of names) and id, and what the analysis needs.
template <class Names, class Ids>
void type_refused(const RoutineId& who, const Names& names, const Ids& ids, int index, std::string_view need) {
    warning_box(who, {Ln().j("Data name =").a(names.valid(index) ? names(index).str() : std::string(25, ' ')).s,
                      Ln().j("Data ID   =").i(ids.valid(index) ? ids(index) : 0, 4).s, "INCORRECT DATA TYPE", need,
                      "===> EXITING WITHOUT ACTION"});
}

// ---- captions ------------------------------------------------------------------
// What the top of a page carries (subplot 16, page centimetres): the run
// information with the command, centred at (10.5, 28); the fault set at
// (2, 28), left-aligned, with "Data nb ifs" when ifs > 0; the tensor set at
// (19, 28), right-aligned, with "Data nb it" when it > 0.
struct PageCaptions {
    int icommand = 0;
    bool run = true, fault = true, tensor = true;
    int ifs = 0, it = 0;
};
// Draws them; the text alignment in force is restored.
void page_captions(const PageCaptions& c);

// Axes az(0..n-1), pl (radians) on the net of the current subplot with the
// current symbol pair: labelled with ids (upward axes at their antipodes with
// the alternate symbol) or unlabelled (with the filled standard symbol).
void axis_marks(const float* az, const float* pl, const int* ids, int n, bool labelled);

// A net of the fault-slip data, plane `plane`, drawn by the stereonet
// library's fault-set nets: kind 1 great circles and slips, 2 poles, 3
// slips; framed with the kind's title, the fault title and file and "N = "
// the number of data drawn.  Data: every datum, or datum `only`.  With icol
// the great circles take the data's colours; with sel every datum goes to
// the subplot sel(i) and each subplot of `frames` gets a frame (isub is
// then not used), labelled "N = " counts[k], the number of data it shows.
// Marks with the symbol pair (sym1 lower, sym2 upper hemisphere), labelled
// with the ids when labelled.
struct FaultNet {
    int isub = 3;
    int kind = 1;
    int plane = 1;
    int sym1 = 1, sym2 = 5;
    bool labelled = true;
    int only = 0;
    const Arr1<int, 800>* icol = nullptr;
    const Arr1<int, 800>* sel = nullptr;
    std::array<int, 2> frames{};
    std::array<int, 2> counts{};
    float label_height = 0.0f;  // text height of the frames' labels (0: the current one)
};
void fault_net(const FaultNet& n, const Fsxsttvisit& v);

// Two nets side by side, in subplots left and right: the text height under
// which the labels of the left net end at least kNetsApart cm (two or three
// characters, so that the two labels of a row never read as one) before those
// of the right one begin, measured with the device's text widths.  The
// current height when they keep apart; else lowered in steps of 5 % to 0.6
// of it at most.  labels(isub) sets the labels of the net in subplot isub.
// The current text height is left as it was.
inline constexpr float kNetsApart = 0.6f;
float nets_apart_height(int left, int right, const std::function<void(int)>& labels);

// draw() draws a fault net of nfault data in subplot 3 beside the axis net
// of tensor it in subplot 6, under the text height that keeps their labels
// kNetsApart apart (nets_apart_height); the height is put back after.
void fault_net_beside_axes(int nfault, int it, const std::function<void()>& draw);

// Stereonet frame label index (1..6) := text (15 characters kept), on.
void stereo_label(int index, const std::string& text);

// The labels of tensor it's axis net, set without drawing.
void tensor_axes_labels(int it);
// The net of one tensor's axes in subplot isub: the frame labelled
// "S1,S2,S3", the tensor file, "ID = " and "r0 = ", and S1, S2, S3 each with
// its symbol pair, labelled with the tensor's id when labelled.
void tensor_axes_net(int isub, int it, bool labelled);

// ---- axes and boxes ------------------------------------------------------------
// Axis numbers of the application's catalogue used by the pages.
constexpr int kAxisLabel = 30;  // characters an axis label keeps
constexpr int kAxScratch = 1, kAxFault = 3, kAxTensor = 4, kAxR0 = 5, kAxS0 = 6, kAxError = 7, kAxRake = 12;

// The number axes of the pages: axis 3 (faults, 0 .. nfs + 1, labelled by
// the planes per datum) and axis 4 (tensors, itens1 - 1 .. itens2 + 1), each
// rounded to nice steps when its automatic scaling is on.
void number_axes(const Fsxsttvisit& v);

// Scratch axis 1 from the settings of catalogue axis templ: user and
// annotation range lo .. hi and the label; an increment, digits or
// sub-ticks given (not negative) replace the template's.
void scratch_axis(int templ, float lo, float hi, const std::string& label, float waud = -1.0f, int nawdig = -1,
                  int nasub = -1);

// Histogram nb of values[0..n-1] in subplot isub: filled and completed, its
// extent made the subplot's user window (independent scales, box kept; y
// up to at least 1 count, so that an empty histogram has a window), its
// frame and counts drawn.
void histogram_panel(int isub, int nb, const float* values, int n);

// The current subplot's user window becomes the reduced Mohr diagram,
// sigma_n 0..1 by tau 0..0.5 with equal scales, in its centimetre box.
void mohr_window();

// Box 1 with x axis ix and y axis iy, in the current subplot: its user
// window becomes the two axes' user ranges in its centimetre box, each axis
// on its own scale, and the box is drawn with its y sides as `sides` says.
// A panel with another figure close beside it leaves the gap between them
// to the figure on the other side of the gap.
enum class BoxSides {
    both,         // numbered on both sides, the title on the left
    left,         // numbered on the left, the right side a plain line
    right,        // the left side a plain line, numbers and title on the right
    title_right,  // numbered on both sides, the title on the right
};
void framed_box(int ix, int iy, BoxSides sides = BoxSides::both);

// ---- all tensors (200, 201, 205, 210) ----------------------------------------
void alltensor_pages(Fsxsttvisit& v);
// The console table of the tensors of the range.
void alltensor_table(const Fsxsttvisit& v);

// ---- one tensor against all faults (300 .. 370) ------------------------------
void fsnx1stanalyse1(const Fsxsttvisit& v);
// The console summary of tensor it; the index is written in width characters.
void tensor_summary(const Fsxsttvisit& v, int it, int width);
// Class colours of data 1..nfs under tensor it into icol(1..nfs); the data
// outside every class take the colour of class 0 and are reported in one
// error box per tensor, with their count.
void class_colours(Arr1<int, 800>& icol, int it);

// ---- one tensor on one fault (400, 401) --------------------------------------
void r0_dependence_pages(const Fsxsttvisit& v);
// The legend of the traction decomposition.
void decomposition_legend();
// One fault (datum ifs, its active plane) and one tensor (slot it): the
// coefficients of the traction, their table, the r0 samples and the page of
// kind 1 (stresses against r0) or 2 (shear path and Mohr diagram).
void stt1onfs1(int ifs, int it, int kind, float mu);

}  // namespace vok
