// Ascending index sort.
#pragma once

namespace vok {

// idx (n, 1-based indices) := the permutation of 1..n that lists x (n values,
// unchanged) in ascending order.  A quicksort that splits each segment at
// the mean of its values (at its smallest values where the mean rounds onto
// its largest or is not finite); the order among equal values follows from
// that method (5, 5, 1 gives 3, 2, 1).  Infinities sort as the largest and
// smallest values.  Values that are not numbers go last, in index order,
// with one warning box per call.  n <= 0 leaves idx untouched.
// No allocation; the depth of pending segments is at most log2(n) + 1.
void ranind(int n, const float* x, int* idx);

}  // namespace vok
