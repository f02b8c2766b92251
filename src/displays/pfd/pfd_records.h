// What the PFD reads that no other step keeps yet, and what its display-data step prepares: the heading scale's
// heading, track and TRU box, the latched mode annunciations with their box timers, the approach comparison
// states, the VNAV path alert, the flight information panel's clock flags, and the runway
// awareness calls. Records only. Per-side arrays: 0 captain (units 0 and 1), 1 first officer.
#pragma once
#include <cstdint>

#include "hud/hgs_modes_records.h"

// Written by the display-data step.
extern double g_pfd_heading[2];          // degrees 0..360; -1 invalid
extern double g_pfd_track;               // degrees 0..360
extern int32_t g_tru_box_timer;          // frames the box around TRU stays after a change to true
extern int32_t g_vpath_alert_timer;      // frames; 360 while the path deviation is inside the ANP bars

// The mode annunciations as shown: each copies its autoflight code once per frame, and a change to a code
// other than 0 boxes it for 180 frames.
enum FmaColumn : int32_t { kFmaAt, kFmaRoll, kFmaPitch, kFmaCwsRoll, kFmaCwsPitch, kFmaApStatus, kFmaColumns };
struct FmaShown {
    int32_t code[kFmaColumns];
    int32_t box[kFmaColumns];
};
extern FmaShown g_fma_shown;
constexpr int32_t kFmaBoxFrames = 180;

extern uint8_t g_aoa_disagree;

// The flight information panel: the two clock failure flags; the HGS annunciations' box countdowns are the
// mode selection's (g_hgs_ann_box).
extern uint8_t g_clock_failed[2];

// Runway awareness calls shown on the PFD.
