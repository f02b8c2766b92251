// The EFB's weight-and-balance model: the simulator's stations and tanks refreshed each frame (efb_frame.h's
// read_payload_stations), the limits and CG of efb_wb.h, and the operating-envelope chart's mapping.
#pragma once
#include <cstdint>

// A point on the 447 x 591 EFB screen.
struct EfbChartPoint {
    double x, y;
};

// The chart point of a weight (kg) and CG (% MAC) on the envelope of the unit's weight unit; outside the
// chart's ranges the point sits on the nearest edge, and a weight that is not a number on the bottom line.
EfbChartPoint wb_envelope_to_pixels(int32_t unit, double weight_kg, double cg);

// The chart's extent on the screen and its weight range (kg) in the unit's weight unit.
constexpr double kWbChartLeft = 125.0, kWbChartRight = 352.0, kWbChartTop = 410.0, kWbChartBottom = 546.0;
constexpr double kWbCgSpan = 35.0;   // % MAC across the chart
void wb_chart_weight_range(int32_t unit, double* low_kg, double* high_kg);

// The persons-per-seat weights of the crew stations (kg).
constexpr double kKgPerLb = 0.45359237;
constexpr double kFlightCrewKg = 240.08340351933168 * kKgPerLb;
constexpr double kCabinCrewKg = 210.00353246682698 * kKgPerLb;
