// Fixed-size arrays indexed from a lower bound (1 unless given), column-major:
// the first index varies fastest, so a column of an Arr2 is contiguous.
//
// operator() checks its indices with assert (debug builds); at() checks them
// always and throws std::out_of_range: use it, or valid(), for indices that
// come from input or from a table.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <stdexcept>

namespace vok {

// An index or extent as an unsigned offset (callers check it is >= 0 first).
constexpr std::size_t arr_sz(int n) {
    return static_cast<std::size_t>(n);
}

template <class T, int N, int Lo = 1>
struct Arr1 {
    static_assert(N > 0);
    std::array<T, arr_sz(N)> v{};

    static constexpr int lo() { return Lo; }
    static constexpr int hi() { return Lo + N - 1; }
    static constexpr int size() { return N; }
    static constexpr bool valid(int i) { return i >= Lo && i < Lo + N; }

    T& operator()(int i) {
        assert(valid(i));
        return v[arr_sz(i - Lo)];
    }
    const T& operator()(int i) const {
        assert(valid(i));
        return v[arr_sz(i - Lo)];
    }
    T& at(int i) {
        if (!valid(i)) throw std::out_of_range("Arr1 index");
        return v[arr_sz(i - Lo)];
    }
    const T& at(int i) const {
        if (!valid(i)) throw std::out_of_range("Arr1 index");
        return v[arr_sz(i - Lo)];
    }
    // Address of element i, for routines that take a run of values.
    T* ptr(int i = Lo) { return v.data() + (i - Lo); }
    const T* ptr(int i = Lo) const { return v.data() + (i - Lo); }
    void fill(const T& x) { v.fill(x); }
};

template <class T, int N1, int N2>
struct Arr2 {
    static_assert(N1 > 0 && N2 > 0);
    std::array<T, arr_sz(N1) * arr_sz(N2)> v{};

    static constexpr int dim1() { return N1; }
    static constexpr int dim2() { return N2; }
    static constexpr bool valid(int i, int j) { return i >= 1 && i <= N1 && j >= 1 && j <= N2; }
    static constexpr std::size_t off(int i, int j) { return arr_sz(i - 1) + arr_sz(j - 1) * arr_sz(N1); }

    T& operator()(int i, int j) {
        assert(valid(i, j));
        return v[off(i, j)];
    }
    const T& operator()(int i, int j) const {
        assert(valid(i, j));
        return v[off(i, j)];
    }
    T& at(int i, int j) {
        if (!valid(i, j)) throw std::out_of_range("Arr2 index");
        return v[off(i, j)];
    }
    const T& at(int i, int j) const {
        if (!valid(i, j)) throw std::out_of_range("Arr2 index");
        return v[off(i, j)];
    }
    // Address of element (i, j); col(j) is the start of column j.
    T* ptr(int i = 1, int j = 1) { return v.data() + off(i, j); }
    const T* ptr(int i = 1, int j = 1) const { return v.data() + off(i, j); }
    T* col(int j) { return ptr(1, j); }
    const T* col(int j) const { return ptr(1, j); }
    void fill(const T& x) { v.fill(x); }
};

template <class T, int N1, int N2, int N3>
struct Arr3 {
    static_assert(N1 > 0 && N2 > 0 && N3 > 0);
    std::array<T, arr_sz(N1) * arr_sz(N2) * arr_sz(N3)> v{};

    static constexpr int dim1() { return N1; }
    static constexpr int dim2() { return N2; }
    static constexpr int dim3() { return N3; }
    static constexpr bool valid(int i, int j, int k) {
        return i >= 1 && i <= N1 && j >= 1 && j <= N2 && k >= 1 && k <= N3;
    }
    static constexpr std::size_t off(int i, int j, int k) {
        return arr_sz(i - 1) + arr_sz(j - 1) * arr_sz(N1) + arr_sz(k - 1) * arr_sz(N1) * arr_sz(N2);
    }

    T& operator()(int i, int j, int k) {
        assert(valid(i, j, k));
        return v[off(i, j, k)];
    }
    const T& operator()(int i, int j, int k) const {
        assert(valid(i, j, k));
        return v[off(i, j, k)];
    }
    T& at(int i, int j, int k) {
        if (!valid(i, j, k)) throw std::out_of_range("Arr3 index");
        return v[off(i, j, k)];
    }
    const T& at(int i, int j, int k) const {
        if (!valid(i, j, k)) throw std::out_of_range("Arr3 index");
        return v[off(i, j, k)];
    }
    T* ptr(int i = 1, int j = 1, int k = 1) { return v.data() + off(i, j, k); }
    const T* ptr(int i = 1, int j = 1, int k = 1) const { return v.data() + off(i, j, k); }
    void fill(const T& x) { v.fill(x); }
};

template <class T, int N1, int N2, int N3, int N4>
struct Arr4 {
    static_assert(N1 > 0 && N2 > 0 && N3 > 0 && N4 > 0);
    std::array<T, arr_sz(N1) * arr_sz(N2) * arr_sz(N3) * arr_sz(N4)> v{};

    static constexpr int dim1() { return N1; }
    static constexpr int dim2() { return N2; }
    static constexpr int dim3() { return N3; }
    static constexpr int dim4() { return N4; }
    static constexpr bool valid(int i, int j, int k, int l) {
        return i >= 1 && i <= N1 && j >= 1 && j <= N2 && k >= 1 && k <= N3 && l >= 1 && l <= N4;
    }
    static constexpr std::size_t off(int i, int j, int k, int l) {
        return arr_sz(i - 1) + arr_sz(j - 1) * arr_sz(N1) + arr_sz(k - 1) * arr_sz(N1) * arr_sz(N2) +
               arr_sz(l - 1) * arr_sz(N1) * arr_sz(N2) * arr_sz(N3);
    }

    T& operator()(int i, int j, int k, int l) {
        assert(valid(i, j, k, l));
        return v[off(i, j, k, l)];
    }
    const T& operator()(int i, int j, int k, int l) const {
        assert(valid(i, j, k, l));
        return v[off(i, j, k, l)];
    }
    T& at(int i, int j, int k, int l) {
        if (!valid(i, j, k, l)) throw std::out_of_range("Arr4 index");
        return v[off(i, j, k, l)];
    }
    const T& at(int i, int j, int k, int l) const {
        if (!valid(i, j, k, l)) throw std::out_of_range("Arr4 index");
        return v[off(i, j, k, l)];
    }
    // Address of element (i, j, k, l): ptr(1, 1, k, l) starts the 3 x 3 frame k of set l.
    T* ptr(int i = 1, int j = 1, int k = 1, int l = 1) { return v.data() + off(i, j, k, l); }
    const T* ptr(int i = 1, int j = 1, int k = 1, int l = 1) const { return v.data() + off(i, j, k, l); }
    void fill(const T& x) { v.fill(x); }
};

// 1-based views of a caller's arrays (a run of n values, a column-major
// array of n1 lines and n2 columns), for routines that are handed pointers:
// operator() asserts its indices as the arrays above do.
template <class T>
struct View1 {
    T* p;
    int n;
    T& operator()(int i) const {
        assert(i >= 1 && i <= n);
        return p[i - 1];
    }
};
template <class T>
struct View2 {
    T* p;
    int n1;
    int n2;
    T& operator()(int i, int j) const {
        assert(i >= 1 && i <= n1 && j >= 1 && j <= n2);
        return p[arr_sz(i - 1) + arr_sz(j - 1) * arr_sz(n1)];
    }
};

// A 3 x 3 matrix: columns are unit vectors in North, East, Down components.
using Mat3 = Arr2<float, 3, 3>;

}  // namespace vok
