/*
 * Drives the module's update through the fake simulator and checks what happens on which update:
 * the gate, the fixed chain of steps, the frame counters and the one-time actions tied to early
 * frames. SchedulerTest puts the aircraft on the ground and runs start-up, so update n in a test
 * is normally frame n. Tests then change tokens, aircraft variables or globals, or deliver events,
 * run a number of updates and read the results from globals, key events and message boxes. Where
 * step order or step counts matter, g_chain_observer collects the step names in g_steps. It is a
 * global pointer, so these tests set it back to null once done.
 */
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "animation/animation.h"
#include "autoflight/autoflight.h"
#include "autoflight/autoland_alerts.h"
#include "base/units.h"
#include "controls/mcp/efis_panel.h"
#include "controls/panel_switches.h"
#include "frame/first_update.h"
#include "frame/scheduler.h"
#include "perf/takeoff_trim.h"
#include "sim/aircraft_config.h"
#include "sound/sound_start.h"
#include "systems/doors.h"
#include "systems/air_ground.h"
#include "sim/module_context.h"
#include "links/shared_blocks.h"
#include "sim/simconnect_link.h"
#include "frame_fixture.h"
#include "hud/hgs_data.h"
#include "state/options.h"
#include "state/state_files.h"
#include "systems/electrical.h"
#include "systems/brakes.h"
#include "systems/engines.h"
#include "systems/nd_nearby.h"

namespace {

std::vector<std::string> g_steps;
void record_step(const char* step) { g_steps.emplace_back(step); }

constexpr uint32_t kTrimSet = 65766;

}  // namespace

class SchedulerTest : public FrameTest {
protected:
    plat::GaugeHeader system = system_instance("NORMAL_8");

    void SetUp() override {
        FrameTest::SetUp();
        g_steps.clear();
        // Set before start-up, because start-up itself reads this token to decide whether the
        // flight began in the air.
        sim.tokens[60] = 1.0;   // on the ground
        call(system, 0);        // start-up
    }
};

TEST_F(SchedulerTest, ClosedGateKeepsEveryBusDeadAndNothingRuns) {
    g_simconnect_version = 4;
    // Filled with 1 first, so that the zeros checked below must have been written while the gate
    // was closed.
    std::memset(g_bus_powered, 1, sizeof g_bus_powered);
    g_chain_observer = record_step;
    update(system, 5);
    g_chain_observer = nullptr;
    for (uint8_t b : g_bus_powered) EXPECT_EQ(b, 0);
    EXPECT_TRUE(g_steps.empty());
    EXPECT_EQ(g_frame_count, 0);
    EXPECT_EQ(g_active_updates, 0);
    EXPECT_TRUE(sim.message_boxes.empty());
}

TEST_F(SchedulerTest, OpenReplyOfVersionFiveOpensTheGate) {
    EXPECT_EQ(g_simconnect_version, 5);
    update(system);
    EXPECT_EQ(g_active_updates, 1);
    EXPECT_EQ(g_frame_count, 1);
}

TEST_F(SchedulerTest, ChainRunsInItsFixedOrderEveryUpdate) {
    // The names are compared position by position, so a step added, removed or moved in the chain
    // needs the same change here.
    const char* expected[] = {
        "manager_exchange", "frame_tick", "electrical_update",
        "ground_vehicles_update", "update_air_conditioning", "update_pressurisation",
        "update_equipment_cooling", "update_fuel_system", "update_fuel_tanks", "update_engine_start",
        "update_engine_thrust", "update_engine_state", "update_apu", "update_hydraulics",
        "update_gear_and_brake_temps", "update_autobrake", "update_parking_brake", "update_flight_controls",
        "update_flaps", "update_speedbrake", "update_rudder_trim_indicator", "update_ice_rain",
        "update_passenger_signs", "update_lights", "update_doors", "update_comm_radios",
        "update_fire_protection", "update_nav_radios", "update_irs", "update_wind_components",
        "update_alert_annunciators", "autoflight_update", "update_fmc", "update_adf_panel_display",
        "update_nav_freq_types", "update_transponder_tcas", "update_oxygen", "route_runway_lookup",
        "update_nav_autotune", "update_pfd_nd_annunciations", "update_pfd_display_data", "update_nd_nearby_airports",
        "update_engine_indication_timers",
        "update_fire_panel", "alerts_update", "tcas_frame_update", "gpws_update", "airport_map_update",
        "exterior_animation_update", "terrain_frame_update", "vc_update", "wxr_update", "isfd_update",
        "hgs_compute_data", "hgs_mode_select", "hgs_flags_update", "update_failure_scheduler",
        "efb_sync_with_aircraft", "sdk_export_state",
    };
    g_vc_refresh_countdown = -1;   // no refresh calls in this update
    g_chain_observer = record_step;
    update(system);
    g_chain_observer = nullptr;
    // A fatal check, since the loop below indexes expected by the recorded count and would read
    // past its end with extra steps.
    ASSERT_EQ(g_steps.size(), std::size(expected));
    for (size_t i = 0; i < g_steps.size(); ++i) EXPECT_EQ(g_steps[i], expected[i]) << "step " << i + 1;
}

