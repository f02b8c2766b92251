/*
 * Owns the heap legs of the four route lists and does the work of creating, linking, copying and
 * freeing them. Procedure records become legs through leg_from_procedure, with hold_from_procedure
 * filling in a hold afterwards. Legs leave through free_leg, which first clears the registered
 * pointers to them and then frees the hold record with the leg. A leg's hold must therefore never
 * be shared between two legs. Freeing a procedure list likewise clears the route choices that
 * point into it first.
 */
#include "fmc/route/route_legs.h"
#include "base/load_values.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/held_apart.h"
#include "base/state_lock.h"
#include "base/text_field.h"
#include "navdb/procedures.h"
#include "platform/win.h"

FlightPlanLeg* g_route_heads[kRouteLists];
FlightPlanLeg* g_from_legs[kRouteLists];
double g_direct_to_course = -1.0;
uint8_t g_from_ppos_request;
uint8_t g_from_refresh_request;
int32_t g_active_route = 0;
uint8_t g_cdu_exec_lit[2];

char g_dep_runway[kRouteSlots][5];
RouteRunwayData g_origin_runway_data[kRouteSlots] = {kNoRouteRunwayData, kNoRouteRunwayData, kNoRouteRunwayData,
                                                     kNoRouteRunwayData};
RouteRunwayData g_dest_runway_data[kRouteSlots] = {kNoRouteRunwayData, kNoRouteRunwayData, kNoRouteRunwayData,
                                                   kNoRouteRunwayData};
double g_route_offset[kRouteSlots];
char g_offset_start[kRouteSlots][25];
char g_offset_end[kRouteSlots][25];

ProcedureLeg* g_selected_procedures[20][2];
// -1 means no choice, because 0 is a valid runway index.
int32_t g_vfr_runway_index[2][2][2] = {{{-1, -1}, {-1, -1}}, {{-1, -1}, {-1, -1}}};
double g_vfr_rwy_ext[2][2][2] = {{{-1.0, -1.0}, {-1.0, -1.0}}, {{-1.0, -1.0}, {-1.0, -1.0}}};
double g_vfr_fpa[2][2][2] = {{{-1.0, -1.0}, {-1.0, -1.0}}, {{-1.0, -1.0}, {-1.0, -1.0}}};
uint8_t g_approach_gs[2] = {1, 1};
uint8_t g_hold_exit_armed[2];

namespace {

// Holds the addresses of pointer variables, not of legs, so that a freed leg's pointers can be set
// to null where they live.
const HeldApart<std::vector<FlightPlanLeg**>> g_pointer_slots;

std::vector<FlightPlanLeg**>& pointer_slots() { return *g_pointer_slots; }

bool list_ok(int32_t list) { return list >= 0 && list < kRouteLists; }

void forget_leg(const FlightPlanLeg* leg) {
    for (FlightPlanLeg** slot : pointer_slots())
        if (*slot == leg) *slot = nullptr;
}

// Every way a leg leaves the lists ends here: its hold record goes with it, once.
void free_leg(FlightPlanLeg* leg) {
    if (leg == nullptr) return;
    // Must come before the frees: the registered pointers are matched by the leg's address, which
    // is only meaningful while the leg exists.
    forget_leg(leg);
    std::free(leg->hold);
    std::free(leg);
}

// Zeroed memory is not an empty leg, since 0 is a real coordinate and a real altitude; leg_init or
// a full copy has to follow. Returns null when memory runs out.
FlightPlanLeg* new_leg() { return static_cast<FlightPlanLeg*>(std::calloc(1, sizeof(FlightPlanLeg))); }

HoldRecord* copy_hold(const HoldRecord* src) {
    if (src == nullptr) return nullptr;
    auto* h = static_cast<HoldRecord*>(std::calloc(1, sizeof(HoldRecord)));
    if (h) *h = *src;
    return h;
}

// A byte copy whose hold record is its own (type 8 only) and whose links are the caller's.
FlightPlanLeg* clone_leg(const FlightPlanLeg* src) {
    FlightPlanLeg* leg = new_leg();
    if (leg == nullptr) return nullptr;
    *leg = *src;
    leg->next = leg->prev = nullptr;
    // Replaces the pointer that the byte copy brought over. Keeping it would leave two legs owning
    // one record, and it would be freed twice.
    leg->hold = src->type == LegType::kHold ? copy_hold(src->hold) : nullptr;
    return leg;
}

void unset_segments(FlightPlanLeg* leg) {
    for (auto& set : leg->segments)
        for (PathSegment& s : set) s = kClearedSegment;
}

}  // namespace

