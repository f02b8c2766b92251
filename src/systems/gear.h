// The landing gear: position sensing and the air/ground logic (g_on_ground, systems/air_ground.h), the gear
// hydraulic source, the lever lock and the lever's synchronisation with the simulator's handle, the manual
// extension, the brake temperatures, the nose wheel steering and the gear panel's lamps.
#pragma once
#include <cstdint>

// Sensor outputs of indication systems 1 and 2, both from the same positions.
extern uint8_t g_gear_nose_not_up[2], g_gear_nose_locked[2];
extern uint8_t g_gear_left_up[2], g_gear_left_down[2], g_gear_right_up[2], g_gear_right_down[2];
extern uint8_t g_strut_nose_compressed[2], g_strut_left_compressed[2], g_strut_right_compressed[2];

// Gear and steering pressure: system A, or B with this set; available while that system is pressurised.
extern uint8_t g_gear_hyd_source_b;
extern double g_gear_handle_held;     // the simulator's handle last seen while the gear had pressure
extern int32_t g_gear_retry_timer;    // updates between gear-set events, reloaded with 3
extern uint8_t g_gear_lever_locked;   // the lever cannot leave DOWN
extern uint8_t g_antiskid_powered;

extern double g_manual_gear_door_pos;         // access door 0..100
extern uint8_t g_manual_extension_active;
extern double g_manual_gear_handle_pos[3];    // nose, left, right: 0..100
extern uint8_t g_uplock_released[3];
extern uint8_t g_gear_leg_held[3];          // the leg falls free: its position is the module's, not the simulator's
extern uint8_t g_manual_ext_handle_was_down;  // the simulator's handle was down as the extension began

// Brake temperatures on the 0..9.9 scale, two brakes per main gear; their states left 1, left 2, right 1,
// right 2.
extern double g_brake_temp_l1, g_brake_temp_l2, g_brake_temp_r1, g_brake_temp_r2;
constexpr int kBrakeCount = 4;
enum class BrakeTempState : uint8_t { kNormal = 0, kElevated = 1, kOverheat = 2 };
extern BrakeTempState g_brake_temp_state[kBrakeCount];
extern uint8_t g_brake_monitor_powered;

extern uint8_t g_nws_on_ground, g_nws_enabled;
extern double g_steer_angle;        // commanded nose wheel angle, degrees
extern int32_t g_steer_last_cmd;    // the last steering-set value sent

// NOSE red, NOSE green, LEFT red, LEFT green, RIGHT red, RIGHT green, the second system's LEFT, NOSE and
// RIGHT green, BRAKE TEMP, TIRE PRESSURE: 0 dark, 1 dim, 2 bright.
constexpr int kGearLampCount = 11;
extern uint8_t g_gear_lamps[kGearLampCount];
extern uint8_t g_manual_gear_handle_request[3];  // nose, left, right
