// What the five PROGRESS pages share: the time of day, ETAs, distance and fuel texts.
#pragma once
#include <cstddef>
#include <cstdint>

// UTC seconds of the day from the simulator's clock.
int32_t progress_time_of_day();
// "%02d%02d" of the time of day t (seconds, taken modulo a day) right-aligned at the column, a small "Z" after.
void progress_eta(int32_t cdu, int32_t row, int32_t last_column, int64_t t);
// "%.1f", or "%.0f" once that is longer than three characters.
void progress_distance_text(double nm, char* out, size_t size);
// Thousands of kilograms, or of pounds with UNIT 1, "%.1f".
void progress_fuel_text(double kg, char* out, size_t size);
// The RTA set the pages show and the keys write: 1 (MOD) while the climb, cruise or descent group is open.
int32_t progress_rta_shown_set();
// RTA PROGRESS 3/5 and RNP PROGRESS 4/5.
void rta_progress_page(int32_t cdu);
void rnp_progress_page(int32_t cdu);