void route_leg_pointer_register(FlightPlanLeg** slot) {
    // Registering the same slot again changes nothing, so a single unregister is enough to remove
    // it.
    if (slot == nullptr) return;
    for (FlightPlanLeg** s : pointer_slots())
        if (s == slot) return;
    pointer_slots().push_back(slot);
}

// A slot has to be unregistered before its own storage goes away, because freeing a leg reads
// every registered slot.
void route_leg_pointer_unregister(FlightPlanLeg** slot) {
    auto& slots = pointer_slots();
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i] == slot) {
            slots.erase(slots.begin() + static_cast<long>(i));
            return;
        }
}

void leg_init(FlightPlanLeg* leg, bool clear_links) {
    if (leg == nullptr) return;
    if (leg->type == LegType::kHold && leg->hold) {
        leg->type = LegType::kDiscontinuity;
        std::free(leg->hold);
        leg->hold = nullptr;
    }
    // The links are saved across the memset, so a leg can be reset in place without breaking its
    // list; clear_links drops them for a leg that stands alone.
    FlightPlanLeg* next = leg->next;
    FlightPlanLeg* prev = leg->prev;
    HoldRecord* hold = leg->hold;   // owned only by type-8 legs, which handed theirs back above
    std::memset(leg, 0, sizeof *leg);
    if (!clear_links) {
        leg->next = next;
        leg->prev = prev;
    }
    std::free(hold);
    leg->type = LegType::kDiscontinuity;
    // From here on, fields for which zero would be a real value get their "none" marks.
    leg->lat = leg->lon = kUnsetCoord;
    leg->offset_lat = leg->offset_lon = kUnsetCoord;
    leg->course = leg->true_course = leg->heading = kUnsetLegValue;
    leg->speed_in_knots = 1;
    leg->speed_kt = kUnsetLegValue;
    leg->speed_mach = kUnsetLegValue;
    leg->alt1 = leg->alt2 = kNoAltitude;
    leg->pred_alt = kNoAltitude;
    leg->pred_fuel = kUnsetLegValue;
    leg->pred_time = kUnsetLegValue;
    leg->condition_alt = leg->radial = leg->radial3 = leg->radial4 = kUnsetLegValue;
    leg->dist = kUnsetLegValue;
    leg->ref_lat = leg->ref_lon = kUnsetCoord;
    leg->fa_coor_lat = leg->fa_coor_lon = kUnsetCoord;
    for (LegWeather& w : leg->weather) w = {-1000, -1, -1, -1000, 0};
    leg->alt_of_oat = leg->alt_ota = kNoAltitude;
    leg->work_lat = leg->work_lon = kUnsetCoord;
    leg->center_lat = leg->center_lon = kUnsetCoord;
    unset_segments(leg);
}

void leg_link(int32_t cdu, int32_t list, FlightPlanLeg* anchor, int32_t after, FlightPlanLeg* leg) {
    if (cdu < 0 || cdu > 1 || !list_ok(list) || anchor == nullptr || leg == nullptr || after < 0 || after > 1) return;
    // MOD lists are numbered 2 and 3, so this comparison picks out both.
    if (list >= kRte1Mod) leg->mod_inserted = 1;
    if (after) {
        leg->prev = anchor;
        // The anchor's old neighbour is read before the anchor is changed; in the other order the
        // rest of the list would be lost.
        leg->next = anchor->next;
        if (anchor->next) anchor->next->prev = leg;
        anchor->next = leg;
    } else {
        leg->prev = anchor->prev;
        leg->next = anchor;
        if (anchor->prev) anchor->prev->next = leg;
        anchor->prev = leg;
        // Only an insertion before the first leg moves the head. Inserting after an anchor never
        // does.
        if (g_route_heads[list] == anchor) g_route_heads[list] = leg;
    }
}

