/*
 * Steers a requested pushback by sending tug key events to the simulator. Each call of
 * pushback_steering measures the straight-line distance from the stored start point, then either
 * stops a straight push at the requested distance, or begins a turn short of it and ends that turn
 * by heading. The heading saved when the turn begins is the reference for ending it.
 */
#include "fmc/core/pushback_steering.h"
#include "base/load_values.h"
#include "fmc/core/fmc_steps.h"

#include <cmath>

#include "base/geodesy.h"
#include "links/pushback_records.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/sim_mirror.h"
#include "sim/sim_position.h"
#include "sim/token_ids.h"

double g_pushback_start_heading;
double g_pushback_distance = 0.0;

void pushback_distance_reset() { g_pushback_distance = 0.0; }

// The pieces join without a jump: 9, 14, 16 and 17 m at 10, 20, 30 and 40 m. A 25 m request gives
// a lead of 15, so the turn begins after 10 m; a request of 9 m or less turns at once.
double pushback_turn_lead(double d) {
    if (d < 10.0) return 9.0;
    if (d < 20.0) return 9.0 + 5.0 * (d - 10.0) / 10.0;
    if (d < 30.0) return 14.0 + 2.0 * (d - 20.0) / 10.0;
    if (d < 40.0) return 16.0 + (d - 30.0) / 10.0;
    return 17.0;
}

void pushback_steering() {
    LatLon start{g_pushback_start[0], g_pushback_start[1]};
    if (g_pushback_state > PushbackState::kRight || !latlon_valid(&start) || !latlon_valid(&g_sim_position)) return;
    g_pushback_distance = gc_distance_nm(&start, &g_sim_position) * 1852.0;
    double d = g_pushback.distance;
    int32_t mode = g_pushback.kind;
    if (mode == 0) {
        if (g_pushback_distance >= d) trigger_key_event(key_event::kPushbackStop, 1);
        return;
    }
    if (mode != 1 && mode != 2) return;
    constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
    // The aircraft's own heading: token 82 carries the magnetic variation.
    double heading = tok(kTokPlaneHeading);
    if (g_pushback_state == PushbackState::kStraight) {
        if (d - g_pushback_distance > pushback_turn_lead(d)) return;
        trigger_key_event(key_event::kPushbackStart, 1);
        trigger_key_event(key_event::kPushbackStart, 1);
        trigger_key_event(mode == 1 ? key_event::kPushbackTurnLeft : key_event::kPushbackTurnRight, 1);
        g_pushback_start_heading = heading;
    } else if (g_pushback_state == (mode == 1 ? PushbackState::kLeft : PushbackState::kRight)) {
        // Comparing cosines makes the 360 degree wrap and the side of the turn irrelevant: 350 to
        // 80 degrees counts as 90.
        if (std::cos((heading - g_pushback_start_heading) * kDegToRad) <= std::cos(g_pushback.turn * kDegToRad))
            trigger_key_event(key_event::kPushbackStop, 1);
    }
}

LOAD_VALUES(g_pushback_distance, g_pushback_start_heading)
