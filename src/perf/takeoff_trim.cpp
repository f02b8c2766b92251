/*
 * Interpolates the trim by weight and centre of gravity in one table picked by engine index, flap
 * band and selection, then reports whether the centre of gravity was within limits. The trim is
 * returned either way.
 */
#include "perf/takeoff_trim.h"

#include "perf/perf_message.h"
#include "perf/perf_tables.h"
#include "perf/table_lookup.h"
#include "perf/vref.h"

double takeoff_stab_trim(double weight_kg, double cg_percent_mac, int32_t selection, int32_t flap, int32_t* code,
                         char* text) {
    const int e = perf_engine_index();
    const bool nine = e >= 3;   // the 737-9's tables have their own weight rows
    const int s = selection < 0 ? 0 : selection > 2 ? 2 : selection;
    const int band = flap > 5 ? 1 : 0;
    TableSegment cs = table_segment(kTrimCgAxis, kTrimCgs, cg_percent_mac);
    // The weight axis descends: 75 t on the six-row axis lies halfway between 80 and 70. Weight
    // outside the axis raises no message.
    TableSegment ws = table_segment_desc(nine ? kTrimWeightAxis9 : kTrimWeightAxis8, nine ? 7 : 6, weight_kg / 1000.0);
    const double* table = kStabTrim + ((e * 2 + band) * 3 + s) * kTrimRowsMax * kTrimCgs;
    double trim = table_lookup_2d(table, kTrimCgs, ws, cs);
    if (cg_percent_mac < 6.0) perf_message_set(code, text, 20, "6");
    else if (cg_percent_mac > 36.0) perf_message_set(code, text, 19, "36");
    else perf_message_set(code, text, 0, "");
    return trim;
}
