// The fault x tensor result table: for every fault-slip datum, stress tensor
// slot and plane, the quantities that the misfit evaluation (sttonfs2)
// resolves, and one per-datum misfit per pair.
//
// rfsxstt(datum, tensor, slot): the datum index varies fastest, so one slot
// of one tensor over all data is a contiguous run of floats
// (rfsxstt.ptr(1, tensor, slot)).  The slot members name the slots; they are
// constants for the run, set by sfsxstt at start-up (0 before).
//
//   slot  member        plane  quantity                                   unit
//   1, 6  kdrake(p)     p      angle between resolved shear and slip      degrees, 0..180
//   2, 7  ktau(p)       p      magnitude of the resolved shear stress     reduced units, 0..0.5
//   3, 8  ksign(p)      p      resolved normal stress                     reduced units, 0..1
//   4, 9  kprake(p)     p      rake of the resolved shear (predicted)     radians, (-pi, pi]
//   5, 10 kr0match(p)   p      r0 that puts the shear along the slip      0..1, or the flags
//                              kR0Above, kR0Below, kR0Against (below)
//   11    kftm          -      per-datum misfit                           degrees, 0..180
//
// Only sttonfs2 writes the table, and only the slots of its mode, the data
// 1..nfs, the planes it computes and the tensors of its range; every other
// entry keeps what an earlier call left (zeros at the start of the run), even
// from another data set.  stamp(tensor) records what the last evaluation of
// a tensor slot was made from, so that a reader can tell whether the entries
// of that tensor still describe the loaded data: see fsxstt_current
// (misfit/sttonfs.hpp).
//
// The table is 28 MB: it lives in static storage only and is never copied
// (the block is neither copyable nor assignable).
#pragma once

#include <cstdint>

#include "console/arr.hpp"
#include "faults/blocks.hpp"
#include "tensors/blocks.hpp"

namespace vok {

constexpr int kNSlotFsxStt = 11;

// The flags of the matching-r0 slots, outside [0, 1] so that no r0 is taken
// for one.
inline constexpr float kR0Above = 1.08f;     // the matching r0 would be above 1
inline constexpr float kR0Below = -0.08f;    // below 0, or no r0 matches
inline constexpr float kR0Against = -0.09f;  // the shear points against the slip

// What the last evaluation of one tensor slot was made from.
struct FsxsttStamp {
    int mode = 0;              // highest mode evaluated from these inputs; 0 never evaluated
    std::uint32_t fsgen = 0;   // generation of the fault data (Fsxsttblk::fsgen)
    int ifp = 0;               // plane choice used for the per-datum misfit
    int iftm = 0;              // data error type used for the per-datum misfit
    Arr1<float, 10> tensor{};  // stress frame (9 values, column by column) and r0
};

struct Fsxsttblk {
    Arr3<float, kMaxFs, kMaxStt, kNSlotFsxStt> rfsxstt{};  // (datum, tensor, slot)
    Arr1<int, 2> kdrake{};                                 // slot of the shear/slip angle, plane 1 and 2
    Arr1<int, 2> kr0match{};                               // slot of the matching r0
    int kftm = 0;                                          // slot of the per-datum misfit
    Arr1<int, 2> ktau{};                                   // slot of the shear stress
    Arr1<int, 2> ksign{};                                  // slot of the normal stress
    Arr1<int, 2> kprake{};                                 // slot of the predicted rake
    // Generation of the fault data: the misfit evaluation adds 1 each time it
    // finds the fault frames, rakes or rake ranges it reads changed since its
    // previous look.
    std::uint32_t fsgen = 0;
    Arr1<FsxsttStamp, kMaxStt> stamp{};

    Fsxsttblk() = default;
    // Every member to its start-up value, in place (the table is too large
    // for a temporary copy).
    void reset();
    Fsxsttblk(const Fsxsttblk&) = delete;
    Fsxsttblk& operator=(const Fsxsttblk&) = delete;
};
extern Fsxsttblk fsxsttblk;

// Start-up of the slot members: mode 4 or 5 prints the sub-menu head and
// "INITIALIZING FAULT x TENSOR array" and sets kdrake 1, 6; ktau 2, 7;
// ksign 3, 8; kprake 4, 9; kr0match 5, 10; kftm 11 (slot = 5 (p - 1) + k).
// Any other mode does nothing.  rfsxstt is not touched.
void sfsxstt(int mode);

}  // namespace vok
