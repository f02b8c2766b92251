// The ground proximity modes, bank angle and windshear: one candidate aural per update chosen by fixed
// priority, confirmed by persistence and played with a repeat interval.
#pragma once
#include <cstdint>

#include "surveillance/gpws_records.h"

// The modes' work of one update, after the panel's step: power, timers, evaluation, aurals, confirmation.
void gpws_modes_step();

// The largest play position (bytes) over the alert aurals of codes 0 to 13; 0 when none plays.
uint32_t gpws_sounds_playing();
// The same over the aurals that silence the call-outs: windshear, pull-ups, terrain and the look-ahead's.
uint32_t gpws_priority_sounds_playing();

// The mode envelopes, feet of radio altitude or ft/min, for sensitivity s. Each gives its code or kGpwsNone.
// vs is negative descending.
GpwsAlertCode gpws_mode1(double vs, double ra, double s);
// closure: ft/min toward the ground; airspeed in knots.
GpwsAlertCode gpws_mode2a(double closure, double ra, double airspeed, double s);
// The 2B envelope alone: whether the aircraft is inside it.
bool gpws_mode2b_inside(double closure, double ra, double s);
// Gear or flaps not in landing position: the alert below the speed-scheduled floor.
GpwsAlertCode gpws_mode4(bool gear_up, double ra, double airspeed, bool inhibited);
// The altitude lost since the descent began that warns, for the radio altitude.
double gpws_mode3_allowed_loss(double ra);
// The bank limit, degrees, for the radio altitude.
double gpws_bank_limit(double ra);
