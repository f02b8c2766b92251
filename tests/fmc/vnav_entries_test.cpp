/*
 * Checks that entered performance values land in the right global field and leave the rest alone.
 * Many of these globals are pairs, with the active set at index 0 and the MOD set at index 1, so
 * an entry shows at index 1 while index 0 keeps its value. A test seeds the globals, calls an
 * entry, delete or exec function and reads the globals back. There is no fixture to reset anything
 * between tests, so a test has to seed whatever state its result depends on.
 */
#include <gtest/gtest.h>

#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/panel_entries.h"
#include "fmc/core/vnav_entries.h"

namespace {

// Which speed mode a target-speed entry gives and where its halves go: the MOD set only, the engine-out
// speeds while an engine is out.
TEST(VnavEntries, TargetSpeedsGiveTheirModeAndField) {
    const int32_t cas = 280;
    const double mach = 0.78;
    // One row per entry form. The members are plain function pointers, which is why the lambdas
    // capture nothing, and the getters read the globals only when called, after the entry has run.
    struct Case {
        const char* what;
        void (*enter)(const int32_t*, const double*);
        // Which halves are passed; a half not given reaches the entry function as a null pointer.
        bool give_cas, give_mach;
        SpeedMode initial_mode;    // the MOD mode before, for the cruise pages' engine-out rule
        SpeedMode (*mode)();
        SpeedMode mode_after;
        int32_t (*speed_field)();   // the CAS field the entry should fill; nullptr for none
        // Null when the row expects no Mach field to change; the count further down then has to be
        // zero.
        double (*mach_field)();     // the Mach field it should fill
    } cases[] = {
        {"CLB both", [](const int32_t* c, const double* m) { fmc_enter_climb_speed(c, m, false); }, true, true, SpeedMode::None,
         [] { return g_clb_speed_mode[1]; }, SpeedMode::ClimbCasMach, [] { return g_clb_sel_speed[1]; }, [] { return g_clb_sel_mach[1]; }},
        {"CLB CAS", [](const int32_t* c, const double* m) { fmc_enter_climb_speed(c, m, false); }, true, false, SpeedMode::None,
         [] { return g_clb_speed_mode[1]; }, SpeedMode::SelectedCas, [] { return g_clb_sel_speed[1]; }, nullptr},
        {"CLB Mach engine out", [](const int32_t* c, const double* m) { fmc_enter_climb_speed(c, m, true); }, false,
         true, SpeedMode::None, [] { return g_clb_speed_mode[1]; }, SpeedMode::EngineOutMach, nullptr, [] { return g_clb_eo_mach[1]; }},
        {"CLB CAS engine out", [](const int32_t* c, const double* m) { fmc_enter_climb_speed(c, m, true); }, true,
         false, SpeedMode::None, [] { return g_clb_speed_mode[1]; }, SpeedMode::EngineOutCas, [] { return g_clb_eo_speed[1]; }, nullptr},
        {"CRZ Mach", [](const int32_t* c, const double* m) { fmc_enter_cruise_speed(VnavSpeeds::Cruise, c, m); },
         false, true, SpeedMode::Econ, [] { return g_crz_speed_mode[1]; }, SpeedMode::SelectedMach, nullptr, [] { return g_crz_sel_mach[1]; }},
        {"CRZ CAS engine out",
         [](const int32_t* c, const double* m) { fmc_enter_cruise_speed(VnavSpeeds::Cruise, c, m); }, true, false, SpeedMode::EngineOut,
         [] { return g_crz_speed_mode[1]; }, SpeedMode::EngineOutCas, [] { return g_crz_eo_speed[1]; }, nullptr},
        {"CRZ CLB Mach engine out",
         [](const int32_t* c, const double* m) { fmc_enter_cruise_speed(VnavSpeeds::CruiseClimb, c, m); }, false,
         true, SpeedMode::EngineOutMach, [] { return g_crz_clb_speed_mode[1]; }, SpeedMode::EngineOutMach, nullptr, [] { return g_crz_eo_mach[1]; }},
        {"CRZ DES CAS",
         [](const int32_t* c, const double* m) { fmc_enter_cruise_speed(VnavSpeeds::CruiseDescent, c, m); }, true,
         false, SpeedMode::EngineOut, [] { return g_crz_des_speed_mode[1]; }, SpeedMode::SelectedCas, [] { return g_crz_sel_speed[1]; }, nullptr},
        {"DES both", [](const int32_t* c, const double* m) { fmc_enter_descent_speed(c, m); }, true, true, SpeedMode::None,
         [] { return g_des_speed_mode[1]; }, SpeedMode::DescentCasMach, [] { return g_des_sel_speed[1]; }, [] { return g_des_sel_mach[1]; }},
        {"DES Mach", [](const int32_t* c, const double* m) { fmc_enter_descent_speed(c, m); }, false, true, SpeedMode::None,
         [] { return g_des_speed_mode[1]; }, SpeedMode::SelectedMach, nullptr, [] { return g_des_sel_mach[1]; }},
    };
    // The climb rows pass the engine-out state as an argument, while the cruise and cruise-climb
    // rows depend on the mode seeded here. CRZ DES is seeded with EngineOut as well, yet expects
    // SelectedCas and the normal speed field.
    for (const Case& c : cases) {
        // Both sets get the mode, so no row inherits the mode left by the row before it.
        for (SpeedMode* modes : {g_clb_speed_mode, g_crz_speed_mode, g_crz_clb_speed_mode, g_crz_des_speed_mode,
                               g_des_speed_mode})
            modes[0] = modes[1] = c.initial_mode;
        // -1 differs from the entered 280, so a changed field can be told from an untouched one.
        for (int32_t* speeds : {g_clb_sel_speed, g_clb_eo_speed, g_crz_sel_speed, g_crz_eo_speed, g_des_sel_speed})
            speeds[0] = speeds[1] = -1;
        // The Mach fields need their own marker pass because they are doubles; -1.0 cannot be
        // mistaken for the entered 0.78.
        for (double* machs : {g_clb_sel_mach, g_clb_eo_mach, g_crz_sel_mach, g_crz_eo_mach, g_des_sel_mach})
            machs[0] = machs[1] = -1.0;
        // The addresses point at locals of the test, so they are valid only for the length of this
        // call.
        c.enter(c.give_cas ? &cas : nullptr, c.give_mach ? &mach : nullptr);
        EXPECT_EQ(c.mode(), c.mode_after) << c.what;
        if (c.speed_field) {
            EXPECT_EQ(c.speed_field(), cas) << c.what;
        }
        if (c.mach_field) {
            // Exact comparison of doubles is right here: 0.78 is expected to be stored as given,
            // without arithmetic.
            EXPECT_EQ(c.mach_field(), mach) << c.what;
        }
        // Nothing else moved: every other field and the active set stay as they were.
        int32_t speeds_set = 0, machs_set = 0;
        // A changed MOD field adds 1 and a changed active field adds 100. One MOD change gives 1,
        // two give 2, and a MOD change that also leaked into the active set gives 101, so a total
        // of 1 proves that exactly one field moved.
        for (const int32_t* speeds : {g_clb_sel_speed, g_clb_eo_speed, g_crz_sel_speed, g_crz_eo_speed, g_des_sel_speed})
            speeds_set += (speeds[1] != -1) + (speeds[0] != -1) * 100;
        for (const double* machs : {g_clb_sel_mach, g_clb_eo_mach, g_crz_sel_mach, g_crz_eo_mach, g_des_sel_mach})
            machs_set += (machs[1] != -1.0) + (machs[0] != -1.0) * 100;
        // Together with the check of the named field, a total of 1 means that the one field that
        // moved is the right one.
        EXPECT_EQ(speeds_set, c.speed_field ? 1 : 0) << c.what;
        EXPECT_EQ(machs_set, c.mach_field ? 1 : 0) << c.what;
    }
}

// The entries with two halves change only the halves given, in the MOD set; DELETE clears both.
TEST(VnavEntries, HalvesChangeAloneAndDeleteClearsBoth) {
    const int32_t speed = 250, feet = 10000, dir = 270, wind = 40;
    // Both sets start from the same known pair, 240 at 8000, so a change in either one shows.
    g_clb_restr_speed[0] = g_clb_restr_speed[1] = 240;
    g_clb_restr_alt[0] = g_clb_restr_alt[1] = 8000;
    // The flag true picks the climb restriction. With the speed null only the altitude may go from
    // 8000 to 10000.
    fmc_enter_speed_restriction(true, nullptr, &feet);
    EXPECT_EQ(g_clb_restr_speed[1], 240);
    EXPECT_EQ(g_clb_restr_alt[1], feet);
    EXPECT_EQ(g_clb_restr_alt[0], 8000) << "the active set waits for EXEC";
    // The flag false picks the descent restriction, which lives in separate globals.
    fmc_enter_speed_restriction(false, &speed, &feet);
    EXPECT_EQ(g_speed_restriction[1], speed);
    EXPECT_EQ(g_speed_restriction_alt[1], feet);
    EXPECT_EQ(g_clb_restr_speed[1], 240) << "a descent restriction leaves the climb's";
    // Deleting writes -1 into both halves of the climb restriction, while the descent speed of 250
    // has to survive.
    fmc_delete_speed_restriction(true);
    EXPECT_EQ(g_clb_restr_speed[1], -1);
    EXPECT_EQ(g_clb_restr_alt[1], -1);
    EXPECT_EQ(g_speed_restriction[1], speed);

    // The index here is the forecast's row and not the active or MOD set. The values are altitude,
    // direction and speed, and the modified flags start at 0.
    g_des_forecasts_mod[1] = {12000, 180, 20, 0, 0, 0};
    // Only the direction goes from 180 to 270, and only its own modified flag is raised.
    fmc_enter_forecast_wind(1, &dir, nullptr);
    EXPECT_EQ(g_des_forecasts_mod[1].wind_dir, dir);
    EXPECT_EQ(g_des_forecasts_mod[1].wind_speed, 20);
    EXPECT_EQ(g_des_forecasts_mod[1].wind_dir_modified, 1);
    EXPECT_EQ(g_des_forecasts_mod[1].wind_speed_modified, 0);
    fmc_enter_forecast_wind(1, nullptr, &wind);
    EXPECT_EQ(g_des_forecasts_mod[1].wind_speed, wind);
    EXPECT_EQ(g_des_forecasts_mod[1].wind_speed_modified, 1);
    // A deleted wind reads -1 in both halves, but the row keeps its altitude, so a new wind can be
    // entered for the same level.
    fmc_delete_forecast_wind(1);
    EXPECT_EQ(g_des_forecasts_mod[1].wind_dir, -1);
    EXPECT_EQ(g_des_forecasts_mod[1].wind_speed, -1);
    EXPECT_EQ(g_des_forecasts_mod[1].alt, 12000) << "the forecast's altitude stays";

    // Given alone, the wind speed goes to the second half of the cruise wind entry.
    fmc_enter_vnav_cruise_wind(nullptr, &wind);
    EXPECT_EQ(g_crz_wind_entries[1][1], wind);
    // In this array the first index picks the half and the second picks the set, the reverse of an
    // array of pairs per half.
    fmc_enter_tai_altitudes(&feet, nullptr);
    EXPECT_EQ(g_tai_alt[0][1], feet);
    fmc_delete_tai_altitudes();
    // An empty altitude is -1000 here, not the -1 that the speed restriction uses.
    EXPECT_EQ(g_tai_alt[0][1], -1000);
    EXPECT_EQ(g_tai_alt[1][1], -1000);
}

// EXEC of DES NOW: the request taken, the descent begun and the MCP's own request raised.
TEST(VnavEntries, ExecutedDescendNowBeginsTheDescent) {
    // Index 0 is the executed side: the request is taken from there, and a starting phase of
    // Cruise makes the change to Descent visible.
    g_des_now_pending[0] = 1;
    g_flight_phase = FlightPhase::Cruise;
    g_descend_now_request = 0;
    fmc_exec_descend_now();
    EXPECT_EQ(g_des_now_pending[0], 0);
    EXPECT_EQ(g_flight_phase, FlightPhase::Descent);
    EXPECT_EQ(g_descend_now_request, 1);
}

// The MCP altitude becomes the cruise altitude; a pending modification takes it too, else the predictions
// are computed again.
TEST(PanelEntries, McpCruiseAltitudeGoesIntoThePendingModification) {
    struct Case {
        uint8_t group2_pending;
        int32_t mod_after;
        uint8_t recompute_after;
    } cases[] = {{0, 30000, 1}, {1, 37000, 0}};
    // With nothing pending the MOD altitude stays at 30000 and both recompute flags go up. With
    // group 2 pending the MOD altitude follows to 37000 and the flags stay down.
    for (const Case& c : cases) {
        // The other two pending flags are cleared so that group 2 alone decides the outcome.
        g_mod_pending = g_mod_group3_pending = 0;
        g_mod_group2_pending = c.group2_pending;
        g_cruise_alt = g_cruise_alt_mod = 30000;
        g_fmc_recompute[0] = g_fmc_recompute[1] = 0;
        fmc_mcp_cruise_altitude(37000);
        EXPECT_EQ(g_cruise_alt, 37000);
        EXPECT_EQ(g_cruise_alt_mod, c.mod_after);
        EXPECT_EQ(g_fmc_recompute[0], c.recompute_after);
        EXPECT_EQ(g_fmc_recompute[1], c.recompute_after);
    }
    // Lowered again because the flag is global and would otherwise look like a pending
    // modification to later tests.
    g_mod_group2_pending = 0;
}

// A reset sends selections 0, 1 and 2 to 0 but leaves 3 standing. The assumed temperature and the
// climb reduction are cleared whatever the selection was.
TEST(PanelEntries, TakeoffThrustResetKeepsAFixedDerate) {
    for (int32_t selection : {0, 1, 2, 3}) {
        g_to_n1_select = selection;
        g_assumed_temp = 45.0;
        CLB_N1_Reduces_select_SEL = 1;
        fmc_takeoff_thrust_reset();
        EXPECT_EQ(g_to_n1_select, selection == 3 ? 3 : 0) << selection;
        // -100 is the value that means no assumed temperature; the seeded 45 must be gone even
        // when selection 3 is kept.
        EXPECT_EQ(g_assumed_temp, -100.0);
        EXPECT_EQ(CLB_N1_Reduces_select_SEL, 0);
    }
}

}  // namespace