// The annunciation the autoflight computed this update is the one displayed, and read by the engage rules.
TEST_F(SchedulerTest, TheAutolandAnnunciationIsDisplayedAsTheAutoflightLeftIt) {
    // route_runway_lookup comes six places after autoflight_update, so this 6 replaces whatever
    // the autoflight left, and a display copy taken earlier in the chain would miss it.
    g_chain_observer = [](const char* step) {
        if (std::strcmp(step, "route_runway_lookup") == 0) g_autoland_fma = 6;
    };
    update(system);
    g_chain_observer = nullptr;
    EXPECT_EQ(g_autoland_fma_shown, 6);
    g_autoland_fma = g_autoland_fma_shown = 0;
}

// At load both NDs stand in APP with no localizer tuned: the disagreement waits its 90 updates like any other.
TEST_F(SchedulerTest, TheNdModeDisagreementFromLoadWaitsNinetyUpdates) {
    ASSERT_EQ(g_nd_mode[0], NdMode::kApp);
    ASSERT_EQ(g_nd_mode[1], NdMode::kApp);
    update(system, 60);
    EXPECT_EQ(g_nd_mode_mismatch[0], 0);
    EXPECT_EQ(g_nd_mode_mismatch[1], 0);
    update(system, 40);
    EXPECT_EQ(g_nd_mode_mismatch[0], 1);
    EXPECT_EQ(g_nd_mode_mismatch[1], 1);
}

TEST_F(SchedulerTest, FrameCountStandsStillWhilePausedStalledSlewingOrOnAnOldTick) {
    update(system);
    ASSERT_EQ(g_frame_count, 1);
    // Called directly rather than through update, so the simulator's tick has not moved: the call
    // is active but not a counted frame.
    call(system, plat::kServicePreUpdate);   // same tick
    EXPECT_EQ(g_frame_count, 1);

    sim.deliver_event(1, 1);   // Pause
    g_chain_observer = record_step;
    update(system, 3);
    g_chain_observer = nullptr;
    EXPECT_EQ(g_frame_count, 1);
    EXPECT_EQ(std::count(g_steps.begin(), g_steps.end(), "sdk_export_state"), 3);   // the chain still runs
    sim.deliver_event(1, 0);

    g_sim_stalled = 1;
    update(system);
    EXPECT_EQ(g_frame_count, 1);
    g_sim_stalled = 0;

    g_slew_active = 1;
    update(system);
    EXPECT_EQ(g_frame_count, 1);
    g_slew_active = 0;

    update(system);
    EXPECT_EQ(g_frame_count, 2);
    // 1 first update + 1 same-tick call + 3 paused + 1 stalled + 1 slewing + 1 last = 8 active
    // updates, of which only the first and last were counted frames.
    EXPECT_EQ(g_active_updates, 8);
}

TEST_F(SchedulerTest, MissingViewsAreReportedOnceAtTheThirtiethActiveUpdate) {
    update(system, 29);
    EXPECT_TRUE(sim.message_boxes.empty());
    update(system);
    ASSERT_EQ(sim.message_boxes.size(), 1u);
    EXPECT_EQ(sim.message_boxes[0].text, "Can't load Jexa737VIZ.dll.");
    EXPECT_EQ(sim.message_boxes[0].caption, "JExa737VIZ ERROR");
    EXPECT_EQ(sim.message_boxes[0].flags, plat::kMbIconError);
    update(system, 200);
    EXPECT_EQ(sim.message_boxes.size(), 1u);
}

