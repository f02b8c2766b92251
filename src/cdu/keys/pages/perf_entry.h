// What the performance pages' line-select actions share: whole-text entry forms, weights in thousands of the
// display unit, the temperature and altitude forms, the takeoff-speed rules, and the takeoff thrust tables
// behind the SEL/OAT entry of N1 LIMIT and TAKEOFF REF.
#pragma once
#include <cstdint>

#include "fmc/core/takeoff_entries.h"   // takeoff_speeds_reset

// The scratchpad asks to delete.
bool entry_is_delete(const char* text);
// The text matches the form as a whole: "D" stands for one digit, every other character for itself.
bool entry_form(const char* text, const char* form);
// One of the null-terminated list of forms.
bool entry_any_form(const char* text, const char* const* forms);
// A number in one of the forms, times 1000 in kilograms (the typed unit is pounds with UNIT 1); `typed`
// gets the number x 1000 before the pound conversion.
bool entry_thousands(const char* text, const char* const* forms, double* kg, double* typed = nullptr);

// An optional "+" or "-", one to three digits and, when `suffix` allows it, "C" or "F". `unit` gets the
// letter (0 without one); the value is signed, still in the unit typed.
bool entry_temperature(const char* text, bool suffix, double* value, char* unit);
// Cruise-altitude forms: DDDDD and DDDD feet; FLDDD, FLDD, FLD, DDD, DD and D hundreds of feet.
bool entry_cruise_altitude(const char* text, int32_t* feet);

// The CDU's last composed row begins, or ends at column 23, with the text.
bool cdu_row_starts(uint32_t cdu, int32_t row, const char* text);
bool cdu_row_ends(uint32_t cdu, int32_t row, const char* text);

// Temperatures are shown and typed in Fahrenheit with UNIT 1 and UNIT_OAT 0.
bool fahrenheit_display();
double fahrenheit_to_celsius(double f);

// The FMC gross weight in pounds, the simulator's while the FMC has none.
double perf_weight_lb();

// After a weight or fuel change: "VERIFY TAKEOFF SPEEDS" while a V speed is confirmed.
void takeoff_speeds_verify(int32_t cdu);

// The takeoff N1 for a takeoff selection and assumed temperature (kNoTemperature none), at the simulator's
// altitude and airspeed and the takeoff OAT (the simulator's while unset).
double takeoff_n1_now(int32_t selection, double assumed_c);
// 1.0 when the candidate assumed temperature is allowed with the current one, 0.0 when not.
double assumed_temperature_allowed(double candidate_c);
// Engine 0's climb N1 at the simulator's altitude, airspeed and OAT.
double climb_n1_now();
// After an assumed-temperature change: the climb derate raised to CLB-2 when the takeoff N1 lies below the
// climb N1 less 3 % (washed out from 10000 to 15000 ft), else to CLB-1 when below the climb N1; never lowered.
void climb_derate_after_assumed();

// The SEL/OAT entry of N1 LIMIT (a lone value is the SEL, `lone_is_oat` false) and of TAKEOFF REF 2/2 (a
// lone value is the OAT): DELETE restores the simulator's OAT and no assumed temperature.
void sel_oat_entry(int32_t cdu, bool lone_is_oat);
