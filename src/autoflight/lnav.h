// LNAV: the steering along the active route's computed path, its leg tracking and sequencing, and the records
// they keep. lnav_bank_command, lnav_track_leg and path_point_capture are the autoflight step's (guidance_steps.h).
#pragma once
#include <cstdint>

#include "base/geodesy.h"

struct FlightPlanLeg;

extern double g_fix_distance;          // NM from the aircraft to the first leg's position; 100000 none
extern double g_fix_distance_prev;     // the same, an update earlier
extern double g_dme_distance;          // NM to a condition leg's navaid; 100000 after sequencing
// The side of the racetrack a hold is on once its entry has been classified.
enum class LnavHoldPhase : int32_t { kUnclassified = 0, kOutboundSide = 1, kInboundSide = 2 };
extern LnavHoldPhase g_lnav_hold_phase;
extern int32_t g_lnav_hold_flag_a;     // parallel entry sub-state, 0 none
extern int32_t g_lnav_hold_flag_b;     // entry kind: 0 direct, 1 parallel, 2 teardrop
extern int32_t g_lnav_hold_flag_c;     // teardrop entry sub-state, 0 none
extern uint8_t g_departure_flag;       // the departure runway was sequenced with a leg after it
extern int32_t g_departure_countdown;  // 1080 then; the FMC core counts it down

// Steers along the first leg's path with the sensors of the side.
void lnav_path_steering(int32_t side);
// Turns the commanded way while the forced-turn flag stands, on the segment a -> b.
void lnav_turn_direction_hold(const LatLon* a, const LatLon* b, int32_t direction, double limit);
// Makes the active route's first leg the FROM leg, with the bookkeeping that goes with it.
void lnav_sequence_leg();
// A hold as the first leg: mode 1 steers its entry and racetrack, mode 0 evaluates (entry classification,
// again with reclassify 1, the phases, the exit when it is requested); altitude feet, speed knots.
void lnav_leg_transition_steer(const FlightPlanLeg* leg, int32_t reclassify, double altitude, double speed, int32_t mode);
// The entry of a hold (inbound true course, right-hand or left) for an aircraft on the true bearing b from the
// fix, flying toward it or away: the entry kind, sub-state and phase in the hold's state words.
void lnav_hold_classify_entry(double inbound, bool right, bool toward, double b);
// The HDG SEL reversion: the MCP heading to the present one, HDG SEL requested and annunciated.
void lnav_hdg_sel_reversion();

// The point of the segment u -> v the segment law steers from: abeam the aircraft, never beyond 0.9 of it.
LatLon lnav_reference_point(const LatLon* u, const LatLon* v, const LatLon* position);

// The active route's list (0 RTE 1, 1 RTE 2; -1 none), and the element set it flies (1 with an offset).
int32_t lnav_route_list();
int32_t lnav_element_set(int32_t list);
// The leg's position in the set (its offset position in set 1).
LatLon lnav_leg_position(const FlightPlanLeg* leg, int32_t set);
// Element i of the leg's set, or null when i lies outside the set's count.
const struct PathSegment* lnav_element(const FlightPlanLeg* leg, int32_t set, int32_t i);
