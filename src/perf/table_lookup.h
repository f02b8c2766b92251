// The one lookup convention of every performance table: linear search over the defined breakpoints,
// linear interpolation, extrapolation along the end segments (nothing is clamped).
#pragma once

struct TableSegment {
    int k;      // segment start, 0..n-2
    double f;   // fraction along it; below 0 or above 1 outside the axis
};

// k counts the breakpoints x[1]..x[n-2] that are at most v; a value on a breakpoint starts its segment.
// Inline: the engine and performance searches call these thousands of times a prediction step.
constexpr TableSegment table_segment(const double* x, int n, double v) {
    int k = 0;
    while (k < n - 2 && v >= x[k + 1]) ++k;
    return {k, (v - x[k]) / (x[k + 1] - x[k])};
}
// The mirror rule for an axis stored in descending order: k counts the breakpoints x[1]..x[n-2] that are at
// least v.
TableSegment table_segment_desc(const double* x, int n, double v);
constexpr double table_lerp(double a, double b, double f) { return a + f * (b - a); }
double table_lookup_1d(const double* x, const double* y, int n, double v);
// Row-major values (column index fastest): the column axis first in both bracketing rows, then the rows.
inline double table_lookup_2d(const double* values, int columns, TableSegment row, TableSegment column,
                              double add = 0.0) {
    const double* lo = values + row.k * columns + column.k;
    const double* hi = lo + columns;
    double a = table_lerp(lo[0] + add, lo[1] + add, column.f);
    double b = table_lerp(hi[0] + add, hi[1] + add, column.f);
    return table_lerp(a, b, row.f);
}
// Blends the results of the ISA -20, ISA and ISA +20 tables for a deviation d (deg C), extrapolating past 20.
struct TemperatureBand {
    int cold;   // index of the lower table: 0 ISA -20, 1 ISA, 2 ISA +20
    double f;   // fraction toward the next warmer table
};
TemperatureBand temperature_band(double isa_deviation);
