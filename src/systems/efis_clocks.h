// The EFIS control panels' power and terrain pop-up, the two clocks and the flight recorder guard: the parts
// of the navigation radio step around the display electronics.
#pragma once
#include <cstdint>

// Each EFIS control panel powered and not failed; a panel without it copies none of its switches.
extern uint8_t g_efis_panel_ok[2];
extern int32_t g_egpws_level_prev;     // the alert level of the previous update
// The elapsed-time clock: reset until the lift-off, running, held after the touchdown.
enum class EtState : int32_t { kReset = 0, kRunning = 1, kHeld = 2 };

extern EtState g_et_state[2];
extern int32_t g_et_elapsed[2];        // updates
extern int32_t g_et_stop_timer[2];     // updates after touchdown before the clock holds; 540 while airborne
// The chronograph, cycled by the CHR button.
enum class ChronoState : int32_t { kReset = 0, kRunning = 1, kStopped = 2 };
extern ChronoState g_chrono_state[2];
extern int32_t g_chrono_elapsed[2];    // updates

// Panel power, the range-change timers, the buttons' release timers, the MINS knob speed and the terrain
// pop-up: the part before the display electronics.
void efis_panels_step();
// The clocks and the flight recorder guard: the part after them.
void clocks_step();
// The CHR button's press: run, stop, reset in turn; a clock without its display electronics stays reset.
void chrono_select(int32_t side);
// Both elapsed-time clocks back to reset, as a new origin on the RTE page does.
void elapsed_times_reset();
