// Cruise time acceleration, the automatic pauses and the fuel pump automation, against a simulator whose
// rate follows the module's rate events as the host's does.
#include "autoflight/annunciation/annunciation_fixture.h"
#include "autoflight/mcp_records.h"
#include "controls/systems_panels/fuel_panel.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "support/borrowed_legs.h"

namespace {

class Cruise : public Annunciation {
protected:
    FlightPlanLeg legs[2]{};
    BorrowedLegs borrowed;
    // When false, rate events are still recorded but the rate does not move, as with a simulator
    // that ignores them.
    bool rate_follows = true;

    // Tests with several cases call this again for each one, so it also returns the rate to 1 and
    // empties the event list.
    void SetUp() override {
        Annunciation::SetUp();
        g_sim_rate = 1.0;
        g_sim_rate_request = 0;
        g_sim_rate_target = 1;
        g_sim_rate_step_timer = -1;
        g_accel_active_2 = g_accel_active_4 = 0;
        g_accel_lockout = -1;
        for (int c = 0; c < kCondCount; ++c) {
            g_cruise_stable[c] = 0;
            // Each condition has its own countdown of 90 frames, which has to run out before the
            // condition counts as stable.
            g_cruise_stable_timer[c] = 90;
        }
        g_pause_td_lockout = g_pause_fuel_lockout = -1;
        // Route -1 means there is no top of descent point, so neither the stability check nor the
        // pause has a distance to act on.
        g_td_marker.route = -1;
        g_options.IntelligentCruiseAccelMode = 1;
        g_options.IntelligentCruiseAccelRate = 2;
        g_options.PauseBeforeTD = 0;
        g_options.AutoFuelBalance = 0;
        g_options.PauseBeforeFuelLow = 0;
        // A stable cruise at FL350 on LNAV and VNAV with CMD A: two legs far ahead on a straight line.
        g_flight_phase = FlightPhase::Cruise;
        g_ap_cmd_a = 1;
        g_ap_channel = kFccMasterA;
        g_ap_side = 0;
        g_afds_pitch_mode = PitchMode::kVnav;
        g_afds_roll_mode = kRollLnav;
        g_at_mode = AtMode::kVnav;
        g_cruise_alt = 35000;
        g_indicated_altitude[0].value = 35000;
        g_mcp_ias_mach = 1;
        g_mcp_speed = 280;
        set_token(kTokAirspeed, 280);
        set_token(kTokVerticalSpeed, 0);
        g_xtk_error = 0;
        g_position = {47.0, -122.0};
        // The legs lie due north of the aircraft, one and two degrees of latitude ahead, so about
        // 60 and 120 NM away with no turn between them.
        legs[0].lat = 48.0;
        legs[1].lat = 49.0;
        legs[0].lon = legs[1].lon = -122.0;
        // -200 lies outside the range of any latitude or longitude, so the legs carry no usable
        // offset position.
        legs[0].offset_lat = legs[1].offset_lat = -200;
        legs[0].offset_lon = legs[1].offset_lon = -200;
        legs[0].next = &legs[1];
        g_active_route = 1;
        g_route_heads[0] = &legs[0];
        g_from_legs[0] = nullptr;
        g_frame_count = 500;
        sim.key_events.clear();
    }
    void TearDown() override {
        // The route head points into this fixture's own legs, which are destroyed with it, so the
        // pointer must not outlive the test.
        g_route_heads[0] = nullptr;
        g_active_route = 0;
        g_ap_cmd_a = 0;
        g_options.IntelligentCruiseAccelMode = 0;
    }

    // One update; the simulator doubles or halves its rate on each rate event, as the host does.
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // The count is taken before each update, so only the events of that update are
            // applied. Starting the loop at 0 would apply the older ones again on every frame.
            size_t before = sim.key_events.size();
            cruise_automation_update();
            for (size_t k = before; k < sim.key_events.size() && rate_follows; ++k) {
                if (sim.key_events[k].id == key_event::kSimRateIncrease) g_sim_rate *= 2;
                if (sim.key_events[k].id == key_event::kSimRateDecrease) g_sim_rate /= 2;
            }
        }
    }
    size_t count_of(uint32_t id) const { return values_of(id).size(); }
};

}  // namespace

