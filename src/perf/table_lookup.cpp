/*
 * Holds the out-of-line lookups, which find a segment and its fraction without clamping either.
 */
#include "perf/table_lookup.h"

TableSegment table_segment_desc(const double* x, int n, double v) {
    int k = 0;
    while (k < n - 2 && v <= x[k + 1]) ++k;
    return {k, (v - x[k]) / (x[k + 1] - x[k])};
}

double table_lookup_1d(const double* x, const double* y, int n, double v) {
    TableSegment s = table_segment(x, n, v);
    return table_lerp(y[s.k], y[s.k + 1], s.f);
}

TemperatureBand temperature_band(double isa_deviation) {
    // A deviation of -10 gives table 0 at 0.5; +30 gives table 1 at 1.5.
    if (isa_deviation >= 0.0) return {1, isa_deviation / 20.0};
    return {0, (isa_deviation + 20.0) / 20.0};
}
