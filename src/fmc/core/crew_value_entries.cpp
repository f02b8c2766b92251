/*
 * Writes crew entries into the shared records and keeps the values that depend on each other in
 * step. A step altitude goes to the MOD element [1] only, after its MOD group is begun. Airport
 * and gate positions are stored with their display text, and entering or clearing the airport
 * clears the gate, so a gate has to be entered after its airport.
 */
#include "fmc/core/crew_value_entries.h"

#include <cstdio>

#include "base/entry_formats.h"
#include "cdu/keys/vnav_entries.h"
#include "fmc/core/takeoff_entries.h"
#include "fmc/core/crew_entry_records.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_mod.h"

void fmc_enter_step_altitude(int32_t cdu, int32_t feet) {
    mod_begin_group3(cdu);
    g_step_altitude[1] = feet;
}

bool fmc_delete_step_altitude(int32_t cdu) {
    if (g_mod_group3_pending) {
        if (g_step_altitude[1] != kNoAltitude) g_step_altitude[1] = kNoAltitude;
    } else {
        // With no group pending and nothing to delete, returning here avoids opening an empty
        // modification.
        if (g_step_altitude[0] == kNoAltitude) return false;
        mod_begin_group3(cdu);
        g_step_altitude[1] = kNoAltitude;
    }
    return true;
}

void fmc_enter_approach_gross_weight(double kg) {
    g_approach_gross_weight = kg;
    g_approach_gw_follow = 0;
}

void fmc_approach_gross_weight_follow() {
    g_approach_gross_weight = g_gross_weight;
    g_approach_gw_follow = 1;
}

void fmc_enter_takeoff_height(int32_t which, int32_t feet, bool entered) {
    switch (which) {
    case 0: fmc_enter_acceleration_height(feet); break;
    case 1: THR_REDUCTION = feet; break;
    default: ACCEL_HT_EO = feet; break;
    }
    // The index reaches a three-element array, so callers must keep it within 0..2 although the
    // switch accepts other values.
    g_takeoff_heights_entered[which] = entered ? 1 : 0;
}

void fmc_enter_ref_airport(const char* ident, LatLon position) {
    g_ref_airport_pos = position;
    format_lat_lon(position, g_ref_airport_pos_text);
    // Holds four characters and the terminator; snprintf cuts a longer ident.
    std::snprintf(g_ref_airport, sizeof g_ref_airport, "%s", ident);
    fmc_gate_clear();
}

void fmc_ref_airport_clear() {
    g_ref_airport[0] = g_ref_airport_pos_text[0] = '\0';
    g_ref_airport_pos = kUnsetPosition;
    fmc_gate_clear();
}

void fmc_enter_gate(const char* ident, LatLon position) {
    std::snprintf(g_gate, sizeof g_gate, "%s", ident);
    g_gate_pos = position;
    format_lat_lon(position, g_gate_pos_text);
}

void fmc_gate_clear() {
    g_gate[0] = g_gate_pos_text[0] = '\0';
    g_gate_pos = kUnsetPosition;
}

void nav_inhibit_clear(int32_t slot) {
    g_nav_inhibit_idents[slot][0] = '\0';
    g_nav_inhibit_position[slot] = kUnsetPosition;
}
