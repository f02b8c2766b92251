// What the units around the autoflight change of it, each as the autoflight takes it: the manager's cruise
// option, the FMC core's countdown, the CDU's and the MCP's early descent, the route's return to cruise and
// the frame's copy of the autoland annunciation, the throttle events the module sends itself.
#pragma once
#include <cstdint>

// The cruise acceleration switched off: a rate from 2x upward steps back to 1; a rate between 1 and 2 stays.
void request_normal_sim_rate();
// The FMC core's share of the departure hold: the countdown steps, and the hold ends with no active route or
// an active route without legs.
void departure_countdown_step();
// DES NOW: VNAV holds off its path-restriction checks for 270 updates while the descent begins.
void vnav_descend_now_start();
// Back in cruise, the early descent's hold-off ends.
void vnav_descend_now_end();
// A trim switch or trim event of the pilot's: the autoflight's own trim stops, and the autopilot disengages
// by the switch's code (as afds_trim_disengage).
void afds_pilot_trim(int32_t code);
// The autoland annunciation becomes the displayed one that the PFD and the engage and disengage rules read.
void autoland_fma_show();
// A throttle event the module sends itself (the autothrottle's drive, the thrust limit's clamp) is marked so
// that the throttle keys take its second echo as the module's, not the pilot's; taking it clears the mark.
void throttle_echo_second_expect(int32_t engine);
bool throttle_echo_second_take(int32_t engine);
