// The HGS cues inside the data step: go-around pitch cue, guidance cue with the AIII flare law, flight path
// symbol and drift, runway remaining, the takeoff-roll and rollout states with the deceleration scale, and
// the rotation cue. Each runs at its place in hgs_compute's order and reads the fields written before it.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

#include "hud/hgs_compute.h"

// A value for a float field of the record: one that is not a number or beyond a float's range (whose
// conversion would be undefined) gives the field's sentinel.
inline bool hgs_fits_field(double v) { return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max(); }
inline float hgs_field(double v, float sentinel = 0.0f) { return hgs_fits_field(v) ? static_cast<float>(v) : sentinel; }

struct HgsCueContext {
    bool pitch_usable;   // the side's pitch is valid, its self-test value included
    double roll;         // the side's rounded roll attitude, before any self-test value
    bool no_flare;       // not AIII below 50 ft with a valid radio altitude
};

void hgs_toga_cue();
void hgs_guidance_cue(const HgsInputs& in, const HgsCueContext& c);
void hgs_flight_path(const HgsInputs& in, const HgsCueContext& c);
void hgs_runway_remaining(const HgsInputs& in);
void hgs_rollout(const HgsInputs& in);
void hgs_rotation_cue(const HgsInputs& in);

// Cross-track distance of p from the line a->b, NM, positive to the right.
double hgs_cross_track_nm(const LatLon* a, const LatLon* b, const LatLon* p);

extern uint8_t g_hgs_toga_latch;
extern uint8_t g_hgs_flare_captured;
extern uint8_t g_hgs_fpv_case_latch;     // 1 after a blend towards the flight path, 0 towards the ground reference
extern int32_t g_hgs_fpv_countdown;      // updates left in the blend, 10 down to 0
enum class HgsRollState : int32_t { kIdle = 0, kAccelerating = 1, kDecelerating = 2 };
extern HgsRollState g_hgs_roll_state;
extern double g_hgs_peak_ground_speed;
extern uint8_t g_hgs_rollout_latch;
// The deceleration scale's state, read by the altitude scale's drawing.
enum class HgsDecelState : int32_t { kIdle = 0, kOnGround = 1, kLowApproach = 2 };
extern HgsDecelState g_hgs_decel_state;
extern int32_t g_hgs_rotation_countdown;   // -1 idle; 72 at VR, down to 0
extern double g_hgs_rotation_start;
