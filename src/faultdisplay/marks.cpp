// Marks of projected directions (see marks.hpp).
#include "faultdisplay/marks.hpp"

#include "axes/figures.hpp"
#include "plot/draw.hpp"
#include "plot/symbols.hpp"
#include "stereo/marks.hpp"

namespace vok {

// Draws each projected point with the stereonet's axis symbol pair, using the alternate symbol for
// hemisphere flag 2. Symbol codes 100 and 101 draw a radial line or arrow instead. The symbol type
// in force is saved first and restored at the end.
void draw_marks(const float* x, const float* y, const int* hemi, const int* label, int n) {
    int isym = 0, ialt = 0;
    sdspaxsymb(isym, ialt, 3);
    int saved = 0;
    ssymboltype(saved, 3);
    for (int i = 0; i < n; ++i) {
        const int s = hemi[i] == 2 ? ialt : isym;
        if (s == 100 || s == 101) {
            float xe[2] = {x[i], 0}, ye[2] = {y[i], 0};
            radial_end(x[i], y[i], hemi[i] == 2 ? -0.2f : 0.2f, xe[1], ye[1]);
            if (s == 100)
                usline(xe, ye, 2);
            else
                usarrow1(&xe[0], &ye[0], &xe[1], &ye[1], 1);
            // Radial marks skip the symbol type change and take no label.
            continue;
        }
        int type = s;
        ssymboltype(type, 1);
        if (label)
            ussymnb(&x[i], &y[i], &label[i], 1);
        else
            ussymbol(&x[i], &y[i], 1);
    }
    ssymboltype(saved, 1);
}

}  // namespace vok
