// Rule R over the system groups and the fire group: an entry is raised when its condition comes up and
// cleared when it goes away, so an acknowledged entry whose condition stays is not raised again.
#include "surveillance/alert_update.h"

#include <cstddef>

#include "surveillance/alert_lights.h"
#include "surveillance/alert_raise.h"
#include "surveillance/alert_table.h"
#include "systems/air_conditioning.h"
#include "systems/apu.h"
#include "systems/doors.h"
#include "systems/electrical.h"
#include "systems/engines.h"
#include "systems/fire_protection.h"
#include "systems/flaps.h"
#include "systems/flight_controls.h"
#include "systems/fuel.h"
#include "systems/hydraulics.h"
#include "systems/ice_rain.h"
#include "systems/irs_model.h"
#include "systems/lights.h"
#include "systems/oxygen.h"
#include "systems/pressurisation.h"

namespace {

constexpr int kFlightControlGroup = 0, kFuelGroup = 4, kOverheadGroup = 9, kDoorGroup = 10;
constexpr int32_t kFuelAlertDelay = 180;

// The fire protection's two compartment fires keep the master caution as they found it.
bool quiet_caution(int group, int index) { return group == kAlertFireGroup && (index == 3 || index == 4); }

void follow(int group, int index, bool present, bool silent = false) {
    const AlertEntry& entry = g_alert_groups[group].entries[index];
    if (present && !entry.active) {
        const uint8_t flag = g_alert_groups[group].flag;
        const uint8_t caution = g_master_caution_flag;
        alert_raise(static_cast<uint32_t>(group), index);
        if (silent) g_alert_groups[group].flag = flag;
        if (silent || (quiet_caution(group, index) && caution == 0)) g_master_caution_flag = caution;
    } else if (!present && entry.active) {
        alert_clear(static_cast<uint32_t>(group), index);
    }
}

// Entries 0 and 1 wait 180 updates; then each tank's two pump pressures (A aft, B forward): both low is a
// caution, one alone is shown only by a recall; then the two centre pumps.
void fuel_entries() {
    const uint8_t delayed[2] = {g_cond_eng_valve[0], g_cond_eng_valve[1]};
    for (int e = 0; e < 2; ++e) {
        int32_t& delay = g_fuel_alert_delays[e];
        if (!delayed[e]) {
            delay = kFuelAlertDelay;
            follow(kFuelGroup, e, false);
        } else {
            if (delay > 0) --delay;
            follow(kFuelGroup, e, delay <= 0);
        }
    }
    const bool a[2] = {g_cond_l_aft_low_press != 0, g_cond_r_aft_low_press != 0};
    const bool b[2] = {g_cond_l_fwd_low_press != 0, g_cond_r_fwd_low_press != 0};
    for (int t = 0; t < 2; ++t) {
        const int first = 2 + 3 * t;
        follow(kFuelGroup, first, a[t] && b[t]);
        follow(kFuelGroup, first + 1, b[t] && !a[t], true);
        follow(kFuelGroup, first + 2, a[t] && !b[t], true);
    }
    follow(kFuelGroup, 8, g_cond_ctr_l_low_press != 0);
    follow(kFuelGroup, 9, g_cond_ctr_r_low_press != 0);
}

template <size_t N>
void follow_all(int group, const uint8_t (&present)[N]) {
    static_assert(N <= kAlertMaxEntries);
    for (size_t e = 0; e < N; ++e) follow(group, static_cast<int>(e), present[e] != 0);
}

// The flight control panel's lamps in their order, the flap step's AUTO SLAT FAIL in the middle.
void flight_control_entries() {
    const uint8_t (&c)[kFltControlLampCount] = g_cond_flt_control;
    follow_all(kFlightControlGroup, {c[kLampYawDamper], c[kLampFltControlALowPressure],
                                     c[kLampFltControlBLowPressure], c[kLampSpoilers], c[kLampStbyHydLowQuantity],
                                     c[kLampStbyHydLowPressure], c[kLampStbyRudOn], g_auto_slat_fail,
                                     c[kLampFeelDiffPress], c[kLampMachTrimFail], c[kLampSpeedTrimFail],
                                     c[kLampAssistOn]});
}

// Equipment cooling gives entries 0 and 1; entry 3 is never raised. Entries 5 and 6 stay dark: the third
// cooling lamp and the fire panel's LAVATORY SMOKE light only with their tests.
void overhead_entries() {
    follow_all(kOverheadGroup, {g_cond_cooling_off[0], g_cond_cooling_off[1]});
    follow(kOverheadGroup, 2, g_emer_exit_not_armed != 0);
    follow(kOverheadGroup, 4, g_cond_pass_oxy != 0);
    follow(kOverheadGroup, 7, g_elt_active != 0);
}

}  // namespace

// Each group's conditions as their system steps write them, in entry order: each a lamp's condition without
// its press-to-test and the lights test. A group's entries past those listed have no fault lamp behind them.
void alert_entries_step() {
    flight_control_entries();
    follow_all(1, {g_cond_drive[0], g_cond_drive[1], g_cond_stby_pwr_off, g_cond_transfer_bus_off[0],
                   g_cond_transfer_bus_off[1], g_cond_source_off[0], g_cond_source_off[1], g_cond_bat_discharge,
                   g_cond_tr_unit, g_cond_elec});
    follow_all(2, {g_cond_irs_on_dc[0], g_cond_irs_on_dc[1], g_cond_irs_fault[0], g_cond_irs_fault[1],
                   g_cond_irs_dc_fail[0], g_cond_irs_dc_fail[1], g_cond_gps, g_cond_ils, g_cond_mmr});
    follow_all(3, g_apu_light_cond);
    follow_all(5, {g_eng_ovht_cond[0], g_eng_ovht_cond[1], g_apu_det_fault});
    follow_all(6, {g_cond_cowl_disagree[0], g_cond_cowl_disagree[1], g_cond_window_ovht[0], g_cond_window_ovht[1],
                   g_cond_window_ovht[2], g_cond_window_ovht[3], g_cond_probe[0], g_cond_probe[1], g_cond_probe[2],
                   g_cond_probe[3], g_cond_probe[4], g_cond_probe[5], g_cond_probe[6], g_cond_probe[7]});
    follow_all(7, {g_alert_start_valve[0], g_alert_start_valve[1], g_alert_oil_bypass[0], g_alert_oil_bypass[1],
                   g_alert_low_oil[0], g_alert_low_oil[1], g_alert_eng_response[0], g_alert_eng_response[1]});
    follow_all(8, g_hyd_light_cond);
    overhead_entries();
    follow_all(11, {g_cond_bleed_trip_off[0], g_cond_bleed_trip_off[1], g_cond_wing_body_ovht[0],
                    g_cond_wing_body_ovht[1], g_cond_pack[0], g_cond_pack[1], g_cond_zone_temp[0],
                    g_cond_zone_temp[1], g_cond_zone_temp[2], g_cond_dual_bleed, g_cond_auto_fail,
                    g_cond_off_sched_descent, g_cond_high_alt_inop});
    follow_all(kAlertFireGroup, {g_eng_fire_light_cond[0], g_eng_fire_light_cond[1], g_apu_fire_light_cond,
                                 g_cargo_fire_fwd, g_cargo_fire_aft, g_wheel_well_fire_cond});
    fuel_entries();
    for (int e = 0; e < kDoorCount; ++e) follow(kDoorGroup, e, g_doors[e].position > 0.0);
}
