// The one instance of each block of the maps library, and their reset.
#include "maps/blocks.hpp"

#include "maps/locmap.hpp"
#include "maps/setup.hpp"
#include "math/coord.hpp"

namespace vok {

Projtype projtype;
Llpparam llpparam;
Llorig llorig;
Forimwpoly forimwpoly;
Oblcentre oblcentre;
Projfar projfar;
Ellipsoid ellipsoid;
int iellips = 0;
Llgrid llgrid;
Xygrid xygrid;
Contset contset;
Mapptset mapptset;
Mapfspar mapfspar;
Mapshpar mapshpar;
Mapset mapset;

void maps_reset() {
    projtype = Projtype{};
    llpparam = Llpparam{};
    llorig = Llorig{};
    forimwpoly = Forimwpoly{};
    oblcentre = Oblcentre{};
    projfar = Projfar{};
    ellipsoid = Ellipsoid{};
    iellips = 0;
    a2b = A2b{};  // the frame change the oblique centre sets
    llgrid = Llgrid{};
    xygrid = Xygrid{};
    contset = Contset{};
    mapptset = Mapptset{};
    mapfspar = Mapfspar{};
    mapshpar = Mapshpar{};
    mapset = Mapset{};
    int n = 0;
    sprojll2(n, 5);
    fsxsttmap(5);
}

}  // namespace vok
