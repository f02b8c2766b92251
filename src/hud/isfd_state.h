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

// The instrument's states.
enum IsfdStateId : int32_t {
    kIsfdOff = 0,
    kIsfdPowerUpTest = 1,
    kIsfdAligning = 2,          // tapes still grey
    kIsfdAligningLate = 3,      // tapes live
    kIsfdAttitudeReset = 4,     // ATT:RST, moved while aligning
    kIsfdOperating = 5,
    kIsfdReinit = 6,            // INIT
    kIsfdReinitFailed = 7,      // ATT:RST, moved while re-initialising
};

// Updates of the timed states at 18 a second.
constexpr int32_t kIsfdTestUpdates = 144;      // 8 s
constexpr int32_t kIsfdAlignUpdates = 1620;    // 90 s
constexpr int32_t kIsfdAlignLateUpdates = 1080;   // its last 60 s
constexpr int32_t kIsfdReinitUpdates = 180;    // 10 s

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
    int32_t state;             // IsfdStateId
    int32_t align_countdown;   // updates left in the timed state; -1 idle
    uint8_t failed;            // blank: no power, or the instrument's failure
    uint8_t motion_latch;      // moved during INIT; cleared by ATT RST
    uint8_t powered;
};

extern IsfdState g_isfd;

// The standby instrument's update: power, the buttons' release clicks, the timed states.
void isfd_step();
