// The pitch laws: each turns its mode's target into an elevator (or, in a steady hold, a stabilizer trim)
// increment per update, limited and guarded against load factor and attitude, and sends at most one event.
// The flight director pitch target is computed beside them; the callers store it in g_fd_pitch_target.
#pragma once
#include <cstdint>

#include "autoflight/autoflight_modes.h"

// The flight director target's kinds: a speed at the limit thrust (go-around), a vertical speed, a pitch
// attitude, a flight-path angle, an altitude, a speed on a given N1.
constexpr int32_t kFdSpeedAtLimitThrust = 1, kFdVerticalSpeed = 2, kFdPitch = 3, kFdFlightPath = 4, kFdAltitude = 5,
                  kFdSpeedOnN1 = 6;
// Speed on pitch's variants; the plain one eases no gains.
constexpr int32_t kSpeedPlain = 0, kSpeedVnav = 1, kSpeedClimb = 2, kSpeedDescent = 3;
// The glide path's sources; the law's results, which the approach state keeps, are GlidePath's.
constexpr int32_t kPathSourceNone = 0, kPathSourceNav1 = 1, kPathSourceNav2 = 2, kPathSourceFmc = 3;

// True when the capture of the target altitude (feet) starts; else flies the vertical speed (ft/min).
bool alt_capture_start(int32_t target_alt, int32_t vs_fpm);
// Captures and holds the target altitude (feet).
void pitch_cmd_alt_capture(int32_t target_alt);
// Flies the FMC's descent path from its deviation and angle; writes the flight director target itself.
void pitch_cmd_vnav_path();
// Tracks the flight-path angle (degrees).
void pitch_cmd_fpa(double target_fpa);
// Control wheel steering: holds the attitude the pilot leaves.
void pitch_cmd_cws();
// Speed on pitch of a variant; true when the capture of the target altitude starts.
bool pitch_cmd_speed(double target, bool knots, int32_t variant, int32_t target_alt);
// The glide path of a source; the approach state.
GlidePath pitch_cmd_path(int32_t source);
// The flight director's pitch target (degrees) of a kind for the value.
double fd_pitch_target(int32_t kind, double value, int32_t variant);

// The capture anticipation: whether the altitude h (feet) at the vertical speed v (ft/min) is to start
// capturing the target; the factor's vertical speed and airspeed given apart.
bool capture_anticipation(double h, double target, double v, double factor_vs, double factor_cas);
// The reduced go-around N1 at the vertical speed (ft/min) the thrust is to hold, per engine within its limit.
double reduced_go_around_n1(double climb_fpm, double mach);
// The load-factor and attitude guard with a law's parameters; the increment u is nose up positive.
struct PitchGuard {
    double upper;           // load factor above which nose-up is turned into nose-down
    double lower;
    double lower_target;    // the load factor a low-g push aims at
    double away;            // factor of an increment away from the limit
    int neutral;            // 0 none, 1 the capture's factor 3 toward 1/cos(bank)
    double limit;           // the final limit
};
double pitch_guard(double u, const PitchGuard& g);
