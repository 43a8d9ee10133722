// Settings blocks of the stereonets, the triangle and the Mohr diagram.
#include "stereo/blocks.hpp"

#include "math/angles.hpp"
#include "stereo/mohr.hpp"
#include "stereo/sphere.hpp"
#include "stereo/symbols.hpp"
#include "stereo/triangle.hpp"
#include "stereo/triframe.hpp"

namespace vok {

Sprojtype sprojtype;
Schmidtparams schmidtparams;
Wulfparams wulfparams;
Stefram2 stefram2;
Dspgcbk dspgcbk;
Dspaxbk dspaxbk;
Mohfram mohfram;
Frohprojblk frohprojblk;

// Zeroing every block before the default calls means no setting from an earlier run survives a
// reset; the calls then overwrite only the fields they set.
void stereo_reset() {
    sprojtype = Sprojtype{};
    schmidtparams = Schmidtparams{};
    wulfparams = Wulfparams{};
    stefram2 = Stefram2{};
    dspgcbk = Dspgcbk{};
    dspaxbk = Dspaxbk{};
    mohfram = Mohfram{};
    frohprojblk = Frohprojblk{};

    // What the start-up calls set, without their boxes.
    sfs_defaults();
    sstt_defaults();
    mohr_defaults();
    sprojtype.iprojstereo = 4;
    // Schmidt net capped at 180 degrees from the centre; with scale 1.4142135 a horizontal line,
    // at colatitude 90 degrees, maps to r = 1.4142135 × sin(45°) = 1.
    schmidtparams.angmaxschmidt = rad(180.0f);
    schmidtparams.scaleschmidt = 1.4142135f;

    Frohprojblk& b = frohprojblk;
    b.iprojfroh = 1;
    froh_set_centre(45.0f, 35.264389f);
    b.angcenfroh = rad(90.0f);
    b.angviewfroh = rad(40.0f);
    SphereConst c;
    sphere_view(c, b.angviewfroh);
    b.sinviewfroh = c.sv;
    b.cosviewfroh = c.cv;
    // The origin copies the centre as it stands after froh_set_centre, so that call must come
    // first.
    b.lonorigfroh = b.loncenfroh;
    b.latorigfroh = b.latcenfroh;
    float xo = 0, yo = 0;
    froh_project_origin(45.0f, 35.264389f, xo, yo);
    b.xofffroh = xo;
    b.yofffroh = yo;
    froh_frame_defaults(true);
}

}  // namespace vok