TEST_F(Cruise, NinetyStableFramesStepTheRateUpOnceToTheOptionsRate) {
    struct Case {
        uint8_t option;
        double rate;
        size_t steps;
    };
    // The rate doubles with each event, so 2 takes one step and 4 takes two. An option of 8 also
    // ends at 4 after two steps.
    for (const Case& c : {Case{2, 2, 1}, Case{4, 4, 2}, Case{8, 4, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.option));
        SetUp();
        g_options.IntelligentCruiseAccelRate = c.option;
        frame(90);
        EXPECT_EQ(count_of(key_event::kSimRateIncrease), 0u) << "not before the 91st stable frame";
        frame(30);
        EXPECT_EQ(g_sim_rate, c.rate);
        EXPECT_EQ(count_of(key_event::kSimRateIncrease), c.steps);
        for (uint32_t v : values_of(key_event::kSimRateIncrease)) EXPECT_EQ(v, 0u);
        EXPECT_EQ(g_sim_rate_request, 0);
    }
}

TEST_F(Cruise, ADescentEndsTheAccelerationAndBlocksANewOneFor270Frames) {
    frame(100);
    ASSERT_EQ(g_sim_rate, 2);
    set_token(kTokVerticalSpeed, -3000);
    // Ten frames are enough for the rate to drop from 2 to 1 with a single decrease event; the
    // lockout begins within them.
    frame(10);
    EXPECT_EQ(g_sim_rate, 1);
    EXPECT_EQ(values_of(key_event::kSimRateDecrease), std::vector<uint32_t>{0});
    EXPECT_EQ(g_accel_active_2, 0);
    set_token(kTokVerticalSpeed, 0);
    frame(258);   // 268 frames since the lockout began: stable long since, still locked out
    EXPECT_EQ(g_sim_rate, 1);
    // Six more frames bring the count to 274, past the 270 of the lockout. The stability countdown
    // of 90 ran out long before, so the rate rises without another wait.
    frame(6);
    EXPECT_EQ(g_sim_rate, 2);
}

