// Operations on the route lists. cdu is 0 or 1, list a RouteList 0..3; bad indices and null legs do nothing.
#pragma once
#include <cstdint>

#include "fmc/route/active_route.h"   // route_list_of, route_slot_of
#include "fmc/route/route_list.h"
#include "fmc/route/waypoint_naming.h"   // make_waypoint_name


void leg_init(FlightPlanLeg* leg, bool clear_links);
// Links leg before (after 0) or after (after 1) anchor; a leg linked into a MOD list is marked inserted.
void leg_link(int32_t cdu, int32_t list, FlightPlanLeg* anchor, int32_t after, FlightPlanLeg* leg);
// Unlinks the leg and frees it with its hold record.
void leg_remove(int32_t list, FlightPlanLeg* leg);
// False when nothing was inserted: the anchor or its neighbour on that side is a discontinuity.
bool leg_insert_discontinuity(int32_t cdu, int32_t list, FlightPlanLeg* anchor, int32_t after);
void leg_copy(FlightPlanLeg* dst, const FlightPlanLeg* src);
// dst becomes a deep copy of src, FROM leg and hold records included.
void leg_list_copy(int32_t dst, int32_t src);
// Frees the list and its FROM leg.
void leg_list_free(int32_t list);
void leg_find_by_key(int32_t list, const char* key, FlightPlanLeg** out);
void leg_from_procedure(int32_t list, FlightPlanLeg* leg, const ProcedureLeg* proc);
void hold_from_procedure(FlightPlanLeg* leg, const ProcedureLeg* proc);
// Frees one procedure list (kinds 0..25) after clearing the route choices that point into it.
void procedure_list_free_kind(int32_t kind);

// A new key for a leg: its shown name, "+" and a random number.
void leg_new_key(FlightPlanLeg* leg);

// Pointers that other units keep into the lists register here; whenever a leg is freed every registered
// pointer to it becomes null, so none is left dangling.
void route_leg_pointer_register(FlightPlanLeg** slot);
void route_leg_pointer_unregister(FlightPlanLeg** slot);
