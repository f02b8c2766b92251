/*
 * Changes the pressure controller's shared state on panel input; each altitude entry acts in one
 * state only, cruise or return.
 */
#include "systems/pressurisation_entries.h"

#include "systems/irs_model.h"
#include "systems/pressurisation.h"

void pressurisation_flt_alt_raised() {
    if (g_press_state == PressState::kCruise) g_press_state = PressState::kClimb;
}

void pressurisation_return_flt_alt(int32_t flt_alt) {
    if (g_press_state != PressState::kReturn) return;
    for (const AdiruAirData& a : g_adiru) {
        if (!a.air_data_valid) continue;
        if (a.altitude + 200.0 > flt_alt) g_press_state = PressState::kClimb;
        // The first valid source decides alone, even when it leaves the state unchanged.
        return;
    }
}

void outflow_valve_manual_move(double delta) {
    double p = g_outflow_valve + delta;
    g_outflow_valve = p < 0.0 ? 0.0 : (p > 1.0 ? 1.0 : p);
}
