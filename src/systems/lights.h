// Passenger signs, exterior lights and emergency exit lights: what the signs and lights steps write for the
// cockpit and exterior animation, the state export and the alerts.
#pragma once
#include <cstdint>

extern int32_t g_lights_test_timer;   // updates since the lights test switch went to TEST; 0 otherwise
extern uint8_t g_no_smoking_sign[2], g_fasten_belts_sign[2];   // per cabin feed
extern uint8_t g_elt_active;          // the ELT transmits
extern uint8_t g_lock_fail_lamp, g_auto_unlk_lamp, g_elt_lamp, g_emer_exit_not_armed_lamp;
extern uint8_t g_emer_exit_lights_on;
extern uint8_t g_emer_exit_not_armed;
extern uint8_t g_landing_light_l_on, g_landing_light_r_on;
extern uint8_t g_taxi_light_l_on, g_taxi_light_r_on;
extern uint8_t g_turnoff_light_l_on, g_turnoff_light_r_on;
// Per side, the brightest beam lit.
enum class LightBeam : uint8_t { kNone = 0, kTaxi = 1, kLanding = 2 };
extern LightBeam g_light_beam_state[2];
extern uint8_t g_logo_light_on;
extern uint8_t g_position_light_on[3];  // left, right, tail
enum StrobeLight { kStrobeWinglets, kStrobeTail };
extern uint8_t g_strobe_light_on[2];    // by StrobeLight
extern uint8_t g_beacon_light_on, g_wing_light_on, g_wheel_well_light_on, g_nose_gear_light_on;
// Update counters through the flash cycle (0..26, 0 while the light is off), not codes.
extern int32_t g_strobe_phase, g_beacon_phase;
// Where in the cycle the heads flash: the winglet strobes and the beacon over its last three updates, the
// tail strobe over two.
constexpr int32_t kFlashLastThreeFrom = 24;
constexpr int32_t kTailStrobeFrom = 18, kTailStrobeTo = 19;
