// The takeoff and landing entries' value texts and the CALC rule, shared by the entries and their tests.
#pragma once
#include <cstddef>
#include <cstdint>

struct EfbUnit;

// Empty texts for values not set. The wind in kt, or in m/s (landing with two blanks before the unit).
void efb_wind_text(char* out, size_t size, double direction, double speed_kt, uint8_t knots, bool takeoff);
void efb_oat_text(char* out, size_t size, double oat_c, bool fahrenheit);
void efb_qnh_text(char* out, size_t size, double qnh, bool inches);
// An entry's weight, kg as stored or in lb.
void efb_weight_text(char* out, size_t size, double weight_kg, bool lb);

// The NNC box's one or two lines for a non-normal configuration (the placeholder for none or unknown).
struct EfbNncText {
    const char* first;
    const char* second;   // nullptr: one line
};
EfbNncText efb_nnc_box_text(int32_t nnc);

// Every entry the shown calculation needs shows something.
bool efb_calc_ready(const EfbUnit& u);
// The result side buttons' states, by the shown mode and its results.
void perf_result_buttons(EfbUnit& u);
