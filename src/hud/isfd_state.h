// The standby instrument: its six buttons, the settings the pilot makes on it, and the state the standby
// instrument's step keeps.
#pragma once
#include <cstdint>

enum IsfdButtonId { kIsfdAttRst, kIsfdBaroUnit, kIsfdApp, kIsfdBrtUp, kIsfdBrtDown, kIsfdStd, kIsfdButtonCount };

struct IsfdButton {
    int32_t release_timer;   // -1 idle
    uint8_t pressed;         // from a press until the step sees the timer run out
    uint8_t play;            // play flag of the press, for the release click
};

struct IsfdState {
    IsfdButton buttons[kIsfdButtonCount];
    int32_t baro_unit;         // non-zero hPa, 0 inHg
    uint8_t std_flag;
    uint8_t preselect_active;
    double preselect;          // inHg; what leaving STD restores
    int32_t app_mode;          // 0, 1, 2
    uint8_t brightness_step;   // 0..20, saved with the panel state
    uint8_t knob_frame;        // 0..5
    uint8_t knob_anim;         // 0..35
    // Kept by the standby instrument's step.
    int32_t state;             // 0 off, 1 powered, 2 and 3 aligning, 4 ATT:RST, 5 operating, 6 INIT, 7 operating
    int32_t align_countdown;   // updates; -1 idle
    uint8_t failed;
    uint8_t motion_latch;
};

extern IsfdState g_isfd;
