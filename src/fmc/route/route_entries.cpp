/*
 * Plain setters for the lateral offset of a route slot and for the transition altitude and level.
 * They do no range check, so the caller must pass a valid slot.
 */
#include "fmc/route/route_entries.h"

#include <cstdio>

#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"

namespace {

// Names longer than 24 characters are cut to leave room for the terminator.
void set_name(char (&to)[25], const char* name) {
    if (name) std::snprintf(to, sizeof to, "%s", name);
    else to[0] = '\0';
}

}  // namespace

void fmc_enter_offset(int32_t slot, double nm) { g_route_offset[slot] = nm; }

void fmc_delete_offset(int32_t slot) {
    g_route_offset[slot] = 0.0;
    // The names go with the distance, so a later offset does not inherit old end points.
    g_offset_start[slot][0] = g_offset_end[slot][0] = '\0';
}

void fmc_enter_offset_start(int32_t slot, const char* name) { set_name(g_offset_start[slot], name); }

void fmc_enter_offset_end(int32_t slot, const char* name) { set_name(g_offset_end[slot], name); }

void fmc_set_transition_altitude(int32_t feet) { g_transition_altitude = feet; }

void fmc_set_transition_level(int32_t feet) { g_transition_level = feet; }
