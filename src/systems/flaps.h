// Flaps and slats: the trailing-edge positions (0..200 flap units), the leading-edge devices, the drive in
// charge, load relief, autoslat and their lamps.
#pragma once
#include <cstdint>

extern double g_te_flap_left, g_te_flap_right;   // 0..200; detents 0, 20, 40, 60, 80, 100, 120, 160, 200
extern double g_le_flap_left, g_le_flap_right;   // 0 retracted .. 100 extended
extern double g_le_slat_left, g_le_slat_right;   // 0 retracted, 50 extended, 100 fully extended
// The speed (kt) at or below which the clean wing comes near its buffet; 0 none.
extern double g_buffet_margin_speed;
extern double g_le_flap_left_goal, g_le_flap_right_goal, g_le_slat_left_goal, g_le_slat_right_goal;
// The drive in charge this update; the load relief levels 1..5 follow each other.
enum class FlapMode : int32_t {
    kNone = 0,
    kAlternate = 1,
    kAsymmetryLockOut = 2,
    kLoadRelief1 = 3,
    kLoadRelief2 = 4,
    kLoadRelief3 = 5,
    kLoadRelief4 = 6,
    kLoadRelief5 = 7,
    kNormal = 10,
};
extern FlapMode g_flap_mode;
extern int32_t g_flap_relief_level;     // 0..5
extern uint8_t g_flap_electronics_powered;
extern uint8_t g_autoslat_valid;
extern uint8_t g_auto_slat_fail;
extern uint8_t g_altn_le_latch;
extern double g_flap_lever_detent_anim_prev;   // -1 not yet known
// The lever's last click, so that each move out of a detent clicks once.
enum class FlapLeverClick : int32_t { kNone = 0, kLifted = 1, kDropped = 2 };
extern FlapLeverClick g_flap_lever_click_state;
// The flap drive's sound.
enum class FlapMotion : uint8_t { kIdle = 0, kStarting = 1, kMoving = 2, kStopping = 3 };
extern FlapMotion g_flap_motion_state;
extern int32_t g_flap_motion_timer;
extern uint8_t g_flap_motor_playing[3];        // start, movement, stop
extern uint8_t g_le_flaps_left_lamp, g_le_flaps_right_lamp, g_le_slats_left_lamp, g_le_slats_right_lamp;
extern uint8_t g_auto_slat_fail_lamp;
