// What the warning panel's buttons do to the alert table and the GPWS test: the owner's rules, which the
// panel calls when its button is pressed and powered.
#pragma once

// Tank 1 aft only, tank 1 forward only, tank 2 aft only, tank 2 forward only: the fuel pump states a recall
// shows when exactly one of a tank's two pumps runs.
constexpr int kRecallPumpStates = 4;

// MASTER CAUTION: every active system entry acknowledged, the group flags, the master caution flags, the
// recall's own flags, the lights test and the APU annunciation timers cleared.
void alerts_acknowledge();
// FIRE WARN, the bell cut-out: the fire group's active entries acknowledged, its flag cleared, the bell
// stopped and rewound.
void fire_warning_acknowledge();
// RECALL: every active system entry shown again, the recall's own flags raised where the paired flags
// disagree; the master caution lights when anything was shown.
void alerts_recall(const bool one_pump_running[kRecallPumpStates]);

// G/S INHIBIT: inhibits the glideslope alert only while it sounds.
void gpws_glideslope_inhibit();
