// The frame of a map and the drawing cut at it; the longitude window that
// the frame and the clipped line files share.
#pragma once

#include <vector>

namespace vok {

// A longitude window of bounds longmin..longmax (degrees): longitudes are
// reduced into [origin, origin + 360) and compared with [rmin, rmax].  The
// seam lies outside the window, 3 degrees west of longmin at most, or half
// way through a gap narrower than 6 degrees.  consistent is false for bounds
// with longmax - longmin 0 or a negative multiple of 360 (range 0).
struct LonWindow {
    float origin = 0, rmin = 0, rmax = 0;
    bool consistent = true;
};
LonWindow lon_window(float longmin, float longmax);
// lon (degrees) reduced into [origin, origin + 360).
float reduce_lon(float lon, float origin);

// The frame of a map in user units of the map subplot: the image of the
// longitude-latitude window of the grid on a projected map, the rectangle of
// the x-y grid on a plain one.  The symbols of the location map are cut at
// it: a datum outside it gets no symbol, and a symbol of a datum inside
// draws only its parts inside.  A point lies inside when it is the image of
// a point of the window (found through the inverse projection), or lies in
// the rectangle, edges included.
class MapFrame {
  public:
    // The frame of the current grid of a projected (projected true) or
    // plain map.
    static MapFrame of_grid(bool projected);
    // A frame that holds every point with an image: symbols drawn whole.
    static MapFrame whole();

    // A datum's position inside, its edges included (with a slack of the
    // order of the float precision of the positions).
    bool inside(float x, float y) const;
    // A polyline of n points: each run of it inside the frame as one
    // polyline, a side that crosses the frame cut where it crosses.  A
    // polyline wholly inside is drawn as it stands.
    void line(const float* x, const float* y, int n) const;
    // A polygon of n vertices: its vertices inside and the points where its
    // sides cross the frame, as one polygon (none when nothing of it is
    // inside).  A polygon wholly inside is drawn as it stands.
    void polygon(const float* x, const float* y, int n) const;
    // The current plot symbol at those of points 1..n that lie inside, in
    // their order, with one symbol call.
    void markers(const float* x, const float* y, int n) const;

  private:
    enum class Kind { whole, rect, window };
    Kind kind_ = Kind::whole;
    float xmin_ = 0, xmax_ = 0, ymin_ = 0, ymax_ = 0;  // rect: user units
    LonWindow lon_;                                    // window: degrees
    float latmin_ = 0, latmax_ = 0;
    float step_ = 0;  // user units between the samples of a side

    // Inside, with the slack of a datum's test or at the edges themselves.
    bool within(float x, float y, bool slack) const;
    // The frame as a box of its own coordinates: x and y of the rectangle,
    // reduced longitude and latitude (degrees) of the window.
    void box(float& u0, float& u1, float& v0, float& v1) const;
    // The place of a point of the frame's edge along it, from the south-west
    // corner through south-east, north-east and north-west (box units).
    float along(float x, float y) const;
    // Appends the corners (user units) passed from place from to place to
    // along the edge, on the shorter way.
    void corners(float from, float to, std::vector<float>& px, std::vector<float>& py) const;

    // The runs of the side a -> b inside the frame, walked in samples: calls
    // cross(x, y, entering) at each crossing; a_in is the state of a, the
    // result that of b.
    template <class Cross>
    bool walk(float ax, float ay, bool a_in, float bx, float by, Cross cross) const;
};

}  // namespace vok