TEST_F(SchedulerTest, ActiveUpdatesCountForTheReportEvenWhenPaused) {
    sim.deliver_event(1, 1);
    update(system, 30);
    // Paused updates leave the frame count at 0, so the report cannot be timed by it.
    EXPECT_EQ(g_frame_count, 0);
    EXPECT_EQ(sim.message_boxes.size(), 1u);
}

TEST_F(SchedulerTest, TakeoffTrimInTheFirstTenFramesOnly) {
    sim.set_aircraft_var("TOTAL WEIGHT", "Pounds", 0, 150000.0);   // 68,039 kg
    sim.tokens[795] = 0.25;                                         // 25 % MAC
    update(system, 12);
    // Twelve updates but ten events: one per frame, and frames 11 and 12 send none.
    EXPECT_EQ(key_events_with_id(kTrimSet), 10u);
    // The 737-8's TO trim at flap 0, in units of the 17.1-unit scale, sent as ((2 L t - L) / L) x -16383 with
    // t = (T + 0.2) / 17.1 and the limit L = 15, truncated.
    double trim = takeoff_stab_trim(150000.0 * kKgPerPound, 25.0, 0, 0, nullptr, nullptr);
    EXPECT_GT(trim, 3.0);
    EXPECT_LT(trim, 8.5);
    // With a trim of 5, t = 5.2 / 17.1 = 0.3041, 2t - 1 = -0.3918 and the value sent is 6419.
    // Above a trim of 8.35 the result turns negative, so the cast has to go through int32_t:
    // converting a negative double of that size straight to an unsigned type is undefined.
    double expected = ((2 * 15.0 * ((trim + 0.2) / 17.1) - 15.0) / 15.0) * -16383.0;
    EXPECT_EQ(sim.key_events.front().value, static_cast<uint32_t>(static_cast<int32_t>(expected)));
}

TEST_F(SchedulerTest, TrimLimitThatIsNotPositiveUsesTheDefault) {
    // NaN compares false with everything, so a plain <= 0 test would let it through as a limit.
    for (double bad : {0.0, -4.0, std::nan("")}) {
        g_cfg_elevator_trim_limit = bad;
        EXPECT_EQ(elevator_trim_limit(), 15.0);
    }
    g_cfg_elevator_trim_limit = 12.5;
    EXPECT_EQ(elevator_trim_limit(), 12.5);
}

TEST_F(SchedulerTest, TrimFromTheLoadedStateSendsNoTrimEvent) {
    g_trim_loaded = 1;
    update(system, 10);
    EXPECT_EQ(key_events_with_id(kTrimSet), 0u);
}

TEST_F(SchedulerTest, Event66721OnlyWhileToken991IsSet) {
    update(system, 2);
    EXPECT_EQ(key_events_with_id(66721), 0u);
    sim.tokens[991] = 1.0;
    update(system, 3);
    EXPECT_EQ(key_events_with_id(66721), 3u);
}

TEST_F(SchedulerTest, TransponderAndHgsAtFrameTen) {
    // Frame 9 still shows 0 here, so the values below must come from frame 10 itself.
    update(system, 9);
    EXPECT_EQ(g_hgs.view_distance, 0.0);
    update(system);
    EXPECT_EQ(Transponder_Mode_Switch_Status, 0);
    EXPECT_EQ(g_hgs.view_distance, 2.45);
    EXPECT_EQ(g_hgs.view_width, 800.0);
    EXPECT_EQ(g_hgs.view_y_offset, -100.0);
    EXPECT_EQ(g_hgs.pitch_scale, 150.0);
    EXPECT_EQ(g_hgs.heading_coefficient, 0.99);
}

TEST_F(SchedulerTest, AirborneAtFrameTenSetsTransponderToThree) {
    // SetUp has already started on the ground, so the 3 shows the token being read during the
    // updates and not remembered from start-up.
    sim.tokens[60] = 0.0;
    update(system, 10);
    EXPECT_EQ(Transponder_Mode_Switch_Status, 3);
}

