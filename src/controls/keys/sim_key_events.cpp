/*
 * Receives a key event, converts it once and passes the same value through the units in turn. The
 * units that watch the pilot's inputs come before the throttle inhibit, so they see events that it
 * then swallows. Levers are set for both engines before the reverse lock runs, so its answer comes
 * after theirs.
 */
#include "controls/keys/sim_key_events.h"

#include "controls/keys/flap_speedbrake_keys.h"
#include "sim/key_event_input.h"
#include "controls/keys/nav_tuning_keys.h"
#include "controls/keys/stab_trim_keys.h"
#include "sim/module_context.h"
#include "sim/module_entry.h"
#include "controls/keys/throttle_keys.h"
#include "controls/keys/light_keys.h"
#include "controls/keys/gear_brake_keys.h"
#include "controls/keys/flight_control_keys.h"
#include "controls/keys/autopilot_keys.h"

void handle_sim_key_event(uint32_t event_id, uint32_t value, void*) {
    ModuleEntry entry;
    const SimKeyEvent e = SimKeyEvent::from(event_id, value);
    // Steering and NAV tuning only from frame 101 on.
    if (g_frame_count > 100) {
        steering_key_event(e);
        nav_tuning_key_event(e);
    }
    autopilot_input_key_event(e);
    joystick_inhibit_key_event(e);
    rudder_axis_key_event(e);
    // An event the autothrottle has answered must not reach the lever code below, which would set
    // the lever from it.
    if (throttle_inhibit_key_event(e)) return;
    mcp_key_event(e);
    for (int engine = 0; engine < 2; ++engine) throttle_key_event(engine, e);
    for (int engine = 0; engine < 2; ++engine) reverse_lock_key_event(engine, e);
    gear_key_event(e);
    brake_key_event(e);
    yaw_damper_key_event(e);
    surface_travel_key_event(e);
    rudder_key_event(e);
    stab_trim_key_event(e);
    flap_key_event(e);
    speedbrake_key_event(e);
    light_key_event(e);
}
