// The speed the FMC asks for at a point of the flight, with the reason code the VNAV pages and displays name
// it by.
#pragma once
#include <cstdint>

struct FlightPlanLeg;

// Phase 1, 2 climb, 3 cruise, 4, 5 descent (else 0). Mode 0 live (stored FMC values, the aircraft's state), 2
// predictions (values computed afresh at the given weight and altitude), others the pending modification copies.
// Pressure in 1/16 hPa, used when use_pressure is not 0; wind positive tailwind. Returns knots CAS above 2, else
// a Mach number; *reason is 0 on entry.
double fmc_speed_schedule(int32_t route, const FlightPlanLeg* first_leg, double weight_kg, int32_t phase,
                          int32_t cruise_alt, double altitude_ft, double height_ft, double oat_c,
                          double pressure_16th_hpa, int32_t use_pressure, double wind_kt, int32_t mode,
                          int32_t prediction_variant, int32_t* reason);
