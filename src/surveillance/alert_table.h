// The alert table: 16 groups of (active, acknowledged) entries behind a group flag, the master caution
// flags and the annunciator flags that only a recall sets. Groups 0..11 are the system annunciator groups,
// 12 the fire warnings, 13 the take-off configuration warnings, 14 the landing gear, 15 the cabin altitude.
#pragma once
#include <cstdint>

#include "systems/flight_controls.h"   // g_flight_control_pair, the flight controls' pair the recall compares

constexpr int kAlertGroupCount = 16;
constexpr int kAlertSystemGroups = 12;
constexpr int kAlertFireGroup = 12;
constexpr int kAlertMaxEntries = 21;
constexpr int kAlertGroupSizes[kAlertGroupCount] = {12, 10, 9, 4, 10, 3, 21, 8, 6, 8, 13, 13, 6, 11, 1, 1};

struct AlertEntry {
    uint8_t active;
    uint8_t acknowledged;
};
struct AlertGroup {
    AlertEntry entries[kAlertMaxEntries];
    uint8_t flag;   // lights the group's annunciator
};
extern AlertGroup g_alert_groups[kAlertGroupCount];
extern uint8_t g_master_caution_flag;
extern uint8_t g_master_caution_second;   // kept by the alerts step

// Set only by a recall, cleared by MASTER CAUTION: IRS, NAV radio (two), flight controls, FCC (two), tank 1
// pumps (aft only, forward only), tank 2 pumps (aft only, forward only); then the flight controls' two source
// flags, which do not light the master caution.
constexpr int kRecallFlagCount = 12;
extern uint8_t g_recall_flags[kRecallFlagCount];

// The per-side flag pairs of the steps that a recall compares, written by those steps.
extern uint8_t g_irs_status_pair[2];
extern uint8_t g_nav_radio_pairs[2][2];
extern uint8_t g_flight_control_source_flags[2];
extern int32_t g_apu_annunciation_timers[3];   // the APU step's; MASTER CAUTION sets them to -1
// The landing gear horn: why it sounds (the cutout silences the first only).
enum GearHornState : int32_t {
    kGearHornNone = 0,
    kGearHornBelow800 = 1,       // gear not down between 200 and 800 ft
    kGearHornBelow200 = 2,       // at or below 200 ft
    kGearHornFlaps15Or25 = 3,
    kGearHornFlaps30Or40 = 4,
};
extern int32_t g_gear_horn_state;

// The GPWS step's records that its controls change.
// The glideslope alert's inhibit: the BELOW G/S push sets it, the alert's absence clears it.
extern uint8_t g_gs_inhibit;
