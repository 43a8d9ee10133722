// Great circles of planes on the stereonet: the lower half of the plane's
// trace on the sphere, from one end of its horizontal line through its line
// of steepest descent to the other end.  This header holds the point count
// setting and the geometry; the drawers sample the half circle along the
// running point and draw the points these routines compute.
#pragma once

namespace vok {

// Points per great circle.  Modes: 2, 3 fetch; 4, 5 set 40 with the start-up
// line; others take the caller's ngc unchecked.  Even modes show the menu
// (1..1000).  Every mode stores ngc.
void sdspgc(int& ngc, int mode);

// cs(i), sn(i) = cos and sin of t1 + (i - 1)(t2 - t1)/(np - 1), i = 1..np
// (np = 1: t1 alone).  Arrays are pointers to entry 1.
void gc_parameter_table(float* cs, float* sn, int np, float t1, float t2);

// Net coordinates (x, y) of the np points cos t s + sin t d of the plane of
// strike azimuth azi and dip (radians, right-hand rule: the plane dips towards
// azi + pi/2), s = (cos azi, sin azi, 0) the strike and d the downward dip
// direction; z is work space of np values.  Projected with the current type.
void gc_plane_net(float* x, float* y, float* z, const float* cs, const float* sn, int np, float azi, float dip);

// Net coordinates and hemisphere flags of the np points cos t a + sin t b of
// the plane normal to column 3 of frame m (9 floats, column by column): a is
// the plane's horizontal line and b its steepest line pointing down.  z is
// work space.  Returns false when column 3 points upwards (m(3,3) < -0.00001);
// the lower half circle is computed all the same.
bool gc_frame_net(float* x, float* y, float* z, int* ihemi, const float* cs, const float* sn, int np, const float* m);

// Draws the lower half great circles of n planes (strike azi, dip, radians)
// with npgc points each, in the current line settings.
void dspgcfadn(const float* azi, const float* dip, int n);
// The same, plane i in line colour icol[i] (an index the colour setting
// corrects is written back); the line colour in force is restored.
void dspgcfadcn(const float* azi, const float* dip, int* icol, int n);
// The same, plane i in subplot isub[i]; the last plane's subplot stays current.
void dspgcfadsn(const float* azi, const float* dip, const int* isub, int n);
// The planes normal to column 3 of n frames (mg1: 9 floats per frame); itype
// must be 3 (otherwise a warning and nothing drawn).  Frames whose column 3
// points upwards are drawn all the same and reported in one box.
void dspmg2gc(const float* mg1, int n, int itype);

}  // namespace vok
