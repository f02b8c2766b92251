/*
 * Forwards per-frame entries to the steps of the units that do the work. The navigation radio and
 * ADF entries run several steps in a fixed order, receivers first and panels or displays after
 * them. The engine start seed and the door reset write the systems' records directly.
 */
#include "systems/system_steps.h"

#include "systems/display_electronics.h"
#include "systems/doors.h"
#include "systems/efis_clocks.h"
#include "systems/gls_receiver.h"
#include "sim/module_context.h"
#include "systems/nd_nearby.h"
#include "systems/radio_panels.h"
#include "systems/engines.h"
#include "systems/gear_step.h"
#include "systems/hydraulics_step.h"
#include "systems/nav_receivers.h"
#include "systems/irs.h"

#include "controls/panel_steps.h"
#include "controls/display_controls_records.h"
#include "controls/radios/nav_panel_records.h"

void update_hydraulics() { hydraulics_step(); }
void update_gear_and_brake_temps() { gear_step(); }
void update_nav_radios() {
    nav_receivers_step();
    efis_panels_step();
    display_controls_step();
    display_electronics_step();
    clocks_step();
}
void update_irs() { irs_update(); }
void update_adf_panel_display() {
    adf_receivers_step();
    adf_panel_display_step();
}
void update_nav_freq_types() { nav_panel_display_step(); }
void update_transponder_tcas() { transponder_tcas_step(); }
void update_nd_nearby_airports() { nd_nearby_step(); }

void engine_start_seed(int engine, bool running) {
    // Both records are indexed by engine, so any other index leaves before touching them.
    if (engine < 0 || engine > 1) return;
    if (running) {
        // A running engine returns with its start indication as it was; a stopped one has it
        // cleared below.
        g_start_progress[engine] = 121;
        return;
    }
    g_start_progress[engine] = 0;
    for (int32_t& v : g_engine_start_indication[engine]) v = 0;
}

void flight_controls_reset_working_values() {}


void doors_reset() {
    // Assigning a fresh DoorState gives each field its default value.
    for (DoorState& d : g_doors) d = DoorState{};
}