TEST_F(Cruise, AnyUnstableConditionKeepsTheRate) {
    struct Case {
        const char* what;
        // A plain function pointer takes only lambdas without captures, so each case changes
        // globals and nothing local.
        void (*arrange)();
    };
    const Case cases[] = {
        {"speed 6 kt off", [] { token_record(kTokAirspeed)->value.n = 286; }},
        {"off the route", [] { g_xtk_error = 0.5; }},
        {"150 ft below cruise", [] { g_indicated_altitude[0].value = 34850; }},
        {"banked", [] { g_adiru[0].bank = 10; }},
        {"top of descent 15 NM ahead",
         [] {
             g_td_marker.route = 0;
             g_td_marker.distance_from_aircraft = 15;
         }},
        {"climb phase", [] { g_flight_phase = FlightPhase::Climb; }},
        {"HDG SEL", [] { g_afds_roll_mode = kRollHdgSel; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.arrange();
        // 200 frames are more than twice the stability delay, so a condition that was wrongly
        // ignored would have raised the rate by now.
        frame(200);
        EXPECT_EQ(g_sim_rate, 1);
        EXPECT_TRUE(sim.key_events.empty());
    }
    g_td_marker.route = -1;
    g_adiru[0].bank = 0;
}

TEST_F(Cruise, ARateRequestTheSimulatorIgnoresIsDroppedAfterTenSteps) {
    rate_follows = false;
    g_options.IntelligentCruiseAccelMode = 0;   // nothing asks again
    sim_rate_request(4);
    frame(200);
    // The rate stays at 1 while 4 is wanted, so each step sends another increase. After ten the
    // request is cleared, and the remaining frames send nothing.
    EXPECT_EQ(count_of(key_event::kSimRateIncrease), 10u);
    EXPECT_EQ(g_sim_rate_request, 0);
}

TEST_F(Cruise, TopOfDescentPauseComesOnceAndAgainOnlyAfter1080Frames) {
    g_options.IntelligentCruiseAccelMode = 0;
    g_options.PauseBeforeTD = 1;
    g_options.PauseBeforeTD_Distance = 20;
    g_td_marker.route = 0;
    // Each call is one update at the given distance, so calls also count as frames of the lockout.
    auto at = [&](double nm) {
        g_td_marker.distance_from_aircraft = nm;
        frame();
    };
    at(21);
    at(19.5);
    EXPECT_EQ(values_of(key_event::kPauseSet), std::vector<uint32_t>{1});
    // The loop begins and ends at 19 and changes sides of the 20 NM limit on every frame, giving
    // the pause hundreds of chances to repeat.
    for (int i = 0; i < 1079; ++i) at(i % 2 ? 21 : 19);   // crossing back and forth inside the lockout
    EXPECT_EQ(count_of(key_event::kPauseSet), 1u);
    // This is the 1080th frame after the pause and the next call the 1081st, where coming inside
    // the limit pauses again.
    at(21);
    at(19);
    EXPECT_EQ(count_of(key_event::kPauseSet), 2u);
    g_td_marker.route = -1;
}

TEST_F(Cruise, LowFuelPausesWhenTheTotalFallsBelowTheSetQuantity) {
    g_options.IntelligentCruiseAccelMode = 0;
    g_options.PauseBeforeFuelLow = 1;
    g_options.PauseBeforeFuelLow_Kg = 2000;
    g_fuel_total_kg = 2001;
    frame();
    g_fuel_total_kg = 1999;
    frame();
    // The total is still below 2000 here, but the pause is not sent a second time.
    g_fuel_total_kg = 1998;
    frame();
    EXPECT_EQ(values_of(key_event::kPauseSet), std::vector<uint32_t>{1});
}

TEST_F(Cruise, FuelPumpsFollowTheTanksAndLeaveSwitchesNotOnAlone) {
    g_options.IntelligentCruiseAccelMode = 0;
    g_options.AutoFuelBalance = 1;
    set_token(kTokOnGround, 0);
    g_fuel_weight_kg[0] = 8.0;     // centre nearly empty
    g_fuel_weight_kg[1] = 3000.0;  // left main
    // The right main sits exactly on the limit, so its running aft pump has to be switched off
    // like the centre one.
    g_fuel_weight_kg[2] = 10.0;    // right main: 10 kg counts as empty
    Fuel_CENTER_L_Switch_Status = 1;
    Fuel_CENTER_R_Switch_Status = 0;
    Fuel_L_AFT_Switch_Status = Fuel_L_FWD_Switch_Status = 0;
    Fuel_R_AFT_Switch_Status = 1;
    Fuel_R_FWD_Switch_Status = 2;  // a position the logic does not own
    // The tanks already call for changes on the first frame, but the switches must hold their
    // positions through the delay. The two further frames carry the run past it.
    frame(90);
    EXPECT_EQ(Fuel_L_AFT_Switch_Status, 0) << "not before the 90-frame delay";
    frame(2);
    EXPECT_EQ(Fuel_CENTER_L_Switch_Status, 0);
    EXPECT_EQ(Fuel_CENTER_R_Switch_Status, 0);
    EXPECT_EQ(Fuel_L_AFT_Switch_Status, 1);
    EXPECT_EQ(Fuel_L_FWD_Switch_Status, 1);
    EXPECT_EQ(Fuel_R_AFT_Switch_Status, 0);
    EXPECT_EQ(Fuel_R_FWD_Switch_Status, 2);
    // Position 2 is not one the automation changes, so nothing else would take it out of the
    // shared switch state.
    Fuel_R_FWD_Switch_Status = 0;
}
