// The N1 limit of one engine for the present flight condition, with the thrust-limit mode the engine display
// shows above the N1 gauges.
#pragma once
#include <cstdint>

// The thrust limit in force; the takeoff limits come first, full then derated, each with its two derates.
enum class ThrustLimitMode : int32_t {
    kNone = 0,              // "----"
    kTakeoff = 1,           // "TO"
    kTakeoff1 = 2,          // "TO 1"
    kTakeoff2 = 3,          // "TO 2"
    kDeratedTakeoff = 4,    // "D-TO", an assumed temperature
    kDeratedTakeoff1 = 5,   // "D-TO 1"
    kDeratedTakeoff2 = 6,   // "D-TO 2"
    kClimb = 7,             // "CLB"
    kClimb1 = 8,            // "CLB 1"
    kClimb2 = 9,            // "CLB 2"
    kCruise = 10,           // "CRZ"
    kGoAround = 11,         // "G/A"
    kContinuous = 12,       // "CON"
    kQuietClimb = 13,       // "Q-CLB"
    kTakeoffBump = 14,      // "TO B"
    kAtLimit = 15,          // "A/T LIM", the FMC's own
};
constexpr int32_t kThrustLimitModeCount = 16;
extern ThrustLimitMode g_n1_limit_mode;
// With both FMCs failed the mode shows "A/T LIM".
void n1_limit_mode_fmcs_failed();
// G/A, held until something else is chosen, gives TO back once the aircraft slows to taxi speed on the ground.
void n1_limit_mode_go_around_ends();
// The mode's text; "----" for a code outside the table.
const char* n1_limit_mode_text(ThrustLimitMode mode);

// Phase class 1 in preflight, takeoff and climb; the third argument is not used. Query 0 is the FMC's normal
// call (the mode written); 1 a query for the predictions and the CDU (nothing written, the takeoff limit at or
// below the thrust-reduction height); any other value no takeoff limit. Weight lb. 0.0 when no limit applies.
double n1_limit_select(int32_t engine, int32_t phase_class, int32_t unused, double altitude_ft, double airspeed_kt,
                       double oat_c, double pressure_16th, int32_t query, double weight_lb);
// The takeoff bump: the N1 step between 30000 and 29320 of net thrust, held to 0.9..2.9.
double n1_takeoff_bump(double altitude_ft, double airspeed_kt, double oat_c, double pressure_16th, double weight_lb);
