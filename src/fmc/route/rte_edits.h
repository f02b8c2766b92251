// The RTE pages' route edits: the VIA and TO columns of route pages 2 and on (five lines a page), the
// insertion of an entered waypoint after a leg, and the page count. A route line is a run of legs: the VIA is
// its first leg's route_name, the TO its last leg's name1; the page renderer draws lines by the same rule.
#pragma once
#include <cstdint>

#include "fmc/route/route_list.h"

constexpr int kRteLinesPerPage = 5;
constexpr int kLegsPerPage = 4;

extern int32_t g_rte_page_count[2];
extern int32_t g_legs_page[2];         // RTE LEGS page shown, from 1
extern int32_t g_legs_step_line[2];    // line 0..3 of the STEP position on the LEGS page

// Results of the VIA and TO edits; the line-select handlers turn them into scratchpad messages.
enum RteEditResult : int32_t {
    kRteInvalidEntry = 0,   // "INVALID ENTRY"
    kRteNotInDatabase = 1,  // "NOT IN DATA BASE"
    kRteBeyondRoute = 2,    // the line lies beyond the first empty one, or a DELETE found nothing
    kRteInvalidDelete = 3,  // "INVALID DELETE"; also a failed airway intersection
    kRteDone = 4,           // the caller clears the scratchpad
    kRteCopied = 5,         // an empty scratchpad: the line's ident copied into it
};

// A type 2 leg with no fix yet: an airway entered in the VIA column whose end fix is still missing.
bool rte_pending_airway(const FlightPlanLeg* leg);
// The last leg of the route line that starts at `first`.
FlightPlanLeg* rte_line_last(FlightPlanLeg* first);
const FlightPlanLeg* rte_line_last(const FlightPlanLeg* first);
// The list the CDU's RTE pages show: the shown route's MOD list while it is active with a pending
// modification, else the route itself.
int32_t rte_shown_list(int32_t cdu);
// The list an edit of the shown route works on: the active route only through its MOD copy (made when none
// is pending), an inactive route in place.
int32_t rte_edit_list(int32_t cdu);

// VIA column of line key 0..4 on the CDU's RTE page: airway entry and intersection, DELETE, copy.
int32_t rte_lsk_left(int32_t cdu, int32_t key);
// TO column: DIRECT to a fix further down, a pending airway's end fix, a position or an ident, copy.
int32_t rte_lsk_right(int32_t cdu, int32_t key);
// g_rte_page_count[cdu] = lines / 5 + 2: always one page more than the lines fill.
void rte_page_count(int32_t cdu);

// Puts the waypoint g_entered_ident[cdu] (at candidate's position where it becomes a DIRECT or first leg)
// after the anchor (null: at the route's start). False when an airway end fix cannot be placed on the airway.
bool rte_insert_waypoint(int32_t cdu, int32_t candidate, int32_t list, FlightPlanLeg* anchor);
// Moves the CDU's LEGS page to the waypoint after the anchor.
void rte_set_legs_position(int32_t cdu, int32_t list, const FlightPlanLeg* anchor);