TEST_F(SchedulerTest, ColdAndDarkGroundPowerAtFrameFifteen) {
    g_options.StartupState = 1;
    g_options.ColdDarkGroundPower = 0;
    update(system, 15);
    EXPECT_EQ(Parking_Brake_Lever_Status, 0);
    EXPECT_EQ(g_exterior_items[0].state, 0);
}

TEST_F(SchedulerTest, ColdAndDarkWithGroundPowerRequestsTheCart) {
    g_options.StartupState = 1;
    g_options.ColdDarkGroundPower = 1;
    update(system, 14);
    EXPECT_EQ(g_exterior_items[0].state, 0);
    update(system);
    EXPECT_EQ(Parking_Brake_Lever_Status, 1);
    EXPECT_EQ(g_parking_brake_valve, 1);
    // Called, and taken by the vehicles' step in the same update: it waits for its door, asked open.
    EXPECT_EQ(g_exterior_items[0].state, 1);
    EXPECT_EQ(g_service_doors[1].open_request, 1);
}

TEST_F(SchedulerTest, AirGroundCountersAndEngineSeedingAfterFrameFifteen) {
    sim.set_aircraft_var("GEAR ANIMATION POSITION", "keyframe", 1, 150.0);   // left main strut compressed
    g_start_progress[0] = g_start_progress[1] = 55;
    sim.tokens[166] = 1.0;   // engine 2 running
    update(system, 15);
    EXPECT_EQ(g_ground_frames[0], 0);
    EXPECT_GT(g_start_progress[0], 20.0);   // spooling down from 55, not yet seeded
    // Counting begins after frame 15, so updates 16 to 19 give 4 on both sides, though only one
    // strut was compressed.
    update(system, 4);
    EXPECT_EQ(g_ground_frames[0], 4);
    EXPECT_EQ(g_ground_frames[1], 4);
    // Index 0 is the stopped engine, seeded with 0, and index 1 the running one, seeded with 121.
    EXPECT_EQ(g_start_progress[0], 0);
    EXPECT_EQ(g_start_progress[1], 121);
    // Seeding happens once per process: a stopped engine's progress afterwards only spools down.
    g_start_progress[0] = 50.0;
    update(system);
    // 24.944444 is 25 - 1/18 cut to six decimals; the error of about 4.4e-10 fits within the
    // tolerance.
    EXPECT_NEAR(g_start_progress[0], 24.944444, 1e-9);
}

TEST_F(SchedulerTest, TouchdownLatchSetsOnAFastTouchdownAndClearsAfterClimbingAway) {
    sim.tokens[60] = 0.0;
    update(system, 12);
    sim.tokens[60] = 1.0;
    sim.tokens[832] = 85 * 1.852 / 3.6;   // metres per second
    update(system);
    EXPECT_EQ(g_touchdown_latch, 1);
    sim.tokens[60] = 0.0;
    // These are updates 14 to 18; only 16, 17 and 18 count, so 3 air frames. The next 12 make 15,
    // more than the 10 needed to clear the latch.
    update(system, 5);   // air frames count only after frame 15 and need more than 10
    EXPECT_EQ(g_touchdown_latch, 1);
    update(system, 12);
    EXPECT_EQ(g_touchdown_latch, 0);
}

TEST_F(SchedulerTest, VirtualCockpitRefreshSchedule) {
    g_chain_observer = record_step;
    update(system, 54);
    EXPECT_EQ(std::count(g_steps.begin(), g_steps.end(), "vc_refresh"), 8);
    // The first switch to the virtual cockpit refreshes and restarts the countdown; a second does not.
    g_steps.clear();
    sim.deliver_event(3, 2);
    // The same 54 updates give 9 instead of 8, the extra one being the refresh made by the switch.
    update(system, 54);
    EXPECT_EQ(std::count(g_steps.begin(), g_steps.end(), "vc_refresh"), 9);
    g_steps.clear();
    sim.deliver_event(3, 1);
    sim.deliver_event(3, 2);
    // Going back and in again calls for nothing, and the earlier countdown has run out by now, so
    // 20 updates stay silent.
    update(system, 20);
    g_chain_observer = nullptr;
    EXPECT_EQ(std::count(g_steps.begin(), g_steps.end(), "vc_refresh"), 0);
}

