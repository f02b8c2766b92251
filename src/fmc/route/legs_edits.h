// The RTE LEGS page's left column: four legs a page (pending airway legs are not shown), each line copying,
// deleting, bringing up or flying DIRECT TO a waypoint of the route, or inserting an entered one; and the page
// counts of the LEGS and RTE DATA pages.
#pragma once
#include <cstdint>

#include "base/geodesy.h"

struct FlightPlanLeg;

// The leg whose name a left key last copied into the scratchpad, by key and list: the leg itself may be freed
// (EXEC, ERASE, the other CDU) and its address reused before the next press. An empty key is none; the CDU key
// actions other than the line-select and page keys empty it.
struct CopiedLeg {
    char key[30];
    int32_t list;   // RouteList
};

extern int32_t g_legs_page_count[2];
extern int32_t g_rte_data_page_count[2];
extern uint8_t g_legs_hold_at_prompt[2];   // the LEGS page offers HOLD AT at 6L
extern CopiedLeg g_copied_leg[2];
// The line-copy state beside the copied leg itself: its LEGS line and page; -1 none.
extern int32_t g_cdu_copied_line[2];
extern int32_t g_cdu_copied_page[2];
extern LatLon g_entry_reference[2];        // reference position of the ident search
extern int32_t g_temp_nav_count;           // navigation records the pilot entered

enum LegsLeftResult : int32_t {
    kLegsInvalidEntry = 0,     // "INVALID ENTRY"
    kLegsNotInDatabase = 1,    // "NOT IN DATA BASE"
    kLegsNothing = 2,
    kLegsDone = 3,             // route changed or SELECT DESIRED opened: the caller tidies and clears the scratchpad
    kLegsCopied = 4,           // the leg's name is in the scratchpad
    kLegsClearScratchpad = 5,  // SELECT DESIRED opened for a crossing's place
    kLegsInvalidDelete = 6,    // "INVALID DELETE"
};

// Keys 1L..4L (line 0..3) of the LEGS page. A MOD copy this press made is left for the caller to discard on
// every result but kLegsDone, except after an INVALID DELETE, which discards it here.
int32_t legs_lsk_left(int32_t cdu, int32_t line);
// A new DIRECT leg named ident at the LEGS line (in front of the leg shown there, appended past the end), in
// the list the edit works on; on the first line of a MOD list a DIRECT TO from the aircraft. A name the
// database does not know is kept as a pilot fix.
void route_insert_entered_waypoint(int32_t cdu, const char* ident, LatLon position, int32_t line,
                                   int32_t add_discontinuity, int32_t page_follow);
void legs_page_count(int32_t cdu);
void rte_data_page_count(int32_t cdu);

// The leg at that shown index of the list (pending airway legs not counted); null past the end.
FlightPlanLeg* legs_shown_leg(int32_t list, int32_t index);
// The shown index of the leg in its list; -1 when it is not there.
int32_t legs_shown_index(int32_t list, const FlightPlanLeg* leg);
// The magnetic course from a to b (the variation at a), in [0, 360).
double legs_magnetic_course(LatLon a, LatLon b);
