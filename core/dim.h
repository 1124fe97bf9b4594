// Fixed-size arrays indexed from Lo to Hi inclusive (1-based by default), and the
// array helpers that all three programs use on them.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace core {

// The element for index i lives in v[i - Lo]. For example, DimRange<int, 0, 2> has three slots,
// and [2] reads v[2]. The bounds are checked only by assert, so nothing checks them when NDEBUG is
// defined.
template <class T, int Lo, int Hi>
struct DimRange {
    static_assert(Hi >= Lo);
    static constexpr int kLo = Lo;
    static constexpr int kHi = Hi;
    static constexpr int kSize = Hi - Lo + 1;

    // Value-initialised, so arithmetic element types start at zero.
    T v[kSize] = {};

    constexpr T& operator[](int i) {
        assert(i >= Lo && i <= Hi);
        return v[i - Lo];
    }
    constexpr const T& operator[](int i) const {
        assert(i >= Lo && i <= Hi);
        return v[i - Lo];
    }
    constexpr T* begin() { return v; }
    constexpr T* end() { return v + kSize; }
    constexpr const T* begin() const { return v; }
    constexpr const T* end() const { return v + kSize; }
    constexpr void fill(T x) { std::fill(begin(), end(), x); }
    // The defaulted comparison compares the arrays element by element.
    constexpr bool operator==(const DimRange&) const = default;
};

// The usual case: indexes 1..N.
template <class T, int N>
using Dim = DimRange<T, 1, N>;

// Fatal consistency failure: a state valid play never reaches. The handler shows the
// message (a window installs one) and the program ends.
using FatalHandler = void (*)(std::string_view message);
void SetFatalHandler(FatalHandler handler);
[[noreturn]] void Fatal(std::string_view message);

// The sum is converted back to T, because arithmetic on int16_t is carried out in int.
template <class T>
constexpr void IncVal(T& x, T by = 1) {
    x = static_cast<T>(x + by);
}
template <class T>
constexpr void DecVal(T& x, T by = 1) {
    x = static_cast<T>(x - by);
}

template <class T, int Lo, int Hi>
constexpr void ClearDimInt(DimRange<T, Lo, Hi>& a) {
    a.fill(T{});
}
template <class T, int Lo, int Hi>
constexpr void ClearDimInt(DimRange<T, Lo, Hi>& a, int from, int to) {
    for (int i = from; i <= to; ++i) a[i] = T{};
}
template <class T, int Lo, int Hi>
constexpr void SetDimInt(DimRange<T, Lo, Hi>& a, T x) {
    a.fill(x);
}
template <class T, int Lo, int Hi>
constexpr void SetDimInt(DimRange<T, Lo, Hi>& a, T x, int from, int to) {
    for (int i = from; i <= to; ++i) a[i] = x;
}

// Copies src[from..to] into dst[from..to]; a range outside either array is fatal.
template <class T, int Lo, int Hi, int Lo2, int Hi2>
void CopyDimInt(DimRange<T, Lo, Hi>& dst, const DimRange<T, Lo2, Hi2>& src, int from, int to) {
    // When from > to but both ends are inside the arrays, the check passes and nothing is copied.
    if (from < Lo || to > Hi || from < Lo2 || to > Hi2) Fatal("CopyDimInt() Error!!");
    for (int i = from; i <= to; ++i) dst[i] = src[i];
}
template <class T, int Lo, int Hi>
constexpr void CopyDimInt(DimRange<T, Lo, Hi>& dst, const DimRange<T, Lo, Hi>& src) {
    dst = src;
}

template <class T, int Lo, int Hi>
constexpr int32_t SumDimInt(const DimRange<T, Lo, Hi>& a, int from = Lo, int to = Hi) {
    int32_t s = 0;
    for (int i = from; i <= to; ++i) s += a[i];
    return s;
}

struct DimMax {
    // Only elements above zero take part; all-zero or negative input leaves every field at 0.
    int max = 0;       // largest positive element, 0 when none
    int maxIndex = 0;  // its index (first on ties), 0 when none
    int minPositive = 0;
};
template <class T, int Lo, int Hi>
constexpr DimMax MaxDimInt(const DimRange<T, Lo, Hi>& a, int from = Lo, int to = Hi) {
    DimMax r;
    for (int i = from; i <= to; ++i) {
        const int x = a[i];
        if (x <= 0) continue;
        // The comparison is strict, so on a tie the first index stays. For example, elements
        // {0,3,-1,5,3} at indexes 1..5 give max 5 at index 4 and minPositive 3.
        if (x > r.max) {
            r.max = x;
            r.maxIndex = i;
        }
        if (r.minPositive == 0 || x < r.minPositive) r.minPositive = x;
    }
    return r;
}

enum class CalOp { Add, Sub, Mul, Div, Mod };
template <class T, int Lo, int Hi>
void CalDimInt(DimRange<T, Lo, Hi>& a, CalOp op, T by, int from = Lo, int to = Hi) {
    // Division or remainder by zero is refused before any element changes.
    if ((op == CalOp::Div || op == CalOp::Mod) && by == 0) Fatal("CalDimInt Error !!");
    for (int i = from; i <= to; ++i) {
        switch (op) {
            case CalOp::Add:
                a[i] = static_cast<T>(a[i] + by);
                break;
            case CalOp::Sub:
                a[i] = static_cast<T>(a[i] - by);
                break;
            case CalOp::Mul:
                a[i] = static_cast<T>(a[i] * by);
                break;
            case CalOp::Div:
                a[i] = static_cast<T>(a[i] / by);
                break;
            case CalOp::Mod:
                a[i] = static_cast<T>(a[i] % by);
                break;
        }
    }
}

// Fills a[from..] from blank-separated numbers; stops at the array's end or the text's.
template <class T, int Lo, int Hi>
void SetDimIntStr(DimRange<T, Lo, Hi>& a, std::string_view text, int from = Lo) {
    // Parsing starts at index from, and elements beyond the last number read are left unchanged.
    int i = from;
    size_t p = 0;
    while (i <= Hi && p < text.size()) {
        while (p < text.size() && text[p] == ' ') ++p;
        if (p >= text.size()) break;
        bool neg = false;
        if (text[p] == '-') {
            neg = true;
            ++p;
        }
        long long x = 0;
        while (p < text.size() && text[p] >= '0' && text[p] <= '9') x = x * 10 + (text[p++] - '0');
        while (p < text.size() && text[p] != ' ') ++p;
        a[i++] = static_cast<T>(neg ? -x : x);
    }
}

}  // namespace core
