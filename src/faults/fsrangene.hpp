// Synthetic fault-slip data: random fault orientations and the generation
// command that replaces the fault-slip set by random data.
#pragma once

namespace vok {

// Random fault orientations for slots i1..i2 (1-based) of three arrays of
// nmax entries (pointers at entry 1), radians:
//   azi  strike, uniform in [0, 2 pi)
//   dip  dip in [0, pi/2], with cos dip uniform on [0, 1] (the plane normals
//        are uniform over the lower hemisphere)
//   rak  rake, uniform in (-pi, pi]
// Each slot takes three numbers of rand(0) in the order strike, dip, rake:
// slot i1 + k takes numbers 3k + 1, 3k + 2 and 3k + 3.  Slots outside i1..i2
// and outside 1..nmax are not touched (i1 > i2 draws nothing).  The
// generator is not reseeded.
void fsrand3(float* azi, float* dip, float* rak, int nmax, int i1, int i2);

// Main menu 120: replaces the fault-slip set by N random data of type 100
// (fault and slip), 300 (focal mechanism, plane 2 the auxiliary plane) or 400
// (plane alone), titled "Synthetic" from the file "None_Generated".
// mode 4, 5: sets the defaults (100 data of type 100) and returns; any other
// mode runs the menu until the answer 99.  The type table must be filled
// (fstype mode 5) before the start-up call.
void fsrangene(int mode);

}  // namespace vok
