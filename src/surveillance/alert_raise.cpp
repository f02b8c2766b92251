/*
 * Turns one alert entry on or off and keeps the group flag, the master caution and the looping
 * sound in step with it. A raise takes one of three paths: system groups light the master caution
 * silently, the fire group adds the bell if powered, and the horn groups need power for any change
 * at all. A clear recomputes the flag from the entries left, stops the sound where the group has
 * one, and then drops the master caution if groups 0 to 12 show no flag.
 */
#include "surveillance/alert_raise.h"

#include "sound/sound_play.h"
#include "sound/sound_table.h"
#include "surveillance/alert_lights.h"
#include "surveillance/alert_table.h"
#include "systems/air_ground.h"
#include "systems/power_gate.h"

namespace {

constexpr uint32_t kTakeoffConfigGroup = 13, kGearGroup = 14, kCabinAltitudeGroup = 15;

bool in_group(uint32_t group, int32_t index) { return index >= 0 && index < kAlertGroupSizes[group]; }

// Acknowledged entries do not hold the flag up, though they are still active.
bool unacknowledged_left(const AlertGroup& g, uint32_t group) {
    for (int e = 0; e < kAlertGroupSizes[group]; ++e)
        if (g.entries[e].active && !g.entries[e].acknowledged) return true;
    return false;
}

void start_aural(uint32_t group) { sound_play_looping(alert_aural(group), 1); }
void stop_aural(uint32_t group) { sound_stop(alert_aural(group)); }

}  // namespace

const char* alert_aural(uint32_t group) {
    switch (group) {
        case kAlertFireGroup: return "Bell";
        case kGearGroup: return "LandingGear";
        case kTakeoffConfigGroup:
        case kCabinAltitudeGroup: return "TakeOffConfig";
        default: return nullptr;
    }
}

bool alert_aural_sounding(const char* word) { return sound_slot_position(sound_slot(word)) != 0; }

void alert_raise(uint32_t group, int32_t index) {
    if (group >= kAlertGroupCount) return;
    AlertGroup& g = g_alert_groups[group];
    const bool fits = in_group(group, index);
    if (group < kAlertSystemGroups) {
        g.flag = 1;
        if (fits) g.entries[index] = {1, 0};
        g_master_caution_flag = 1;
        return;
    }
    if (group == kAlertFireGroup) {
        // The master caution lights whether or not the fire warning itself has power.
        g_master_caution_flag = 1;
        if (!elec_powered(kBrkFireWarning, kBusBatterySection885)) return;
        g.flag = 1;
        if (!fits) return;
        g.entries[index] = {1, 0};
        start_aural(group);
        return;
    }
    // A refused raise leaves the entry inactive, which lets the caller see that it must try again.
    if (!fits || !g_pseu_powered || g_aural_unpowered) return;
    AlertEntry& entry = g.entries[index];
    // Checked before the entry is rewritten, so raising an active entry again does not restart its
    // sound.
    if (!entry.active) start_aural(group);
    // The gear group works without a flag; its entry alone shows that it is active.
    if (group != kGearGroup) g.flag = 1;
    entry = {1, 0};
    if (group == kCabinAltitudeGroup) g_cabin_altitude_horn = 1;
}

void alert_clear(uint32_t group, int32_t index) {
    if (group >= kAlertGroupCount) return;
    AlertGroup& g = g_alert_groups[group];
    if (in_group(group, index)) {
        g.entries[index] = {0, 0};
        const bool flag_was = g.flag != 0;
        if (group <= kTakeoffConfigGroup && !unacknowledged_left(g, group)) g.flag = 0;
        // For the bell and the take-off horn, the sound stops only if this call brought the flag
        // down, so one of several warnings can clear while the rest keep sounding.
        const bool flag_cleared = flag_was && g.flag == 0;
        if (group == kCabinAltitudeGroup) {
            g.flag = 0;
            g_cabin_altitude_horn = 0;
        }
        if (group >= kGearGroup || ((group == kAlertFireGroup || group == kTakeoffConfigGroup) && flag_cleared))
            stop_aural(group);
    }
    // Reached for any valid group, even when the index changed no entry.
    for (uint32_t s = 0; s <= kAlertFireGroup; ++s)
        if (g_alert_groups[s].flag) return;
    g_master_caution_flag = 0;
}
