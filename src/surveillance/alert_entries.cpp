/*
 * Carries out the warning panel's button actions on the shared alert table and flags.
 * Acknowledging marks active entries and drops the flags; a recall takes the mark off again and
 * raises the flags anew from the entries and the paired system states. Whether an entry is active
 * is only read here, never changed.
 */
#include "surveillance/alert_entries.h"

#include <cstdint>

#include "autoflight/autoflight.h"
#include "sound/sound_play.h"
#include "surveillance/alert_lights.h"
#include "surveillance/alert_raise.h"
#include "surveillance/alert_table.h"
#include "surveillance/gpws_records.h"
#include "systems/flight_controls.h"

namespace {

// Sets but never clears: a recall flag stays up after its condition ends, until alerts_acknowledge
// resets it.
bool raise(uint8_t& flag, bool condition) {
    if (condition) flag = 1;
    return condition;
}

// The recall's own annunciators; true when any was set.
bool recall_flags(const bool one_pump_running[kRecallPumpStates]) {
    uint8_t* f = g_recall_flags;
    // Gathered with |= because || would skip the remaining raise calls after the first true one.
    bool any = false;
    any |= raise(f[0], g_irs_status_pair[0] != g_irs_status_pair[1]);
    any |= raise(f[1], g_nav_radio_pairs[0][0] != g_nav_radio_pairs[0][1]);
    any |= raise(f[2], g_nav_radio_pairs[1][0] != g_nav_radio_pairs[1][1]);
    any |= raise(f[3], g_flight_control_pair[0] != g_flight_control_pair[1]);
    bool fcc = g_fcc_available[0] != g_fcc_available[1];
    any |= raise(f[4], fcc);
    any |= raise(f[5], fcc);
    for (int p = 0; p < kRecallPumpStates; ++p) any |= raise(f[6 + p], one_pump_running[p]);
    // These two flags are left out of the result, so alone they do not light the master caution.
    raise(f[10], g_flight_control_source_flags[0]);
    raise(f[11], g_flight_control_source_flags[1]);
    return any;
}

}  // namespace

void alerts_acknowledge() {
    g_master_caution_flag = 0;
    g_master_caution_second = 0;
    g_lights_test_active = 0;
    for (uint8_t& f : g_recall_flags) f = 0;
    for (int g = 0; g < kAlertSystemGroups; ++g) {
        g_alert_groups[g].flag = 0;
        for (int e = 0; e < kAlertGroupSizes[g]; ++e)
            if (g_alert_groups[g].entries[e].active) g_alert_groups[g].entries[e].acknowledged = 1;
    }
    for (int32_t& t : g_apu_annunciation_timers) t = -1;
}

void fire_warning_acknowledge() {
    AlertGroup& fire = g_alert_groups[kAlertFireGroup];
    for (int e = 0; e < kAlertGroupSizes[kAlertFireGroup]; ++e)
        if (fire.entries[e].active) fire.entries[e].acknowledged = 1;
    // The master caution flags are left as they are.
    fire.flag = 0;
    sound_stop(alert_aural(kAlertFireGroup));
}

void alerts_recall(const bool one_pump_running[kRecallPumpStates]) {
    bool any = false;
    for (int g = 0; g < kAlertSystemGroups; ++g)
        for (int e = 0; e < kAlertGroupSizes[g]; ++e) {
            AlertEntry& entry = g_alert_groups[g].entries[e];
            // A group without active entries keeps its flag as it was.
            if (!entry.active) continue;
            entry.acknowledged = 0;
            g_alert_groups[g].flag = 1;
            any = true;
        }
    if (recall_flags(one_pump_running)) any = true;
    if (any) g_master_caution_flag = 1;
}

void gpws_glideslope_inhibit() {
    if (g_gpws_alert_code == kGpwsGlideslope) g_gs_inhibit = 1;
}
