// What the HGS mode selection keeps between updates besides the mode choice the CDU shares (hud/hgs_data.h):
// the AIII checks' results and reasons, the hold times, the control panel's typed entries and the box
// countdowns of the HGS annunciations the primary flight display draws. Records and types only.
#pragma once
#include <cstdint>

// With AIII in use in the air and its conditions lost: whether the approach may still go on.
enum class HgsApproachState : int32_t { kNormal = 0, kNoAiii = 1, kContinue = 2 };

extern uint8_t g_aiii_capable;            // below 500 ft the aircraft still flies the AIII approach
extern uint8_t g_aiii_not_available_cue;  // AIII may not be proposed: "AIII" beside the armed mode
extern uint32_t g_aiii_change_ms;         // tick at which a check last failed or AIII was last not armed
extern uint32_t g_aiii_dev_bad_ms[2];     // tick at which each receiver's deviations were last beyond limits
extern HgsApproachState g_hgs_approach_state;
extern int32_t g_aiii_conditions_reason;  // the first failing step of each check, 0 when it passed
extern int32_t g_aiii_approach_reason;
extern int32_t g_aiii_ils_code_1, g_aiii_ils_code_2;

// The control panel's typed entries, NUL-terminated within their 10 characters.
constexpr int32_t kHcpEntrySize = 10;
extern int32_t g_hcp_entry_field;                     // the runway value shown: 0 length, 1 elevation
extern char g_hcp_runway_entry[2][kHcpEntrySize];     // by field
extern char g_hcp_gs_entry[kHcpEntrySize];
extern char g_hcp_id_entry[kHcpEntrySize];           // the aircraft id typed on test page 7

// Box countdowns of the annunciations (-1 off; a box is drawn while above 0).
enum HgsBox : int32_t { kHgsBoxAiii, kHgsBoxFlare, kHgsBoxRollout, kHgsBoxApchWarn, kHgsBoxToWarn, kHgsBoxFail,
                        kHgsBoxCount };
extern int32_t g_hgs_ann_box[kHgsBoxCount];
extern uint32_t g_apch_warn_since_ms;   // tick at which the approach warning's condition was last absent
