/*
 * Calls the FMC entry functions directly and checks which globals change: the active value, its
 * modified copy or the pending flag. One test covers the switch to the cruise phase instead. No
 * fixture resets the globals, so a test either sets what it needs or counts on start values, as
 * the ISA deviation test does when it expects g_mod_pending at 0.
 */
#include <gtest/gtest.h>

#include "fmc/core/fmc_values.h"
#include "fmc/core/perf_init_entries.h"
#include "fmc/core/phase_changes.h"
#include "fmc/core/takeoff_entries.h"
#include "perf/atmosphere.h"

namespace {

// The key-value rule: straight into the active value until it is set, then through MOD group 1.
TEST(FmcEntries, KeyValuesGoThroughTheModificationOnceSet) {
    // Captureless lambdas convert to plain function pointers, so one table can drive globals of
    // different types; the reserves are cut to int32_t for the comparison. -1 stands for unset.
    struct Case {
        const char* what;
        void (*set_active)();
        void (*enter)();
        int32_t (*active)();
        int32_t (*modified)();
        int32_t active_after, modified_after;
        uint8_t pending_after;
    } cases[] = {
        {"cost index unset", [] {}, [] { fmc_enter_cost_index(0, 80); }, [] { return g_cost_index; },
         [] { return g_cost_index_mod; }, 80, -1, 0},
        {"cost index set", [] { g_cost_index = 40; }, [] { fmc_enter_cost_index(0, 80); },
         [] { return g_cost_index; }, [] { return g_cost_index_mod; }, 40, 80, 1},
        {"reserves unset", [] {}, [] { fmc_enter_reserves(1, 3000.0); },
         [] { return static_cast<int32_t>(g_fuel_reserves); }, [] { return static_cast<int32_t>(g_fuel_reserves_mod); },
         3000, -1, 0},
        {"reserves set", [] { g_fuel_reserves = 2000.0; }, [] { fmc_enter_reserves(1, 3000.0); },
         [] { return static_cast<int32_t>(g_fuel_reserves); }, [] { return static_cast<int32_t>(g_fuel_reserves_mod); },
         2000, 3000, 1},
    };
    for (const Case& c : cases) {
        g_cost_index = g_cost_index_mod = -1;
        g_fuel_reserves = g_fuel_reserves_mod = -1.0;
        // The flag is cleared for each row: the 1 left by "cost index set" would otherwise fail
        // "reserves unset", which expects 0.
        g_mod_pending = 0;
        c.set_active();
        c.enter();
        EXPECT_EQ(c.active(), c.active_after) << c.what;
        EXPECT_EQ(c.modified(), c.modified_after) << c.what;
        EXPECT_EQ(g_mod_pending, c.pending_after) << c.what;
    }
}

TEST(FmcEntries, GrossWeightAlwaysModifiesAndTheZfwFollowsTheFuel) {
    g_gross_weight = 60000.0;
    g_fmc_fuel = 8000.0;
    // The modified zero fuel weight is the typed weight less the FMC fuel, 65000 - 8000 = 57000,
    // while the active 60000 stays as it was.
    fmc_enter_gross_weight(0, 65000.0);
    EXPECT_EQ(g_mod_pending, 1);
    EXPECT_EQ(g_gross_weight, 60000.0);
    EXPECT_EQ(g_mod_gross_weight, 65000.0);
    EXPECT_EQ(g_mod_zfw, 57000.0);
}

TEST(FmcEntries, IsaDeviationGivesTheTopOfClimbTemperature) {
    g_cruise_alt = 35000;
    fmc_enter_isa_deviation(0, 10.0);
    EXPECT_EQ(g_mod_pending, 0) << "PERF INIT is not active yet";
    EXPECT_EQ(g_isa_dev, 10.0);
    EXPECT_DOUBLE_EQ(g_tc_oat, isa_temperature_c(35000) + 10.0);
}

TEST(FmcEntries, TakeoffSpeedIsConfirmedOnlyWhenShown) {
    g_v1 = 140.0;
    fmc_confirm_takeoff_speed(0);
    EXPECT_EQ(g_v1_set, 0) << "no weight and flaps: the speed is not shown";
    g_gross_weight = 60000.0;
    TO_FLAP = 5;
    fmc_confirm_takeoff_speed(0);
    EXPECT_EQ(g_v1_set, 1);
    // Typing a speed stores it and sets its flag in one step, with no confirmation needed. Index 2
    // is V2, index 0 above is V1.
    fmc_enter_takeoff_speed(2, 150.0);
    EXPECT_EQ(g_v2, 150.0);
    EXPECT_EQ(g_v2_set, 1);
    fmc_delete_takeoff_speed(2);
    EXPECT_EQ(g_v2_set, 0);
}

TEST(FmcEntries, CruiseCarriesOnlyAnEngineOutClimbSpeedMode) {
    struct Case {
        SpeedMode climb_mode, cruise_after;
    } cases[] = {{SpeedMode::ClimbMaxAngle, SpeedMode::SelectedCas},
                 {SpeedMode::EngineOut, SpeedMode::EngineOut},
                 {SpeedMode::EngineOutMach, SpeedMode::EngineOutMach},
                 {SpeedMode::ClimbCasMach, SpeedMode::SelectedCas}};
    for (const Case& c : cases) {
        g_clb_speed_mode[0] = c.climb_mode;
        // Preset for each row, because the row before may have left an engine-out mode here: the
        // last row follows EngineOutMach and expects SelectedCas.
        g_crz_speed_mode[0] = SpeedMode::SelectedCas;
        fmc_phase_cruise();
        EXPECT_EQ(g_flight_phase, FlightPhase::Cruise);
        EXPECT_EQ(g_n1_limit_sel, 4);
        EXPECT_EQ(g_crz_speed_mode[0], c.cruise_after) << static_cast<int32_t>(c.climb_mode);
    }
}

}  // namespace