// The leg must belong to the list given, because only that list's head is checked and moved on.
void leg_remove(int32_t list, FlightPlanLeg* leg) {
    if (!list_ok(list) || leg == nullptr) return;
    if (g_route_heads[list] == leg) {
        g_route_heads[list] = leg->next;
        if (leg->next) leg->next->prev = nullptr;
    } else {
        if (leg->next) leg->next->prev = leg->prev;
        if (leg->prev) leg->prev->next = leg->next;
    }
    free_leg(leg);
}

bool leg_insert_discontinuity(int32_t cdu, int32_t list, FlightPlanLeg* anchor, int32_t after) {
    if (cdu < 0 || cdu > 1 || !list_ok(list) || anchor == nullptr || after < 0 || after > 1) return false;
    FlightPlanLeg* neighbour = after ? anchor->next : anchor->prev;
    // Keeps two discontinuities from standing side by side. At either end of the list there is no
    // neighbour, and only the anchor's type counts.
    if (anchor->type == LegType::kDiscontinuity || (neighbour && neighbour->type == LegType::kDiscontinuity)) return false;
    FlightPlanLeg* leg = new_leg();
    if (leg == nullptr) return false;
    leg_init(leg, true);
    leg_link(cdu, list, anchor, after, leg);
    return true;
}

// Everything but the offset position, the true course, the distances, the predictions the FMC recomputes
// and the links.
void leg_copy(FlightPlanLeg* dst, const FlightPlanLeg* src) {
    if (dst == nullptr || src == nullptr || dst == src) return;
    // The assignment below overwrites everything, including the links and the hold pointer, so the
    // old leg is kept whole to restore from and to free its hold.
    const FlightPlanLeg keep = *dst;
    *dst = *src;
    dst->offset_lat = keep.offset_lat;
    dst->offset_lon = keep.offset_lon;
    dst->true_course = keep.true_course;
    dst->reserved = keep.reserved;
    dst->pred_speed = keep.pred_speed;
    dst->pred_clock = keep.pred_clock;
    dst->direct_dist = keep.direct_dist;
    dst->path_dist = keep.path_dist;
    dst->path_dist_total = keep.path_dist_total;
    dst->vpath_leg_speed = keep.vpath_leg_speed;
    dst->pred_sched_speed = keep.pred_sched_speed;
    dst->pred_target_cas = keep.pred_target_cas;
    dst->pred_alt_source = keep.pred_alt_source;
    dst->pred_target_alt = keep.pred_target_alt;
    dst->pred_distance = keep.pred_distance;
    dst->vpath_alt = keep.vpath_alt;
    dst->vpath_speed = keep.vpath_speed;
    dst->vpath_angle = keep.vpath_angle;
    dst->vpath_valid = keep.vpath_valid;
    // The destination stays where it is in its own list; the source's links would tie it into the
    // other one.
    dst->next = keep.next;
    dst->prev = keep.prev;
    // A leg marked map is always one to be crossed, the same rule leg_from_procedure applies.
    if (src->map) dst->cross_this_point = 1;
    // The destination gets its own hold record, and its previous one, still held in keep, is freed
    // afterwards.
    dst->hold = src->type == LegType::kHold ? copy_hold(src->hold) : nullptr;
    std::free(keep.hold);
}

