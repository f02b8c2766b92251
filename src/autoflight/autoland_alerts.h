// Approach monitoring and autoland status: the dual-channel eligibility, the autoland status and its
// annunciation, the engine display's NO AUTOLAND and NO LAND 3 alerts, autoland availability, and the
// approach's glide-slope selection forced back on where the approach needs the glideslope.
#pragma once
#include <cstdint>

extern uint8_t g_no_autoland_alert, g_land2_alert;   // status 3 and status 2
extern uint8_t g_dual_approach_ok;     // both sides qualify for a dual-channel approach (latched)
extern uint8_t g_autoland_status;      // 0 none, 1 LAND 3, 2 LAND 2, 3 NO AUTOLAND
extern int32_t g_autoland_fma;         // 1 CMD, 2 FD, 3 and 4 SINGLE, 5 AUTOPILOT, 6 LAND 3, 7 LAND 2, 8 NO AUTOLAND
extern uint8_t g_autoland_available;
// The engine display's CANCEL/RECALL of those alerts.
extern uint8_t g_autoland_alert_pending;    // NO AUTOLAND or NO LAND 3 pending
extern int32_t g_autoland_cancel_recall;    // 0, 1 cancelled, 2 recalled
extern int32_t g_autoland_recall_timer;     // frames RECALL stays shown; -1 none

// The C/R switch: a pending alert is cancelled, or recalled after a cancel; RECALL shows for a second.
void autoland_alert_cancel_recall();

// True when the approach name begins the way an approach flown on the glideslope does ("I" and two digits,
// "ILS", "LOC", ...); names shorter than three characters never do.
bool approach_needs_glideslope(const char* name);
