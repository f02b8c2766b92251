/*
 * Finds drag by interpolating one gear-dependent table over speed, altitude and weight, then
 * multiplies it by a second interpolated factor when the speedbrakes are out. Both steps use the
 * same trilinear helper, whose argument order must follow the table layout.
 */
#include "perf/drag.h"

#include "perf/perf_tables.h"
#include "perf/table_lookup.h"

namespace {

// Trilinear in a [a][b][c] table: along c, then b, then a.
double lookup_3d(const double* t, int nb, int nc, TableSegment a, TableSegment b, TableSegment c) {
    // Values along c are adjacent, rows of b are nc apart and planes nb * nc apart. Each segment
    // index needs a valid neighbour one above it.
    auto plane = [&](int ia) {
        const double* lo = t + (ia * nb + b.k) * nc + c.k;
        const double* hi = lo + nc;
        return table_lerp(table_lerp(lo[0], lo[1], c.f), table_lerp(hi[0], hi[1], c.f), b.f);
    };
    return table_lerp(plane(a.k), plane(a.k + 1), a.f);
}

}  // namespace

double perf_table_weight_speed_alt(double altitude_ft, double airspeed_kt, double weight_lb, uint8_t gear_down,
                                   double speedbrake) {
    const double w = weight_lb / 1000.0;
    TableSegment ws = table_segment(kDragWeightAxis, kDragWeights, w);
    TableSegment hs = table_segment(kDragAltAxis, kDragAlts, altitude_ft);
    TableSegment vs = table_segment(kDragSpeedAxis, kDragSpeeds, airspeed_kt);
    // Speed is the outermost dimension and weight the innermost, unlike the order of this
    // function's parameters.
    double drag = lookup_3d(gear_down ? kDragGearDown : kDragGearUp, kDragAlts, kDragWeights, vs, hs, ws) * 1.005;
    if (speedbrake != 0.0) {
        TableSegment sw = table_segment(kSbWeightAxis, kSbWeights, w);
        TableSegment sb = table_segment(kSbPositionAxis, kSbPositions, speedbrake);
        TableSegment sv = table_segment(kSbSpeedAxis, kSbSpeeds, airspeed_kt);
        drag *= lookup_3d(gear_down ? kSpeedbrakeFactorGearDown : kSpeedbrakeFactorGearUp, kSbPositions,
                          kSbWeights, sv, sb, sw);
    }
    return drag;
}
