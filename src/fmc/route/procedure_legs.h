// Procedure legs into route legs, the rule the DEP/ARR selections share, and the edit state they open.
#pragma once
#include <cstdint>

#include "fmc/route/route_list.h"
#include "navdb/procedures.h"

struct ProcedureLegRule {
    bool skip_invalid = true;         // legs without a valid position make no route leg
    bool course_from_previous = true; // without a published course, the course from the previous leg
    bool positive_course_only = false;// only a course above 0 counts as published (else any non-zero, NaN too)
    bool hold_split = true;           // a holding leg becomes its fix leg and a hold leg after it
};

// A chain of route legs, not linked into any list yet.
struct LegChain {
    FlightPlanLeg* first = nullptr;
    FlightPlanLeg* last = nullptr;
};

// One procedure leg made into one route leg (two with a hold split: the hold leg follows in the chain);
// `previous` is the leg the new one will follow, for the course. False when the leg was skipped.
bool procedure_leg_append(int32_t list, const ProcedureLeg* proc, const FlightPlanLeg* previous,
                          const ProcedureLegRule& rule, WaypointType waypoint_type, LegChain* chain);
// From proc along its legs; route_name and type set on every leg made (a hold leg keeps type 8).
LegChain procedure_chain(int32_t list, const ProcedureLeg* proc, const FlightPlanLeg* previous,
                         const ProcedureLegRule& rule, WaypointType waypoint_type, const char* route_name, LegType type);
// Links the chain before (after 0) or after (after 1) anchor; with no anchor the chain becomes the list (which
// must be empty). Returns the chain's first leg.
void chain_link(int32_t cdu, int32_t list, FlightPlanLeg* anchor, int32_t after, const LegChain& chain);
void chain_free(LegChain* chain);

// The first record of the list named `name` (and with that qualifier unless null), or null.
ProcedureLeg* procedure_find(ProcedureLeg* head, const char* name, const char* qualifier = nullptr);
// A leg (may be null) with a valid position.
bool leg_has_position(const FlightPlanLeg* leg);
// "%s.%s" cut to the 29 characters a VIA holds.
void via_text(char* out, const char* a, const char* b);

// The route and state a DEP/ARR choice edits: the MOD copy of an active route (made when not pending).
struct DepArrEdit {
    int32_t route;   // 1, 2
    int32_t state;   // 0 active, 1 MOD
    int32_t list;
    int32_t slot;
};
DepArrEdit dep_arr_edit_begin(int32_t cdu, int32_t route);
DepArrEdit dep_arr_edit_current(int32_t route);

// The LEGS page of the CDU moved to that leg of the list (no change for the first leg).
void legs_page_move_to(int32_t cdu, int32_t list, const FlightPlanLeg* leg);
// Posts (post true) or removes a class-2 message on both CDUs.
void dep_arr_message(const char* text, bool post);