void leg_list_copy(int32_t dst, int32_t src) {
    // Copying a list onto itself has to stop here, as the destination is freed before the source
    // is read.
    if (dst == src || !list_ok(dst) || !list_ok(src)) return;
    const FlightPlanLeg* head = g_route_heads[src];
    leg_list_free(dst);
    // The free above left the destination's FROM leg null, which stays so when the source has
    // none.
    if (const FlightPlanLeg* from = g_from_legs[src]) g_from_legs[dst] = clone_leg(from);
    FlightPlanLeg* last = nullptr;
    for (const FlightPlanLeg* s = head; s != nullptr; s = s->next) {
        FlightPlanLeg* leg = clone_leg(s);
        // When memory runs out the copy ends early, but the legs already made are correctly
        // linked.
        if (leg == nullptr) break;
        leg->prev = last;
        if (last)
            last->next = leg;
        else
            g_route_heads[dst] = leg;
        last = leg;
    }
}

void leg_list_free(int32_t list) {
    if (!list_ok(list)) return;
    FlightPlanLeg* leg = g_route_heads[list];
    // The head is cleared before the first leg is freed, so it never points to freed memory during
    // the loop.
    g_route_heads[list] = nullptr;
    while (leg) {
        // Read before the leg is freed, since the link goes with it.
        FlightPlanLeg* next = leg->next;
        if (next) next->prev = nullptr;
        free_leg(leg);
        leg = next;
    }
    free_leg(g_from_legs[list]);
    g_from_legs[list] = nullptr;
}

void leg_find_by_key(int32_t list, const char* key, FlightPlanLeg** out) {
    if (out == nullptr) return;
    *out = nullptr;
    // An empty key is refused because leg_init leaves a leg's key empty, and such legs would
    // otherwise match.
    if (!list_ok(list) || key == nullptr || key[0] == '\0') return;
    for (FlightPlanLeg* leg = g_route_heads[list]; leg; leg = leg->next)
        if (std::strcmp(leg->key, key) == 0) {
            *out = leg;
            return;
        }
}

// Uses name1, so the shown name has to be set first. A name1 of "ABC" and a random 123 give
// "ABC+123".
void leg_new_key(FlightPlanLeg* leg) {
    if (leg) std::snprintf(leg->key, sizeof leg->key, "%.20s+%d", leg->name1, plat::crt_rand());
}

// Fills the leg from the published record but leaves its type, links, course and hold record
// untouched; those are up to the caller or hold_from_procedure.
void leg_from_procedure(int32_t list, FlightPlanLeg* leg, const ProcedureLeg* proc) {
    if (leg == nullptr || proc == nullptr) return;
    copy_text_field(leg->name, proc->fix_ident);
    // The order matters: name1 is made from name, and the key from name1.
    make_waypoint_name(leg->name, leg->name1, list, 0);
    leg_new_key(leg);
    leg->lat = proc->position.lat;
    leg->lon = proc->position.lon;
    leg->leg_type = proc->leg_class;
    leg->cross_this_point = proc->overfly;
    leg->condition_point = proc->no_fix;
    leg->speed_constraint = proc->speed_valid;
    leg->speed_kind = proc->speed_type;
    leg->speed_in_knots = proc->speed_block;
    leg->speed_kt = proc->speed;
    leg->speed_mach = proc->speed_block_value;
    leg->alt_kind = proc->alt_type;
    leg->alt1 = proc->alt_upper;
    leg->alt2 = proc->alt_lower;
    leg->condition = proc->label_kind;
    leg->condition_alt = proc->label_altitude;
    leg->radial = proc->radial;
    leg->dist = proc->distance;
    leg->radial3 = proc->intercept_course;
    leg->radial4 = proc->next_course;
    leg->center_lat = proc->arc_centre.lat;
    leg->center_lon = proc->arc_centre.lon;
    copy_text_field(leg->frequence, proc->navaid_freq);
    copy_text_field(leg->frequence_id, proc->navaid_ident);
    leg->ref_lat = proc->navaid_position.lat;
    leg->ref_lon = proc->navaid_position.lon;
    leg->fa_coor_lat = proc->course_from_fix.lat;
    leg->fa_coor_lon = proc->course_from_fix.lon;
    leg->slope = proc->glide_slope;
    leg->dist2 = proc->leg_distance;
    leg->map = proc->missed_approach;
    // Values below 1 become 0, meaning no turn direction.
    leg->turn_dir = proc->turn_direction >= 1 ? proc->turn_direction : 0;
    leg->turn_direction = leg->turn_dir;
    if (leg->map) leg->cross_this_point = 1;
}

