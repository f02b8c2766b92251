// The simulator-variable mirror: the module's copies of simulator values, refreshed once per active update
// before any system step. Every other unit reads these records, never the simulator directly.
#pragma once
#include <cstdint>

#include "base/geodesy.h"
#include "platform/gauge.h"
#include "sim/token_ids.h"

using TokenVar = plat::TokenVar;

// All token records in refresh order; a token refreshed twice or three times has a record per refresh.
constexpr int kTokenRefreshCount = 207;
extern const int32_t kTokenRefreshOrder[kTokenRefreshCount];
extern TokenVar g_token_vars[kTokenRefreshCount];

// The first (or the n-th) record of a token; null for a token the mirror does not keep.
TokenVar* token_record(int32_t token, int nth = 0);
// Current value of the token's first record (0.0 when not kept).
double tok(int32_t token);

// Named records.
extern TokenVar& g_tok_tick18;        // kTokTick18, the simulator's 18 Hz tick
extern TokenVar& g_tok_on_ground;     // kTokOnGround
extern TokenVar& g_tok_cas;           // kTokAirspeed, filtered
extern TokenVar& g_tok_altitude;      // kTokAltitude, feet
extern TokenVar& g_tok_heading;       // kTokHeading
extern TokenVar& g_tok_oat;           // kTokOutsideAirTemp
extern TokenVar& g_tok_ground_speed;  // kTokGroundSpeed, knots
extern TokenVar& g_tok_eng1_n1;       // kTokEngine1N1
extern TokenVar& g_tok_eng2_n1;       // kTokEngine2N1
extern TokenVar& g_tok_eng1_n2;       // kTokEngine1N2
extern TokenVar& g_tok_eng2_n2;       // kTokEngine2N2
extern TokenVar& g_tok_radio_altitude; // kTokRadioHeight, feet
extern TokenVar& g_sim_rate_token;    // kTokSimRate, 1.0 at normal speed

extern double g_sim_rate;             // the rate record's current value
extern double g_gross_weight_kg;
extern double g_tat[2];   // total air temperature per display source side, deg C; -1000 invalid

struct ValuePair {
    double value;
    double previous;
};

// Derived receivers.
extern double g_adc_cas[2];
extern ValuePair g_indicated_altitude[4];   // feet, altimeters 0..3
// Per attitude source side: bank (positive left wing down, 0..360) and pitch (positive nose down), degrees.
extern ValuePair g_bank_deg[2], g_pitch_deg[2];
// Tank quantities in the weight unit of the option: pounds with it set, else kilograms.
extern double g_fuel_qty_1, g_fuel_qty_2, g_fuel_qty_ctr;
extern double g_fuel_weight_kg[3];
extern uint8_t g_fuel_total_jumped;   // the total changed by more than 50 kg at the last refresh
extern double g_fuel_total_kg;
extern double g_radio_altitude[2];
extern double g_radio_altitude_prev[2];
extern LatLon g_sim_position_prev;        // the position itself: sim/sim_position.h
extern double g_altimeter_mb_prev[4];      // the settings themselves: frame/altimeter_mirror.h
extern double g_steering_smoothed;
extern int32_t g_adf_frequency_bcd;
extern char16_t g_adf_ident[16];
extern double g_adf_radial;
extern int32_t g_adf_signal;
extern int32_t g_adf_sound;
extern int32_t g_nav_tofrom[2];
// The simulator's pushback, and ours while a pushback cannot run.
enum class PushbackState : int32_t { kStraight = 0, kLeft = 1, kRight = 2, kNone = 3, kBlocked = 4 };
extern PushbackState g_pushback_state;
extern double g_unlimited_fuel;
extern double g_total_vertical_speed;     // kTokVerticalSpeed x 60
extern double g_speed_trend;
extern double g_wind_y_kt, g_wind_z_kt;
extern double g_accel_long, g_accel_lat;   // along and across the body, ft/s2 (negative decelerating)
extern double g_ground_elevation_ft;
extern double g_rudder_gain;
extern double g_engine_leak_factor[2];
extern int32_t g_sim_month, g_sim_day;

// Set by the thrust lever commands and the key-event handler: the second records of kTokThrottle1 and kTokThrottle2
// refresh while their refresh counter is 0 or more, the third records while their hold counter is negative.
extern int32_t g_thrust_lever_refresh_count[2];
extern int32_t g_thrust_lever_hold_count[2];

// previous = current, then the simulator writes the current value.
void refresh_token(TokenVar& var);
void read_sim_variables();

// The conversions, shared with their tests.
double pitot_blocked_delta(double altitude_change_ft);
double rudder_airspeed_gain(double cas_kt);
bool is_localizer_bcd(int32_t bcd);
// Day of year (1-based) into month and day, Gregorian leap years.
void day_of_year_to_date(int32_t year, int32_t day_of_year, int32_t* month, int32_t* day);
bool is_leap_year(int32_t year);