TEST_F(SchedulerTest, SlewingOntoTheGroundSetsTheGroundCounters) {
    update(system, 3);
    sim.tokens[60] = 0.0;
    update(system);
    g_slew_active = 1;
    sim.tokens[60] = 1.0;
    update(system);
    // 3600 is 200 seconds at 18 updates a second. Only five updates have run, and normal counting
    // starts after frame 15, so the slew itself must have set it.
    EXPECT_EQ(g_ground_frames[0], 3600);
    EXPECT_EQ(g_ground_frames[1], 3600);
}

class SchedulerWithCompanionTest : public FrameTest {};

TEST_F(SchedulerWithCompanionTest, AllViewsPresentMeansNoMessageBox) {
    // Created before start-up, since that is when the module looks for the blocks.
    sim.create_companion_blocks();
    plat::GaugeHeader g = system_instance("NORMAL_8");
    call(g, 0);
    ASSERT_TRUE(sdk_views_complete());
    update(g, 40);
    EXPECT_TRUE(sim.message_boxes.empty());
    module_deinit();
}

// Each counted frame an engine runs adds one to its counter; a stop starts it again. The flight flag waits
// for both engines running and the aircraft off the ground on both sides.
TEST_F(SchedulerTest, EngineRunCountersAndTheFlightFlag) {
    for (int strut = 0; strut < 3; ++strut) sim.set_aircraft_var("GEAR ANIMATION POSITION", "keyframe", strut, 150.0);
    sim.tokens[131] = 1.0;
    update(system, 12);
    EXPECT_EQ(g_engine_run_counter[0], 12);
    EXPECT_EQ(g_engine_run_counter[1], 0);
    sim.deliver_event(1, 1);   // paused frames are not counted
    update(system, 3);
    sim.deliver_event(1, 0);
    EXPECT_EQ(g_engine_run_counter[0], 12);
    sim.tokens[166] = 1.0;
    update(system, 11);
    ASSERT_EQ(g_on_ground[0], 1);
    EXPECT_EQ(g_flight_flag, 0) << "on the ground";
    // The strut keyframes are released together with token 60, and the ASSERT below makes sure the
    // left side really counts as airborne before the flag is judged.
    for (int strut = 0; strut < 3; ++strut) sim.set_aircraft_var("GEAR ANIMATION POSITION", "keyframe", strut, 100.0);
    sim.tokens[60] = 0.0;
    update(system, 40);
    ASSERT_EQ(g_on_ground[0], 0);
    EXPECT_EQ(g_flight_flag, 1);
    sim.tokens[131] = 0.0;
    update(system);
    EXPECT_EQ(g_engine_run_counter[0], 0);
    EXPECT_EQ(g_flight_flag, 1) << "kept until the end of the flight";
}

// In the air the counters rest at 0; a touchdown starts them again, so that "two seconds on the ground"
// reads as it does after an engine start.
TEST_F(SchedulerTest, EngineRunCountersRestInTheAirAndRestartAtTheTouchdown) {
    sim.tokens[131] = sim.tokens[166] = 1.0;
    // Both engines reach 20 here; the counts are cleared once airborne, so the flag has to be
    // taken from them at the lift-off itself.
    update(system, 20);
    ASSERT_EQ(g_engine_run_counter[0], 20);
    sim.tokens[60] = 0.0;
    update(system, 50);
    EXPECT_EQ(g_engine_run_counter[0], 0);
    EXPECT_EQ(g_engine_run_counter[1], 0);
    EXPECT_EQ(g_flight_flag, 1) << "the take-off run's counts, seen at the lift-off";
    sim.tokens[60] = 1.0;
    // 36 updates are two seconds at 18 a second, and the counters match them one for one from the
    // touchdown, not continuing from 20.
    update(system, 36);
    EXPECT_EQ(g_engine_run_counter[0], 36);
    EXPECT_EQ(g_engine_run_counter[1], 36);
}
