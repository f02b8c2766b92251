/*
 * Calls alert_raise and alert_clear directly, without a full alerts update, and checks how one
 * entry spreads to its group flag, the master caution and the horns. These live in shared globals,
 * so the table tests empty the groups before each row. Groups 12 to 15 differ from the ordinary
 * ones: they depend on power, start and stop sounds, and may leave the master caution alone.
 */
#include <gtest/gtest.h>

#include "support/sound_recorder/sound_recorder.h"
#include "surveillance/alert_lights.h"
#include "surveillance/alert_raise.h"
#include "surveillance/alert_table.h"
#include "systems/air_ground.h"
#include "systems/electrical.h"
#include "systems/electrical_ids.h"

namespace {

// Breaker and bus move together, so passing false really takes the power away again after a row
// that had it.
void power_fire_warning(bool on) {
    g_circuit_breakers[kBrkFireWarning] = on;
    g_bus_powered[kBusBatterySection885] = on;
}

int horn_starts(const char* word) { return sound_requests(word, 1); }
// The recorder stores a stop under "stop " plus the word, with flag 0. The temporary string lives
// until the whole call returns, so the pointer stays valid for it.
int horn_stops(const char* word) { return sound_requests((std::string("stop ") + word).c_str(), 0); }

}  // namespace

TEST(AlertRaise, SetsFlagsByGroupRules) {
    struct Case {
        uint32_t group;
        int32_t index;
        bool fire_power;
        bool entry;          // the entry became active
        bool group_flag;
        bool master_caution;
        int bells;
    };
    // The bell goes with an entry that becomes active, not with the flags: group 12 index 6 raises
    // the group flag and the master caution but rings nothing, while index 2 rings once when
    // powered and not at all when unpowered.
    const Case cases[] = {
        {0, 12, true, false, true, true, 0},     // past the group's end: flags only
        {0, 3, true, true, true, true, 0},
        {12, 2, false, false, false, true, 0},   // fire warning unpowered: master caution only
        {12, 2, true, true, true, true, 1},
        {12, 6, true, false, true, true, 0},
        {13, 11, true, false, false, false, 0},  // past the take-off configuration group
        {16, 0, true, false, false, false, 0},   // no such group
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "group " << c.group << " index " << c.index);
        for (AlertGroup& g : g_alert_groups) g = {};
        g_master_caution_flag = 0;
        g_sound_requests.clear();
        power_fire_warning(c.fire_power);
        alert_raise(c.group, c.index);
        // A group number past the table is looked up as group 0, which keeps the read inside the
        // array and also shows that the refused call left group 0 untouched.
        const uint32_t g = c.group < kAlertGroupCount ? c.group : 0;
        // The index is tested before it is used; one outside the entry array counts as not active.
        const bool entry = c.index >= 0 && c.index < kAlertMaxEntries && g_alert_groups[g].entries[c.index].active;
        EXPECT_EQ(entry, c.entry);
        EXPECT_EQ(g_alert_groups[g].flag != 0, c.group_flag);
        EXPECT_EQ(g_master_caution_flag != 0, c.master_caution);
        EXPECT_EQ(horn_starts("Bell"), c.bells);
    }
}

TEST(AlertRaise, GearHornStartsOnceAndAlwaysStopsOnClear) {
    alert_raise(14, 0);
    // Raising an active entry again must not ask for the horn a second time.
    alert_raise(14, 0);
    EXPECT_EQ(horn_starts("LandingGear"), 1);
    EXPECT_EQ(g_alert_groups[14].entries[0].active, 1);
    alert_clear(14, 0);
    EXPECT_EQ(horn_stops("LandingGear"), 1);
    EXPECT_EQ(g_alert_groups[14].entries[0].active, 0);
}

TEST(AlertRaise, HornGroupsWaitForAuralAndAirGroundPower) {
    g_aural_unpowered = 1;
    alert_raise(13, 2);
    EXPECT_EQ(g_alert_groups[13].entries[2].active, 0);
    // Aural power is restored before the air-ground power is removed, so the next refusal can be
    // put down to g_pseu_powered alone.
    g_aural_unpowered = 0;
    g_pseu_powered = 0;
    alert_raise(15, 0);
    EXPECT_EQ(g_alert_groups[15].entries[0].active, 0);
    g_pseu_powered = 1;
    alert_raise(15, 0);
    EXPECT_EQ(g_alert_groups[15].flag, 1);
    EXPECT_EQ(g_cabin_altitude_horn, 1);
    EXPECT_EQ(g_master_caution_flag, 0);
    // The cabin altitude horn shares its sound with the take-off configuration warning. A count of
    // one therefore also proves that the two refused raises started nothing.
    EXPECT_EQ(horn_starts("TakeOffConfig"), 1);
    alert_clear(15, 0);
    EXPECT_EQ(g_alert_groups[15].flag, 0);
    EXPECT_EQ(g_cabin_altitude_horn, 0);
    EXPECT_EQ(horn_stops("TakeOffConfig"), 1);
}

TEST(AlertClear, KeepsFlagsWhileAnUnacknowledgedEntryIsLeft) {
    struct Case {
        uint8_t other_acknowledged;
        uint8_t other_group_flag;   // group 11 still raised
        bool group_flag;
        bool master_caution;
    };
    // An acknowledged neighbour does not keep the group flag, an unacknowledged one does. The
    // master caution looks further: in the last row group 3 goes out but the raised group 11 keeps
    // the caution on.
    const Case cases[] = {{1, 0, false, false}, {0, 0, true, true}, {1, 1, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "acknowledged " << int(c.other_acknowledged) << " group 11 "
                                          << int(c.other_group_flag));
        for (AlertGroup& g : g_alert_groups) g = {};
        alert_raise(3, 0);
        // The neighbour is written directly as active, with its acknowledgement, so no second
        // raise affects the flags.
        g_alert_groups[3].entries[1] = {1, c.other_acknowledged};
        g_alert_groups[11].flag = c.other_group_flag;
        alert_clear(3, 0);
        EXPECT_EQ(g_alert_groups[3].entries[0].active, 0);
        EXPECT_EQ(g_alert_groups[3].flag != 0, c.group_flag);
        EXPECT_EQ(g_master_caution_flag != 0, c.master_caution);
    }
}

TEST(AlertClear, FireBellStopsOnlyWithTheLastUnacknowledgedFire) {
    power_fire_warning(true);
    alert_raise(12, 0);
    alert_raise(12, 1);
    // Entry 1 is still an unacknowledged fire, so the bell has to go on; the stop comes with the
    // second clear.
    alert_clear(12, 0);
    EXPECT_EQ(horn_stops("Bell"), 0);
    alert_clear(12, 1);
    EXPECT_EQ(horn_stops("Bell"), 1);
    EXPECT_EQ(g_master_caution_flag, 0);
}