// Run it after leg_from_procedure, since it reads the leg's turn_dir and alt1. The hold record
// must already be allocated.
void hold_from_procedure(FlightPlanLeg* leg, const ProcedureLeg* proc) {
    if (leg == nullptr || leg->hold == nullptr || proc == nullptr) return;
    HoldRecord* h = leg->hold;
    leg->course = proc->course;
    h->inbound_crs = proc->course;
    h->quad[0] = '\0';
    // Only a left turn gives "L"; a leg with no turn direction holds to the right.
    copy_text_field(h->dir, leg->turn_dir == 1 ? "L" : "R");
    // One number carries either a time or a distance. Zero or less gives a default time: 1.5
    // minutes above 14000 ft, otherwise 1.0, also when alt1 is unset at -1000. From 1000 up it is
    // minutes times 10000, so 15000 gives 1.5 minutes. Anything between is NM, so 5.0 gives a 5 NM
    // leg. The measure not in use is set to -1.
    double x = proc->leg_distance;
    if (x <= 0.0) {
        h->leg_time = leg->alt1 > 14000 ? 1.5 : 1.0;
        h->leg_dist = -1.0;
    } else if (x >= 1000.0) {
        h->leg_time = x / 10000.0;
        h->leg_dist = -1.0;
    } else {
        h->leg_time = -1.0;
        h->leg_dist = x;
    }
    h->pred_time = h->efc_time = h->spare = -1;
}

void procedure_list_free_kind(int32_t kind) {
    if (kind < 0 || kind >= kProcedureKinds) return;
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);   // the loading threads publish under it
    // Only kinds 0 to 19 have route choices, ten for each route; the others go straight to the
    // free.
    if (kind < 20) {
        // Active and MOD choices both point at records of this list, so they are cleared before
        // the chain is freed.
        g_selected_procedures[kind][0] = g_selected_procedures[kind][1] = nullptr;
        int32_t k = kind % 10;
        // These two kinds also carry the runway-only choices, 4 at the origin and 8 at the
        // destination. Kind 18 gives route 1 (RTE 2) and k = 8, so the destination entries of RTE
        // 2 are reset.
        if (k == 4 || k == 8) {
            int32_t route = kind / 10, end = k == 4 ? 0 : 1;
            g_vfr_runway_index[route][end][0] = g_vfr_runway_index[route][end][1] = -1;
        }
    }
    procedure_free_chain(procedure_list_take(kind));
    procedure_release_retired(kind);
}

namespace {
// The route lists and the loaded procedures are heap chains: a reset frees them before their heads go back.
void route_lists_release() {
    // Freeing legs still writes to the registered pointer slots, so those must remain valid while
    // this runs.
    for (int32_t list = 0; list < kRouteLists; ++list) leg_list_free(list);
    for (int32_t kind = 0; kind < kProcedureKinds; ++kind) procedure_list_free_kind(kind);
}
}  // namespace

LOAD_VALUES_RELEASE(route_lists_release)

LOAD_VALUES(g_active_route, g_approach_gs, g_cdu_exec_lit, g_dep_runway, g_dest_runway_data, g_direct_to_course,
            g_from_legs, g_from_ppos_request, g_from_refresh_request, g_hold_exit_armed, g_offset_end,
            g_offset_start, g_origin_runway_data, g_pointer_slots, g_route_heads, g_route_offset,
            g_selected_procedures, g_vfr_fpa, g_vfr_runway_index, g_vfr_rwy_ext)
