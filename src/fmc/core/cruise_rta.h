// The FMC's cruise step states, the required time of arrival, the phase-reset countdown, the approach flag
// and the PERF INIT completeness, kept by the FMC step (fmc_steps.h runs them). Records only.
#pragma once
#include <cstdint>
#include "base/frame_rate.h"

extern int32_t g_phase_reset_timer;   // frames until the flight phase returns to 1; -1 idle
// The countdown's start, after the departure runway is sequenced and after the end-of-flight reset.
constexpr int32_t kPhaseResetFrames = kFramesPerSecond;
extern uint8_t g_on_approach;         // the aircraft flies the approach
// Frames the path-capture flag (trajectory.h) settles after the leg sequencing restarts it at
// kSettleFrames; -1 idle.
extern int32_t g_fmc_settle_countdown;
constexpr int32_t kSettleFrames = 1620;
extern double g_rta_time_a[2];        // s to the RTA fix at the cruise maximum speed; per set
extern double g_rta_time_b[2];        // ... at the cruise minimum speed
extern int32_t g_rta_result;          // last RTA check: 1 unachievable, 0 achievable
