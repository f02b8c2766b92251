/*
 * Drives the electrical network from the outside: a test sets switches, breakers, engines, ground
 * power, failures or simulator tokens, calls run(n) for a number of update passes, then checks
 * buses, sources, lamps, sounds or simulator events. The state lives in globals and carries over
 * from one run() to the next, so rows of a table often begin by clearing it by hand or with
 * fresh_network(). Pass counts matter because timers and battery drain advance per pass, 1080 of
 * them making one minute. Across the tests g_xfer_source reads 0 for no source, 1 for the side's
 * own generator, 2 for the opposite one over the ties, 3 for the APU and 4 for ground power.
 */
#include "elec_fixture.h"

#include "autoflight/autoflight.h"
#include "state/options.h"
#include "systems/failures.h"
#include "controls/systems_panels/lights_panel.h"
#include "systems/air_ground.h"
#include "systems/apu.h"
#include "systems/electrical.h"
#include "systems/failure_scheduler.h"

namespace {

// Serves both as the expected result of the battery test and as the baseline from which the pulled
// breaker test subtracts, so a change here alters both. Bus 24 is the hot battery bus, the one
// member that outlives the battery switch going off.
const std::set<int> kBatteryOnly = {8, 9, 17, 24, 26, 28, 29, 30, 31, 32, 33, 34};

TEST_F(ElecTest, BatteryAlonePowersTheBatteryAndStandbyBuses) {
    // The hot battery bus, the switched hot battery bus, the battery switch and battery buses, the DC standby
    // bus and the AC standby bus with its section 17, the last two fed through the static inverter.
    run();
    EXPECT_EQ(powered_buses(), kBatteryOnly);
    EXPECT_EQ(g_batbus_battery_relay, 1);
    EXPECT_EQ(g_stby_battery_relay, 1);
    EXPECT_EQ(g_inverter_enable, 1);

    // Switch position 1 is off and 2 is on. The hot battery bus does not hang on the battery
    // relay, so it alone must remain.
    g_battery_switch = 1;
    run();
    EXPECT_EQ(powered_buses(), std::set<int>{24});
}

// The battery runs out by elapsed passes. At 1080 a minute, 70 minutes is 75,600 passes: the
// second run stops near 75,492, just short of it, with bus 24 still live, and the third goes on to
// about 76,772, past the end.
TEST_F(ElecTest, SeventyMinutesOfDischargeDropTheHotBatteryBus) {
    run(1000);
    EXPECT_LT(g_bat_amps_filtered[0], -15.0);
    EXPECT_EQ(g_lamp_bat_discharge, 2);
    run(static_cast<int>(69.9 * 1080) - 1000);
    EXPECT_EQ(g_bus_powered[24], 1);
    run(1080 + 200);
    // More than 71 minutes have been run by now, so an exact 70.0 shows that the count stops at
    // its limit and does not run on. Charge and voltage are likewise checked at their end values.
    EXPECT_DOUBLE_EQ(g_bat_minutes[0], 70.0);
    EXPECT_DOUBLE_EQ(g_bat_ah[0], 20.0);
    EXPECT_DOUBLE_EQ(g_bat_volts[0], 8.739);
    EXPECT_EQ(g_bus_powered[24], 0);
    EXPECT_EQ(powered_buses(), std::set<int>{});
}

// One minute of passes must use up 13 minutes of battery time, against one for one when the
// battery alone carries the buses. Only battery 1 drains, because the auxiliary battery is not
// connected during the start.
TEST_F(ElecTest, ApuStartOnBatteryDrainsThirteenMinutesPerMinute) {
    g_apu_state = ApuState::kStarting;
    run(1080);
    EXPECT_NEAR(g_bat_minutes[0], 13.0, 0.02);
    EXPECT_EQ(g_bat_amps[0], -401.0);
    // No auxiliary battery in parallel while the APU starts.
    EXPECT_EQ(g_aux_bat_connected, 0);
    EXPECT_DOUBLE_EQ(g_bat_minutes[1], 0.0);
}

// Only engine 1 runs. With the transfer switch at 2 (AUTO) both ties close and transfer bus 2
// reads source 2, the opposite generator; at 1 (OFF) the ties stay open and transfer bus 2 is
// dead.
TEST_F(ElecTest, OneGeneratorFeedsBothTransferBusesThroughTheTiesOnlyInAuto) {
    struct Case { uint8_t transfer; int32_t source2; } cases[] = {{2, 2}, {1, 0}};
    for (const Case& c : cases) {
        // The ties start open in each row, so finding them closed proves that the network closed
        // them. Generator breaker 2 starts closed to prove that it is opened when its engine gives
        // no power.
        BTB1_Close = BTB2_Close = 0;
        GCB1_Close = GCB2_Close = 1;
        g_bus_transfer_switch = c.transfer;
        engine(0, true);
        run();
        EXPECT_EQ(g_gen_online[0], 1);
        EXPECT_EQ(GCB2_Close, 0) << "generator 2 is unavailable";
        EXPECT_EQ(g_xfer_source[0], 1);
        EXPECT_EQ(g_xfer_source[1], c.source2) << int(c.transfer);
        EXPECT_EQ(BTB1_Close && BTB2_Close, c.transfer == 2);
        EXPECT_EQ(g_bus_powered[1], c.source2 != 0);
    }
}

// A generator coming on line displaces ground power on its own side only: tie 1 opens to keep the
// two sources apart, while tie 2 stays closed and transfer bus 2 remains on source 4.
TEST_F(ElecTest, GeneratorOneTakesItsBusFromGroundPower) {
    ground_power(true);
    EPC_Close = BTB1_Close = BTB2_Close = 1;
    GCB1_Close = GCB2_Close = 0;
    run();
    EXPECT_EQ(g_ext_power_online, 1);
    EXPECT_EQ(g_xfer_source[0], 4);
    EXPECT_EQ(g_xfer_source[1], 4);
    for (int n : {0, 1, 2, 10, 12, 23, 25, 35, 38}) EXPECT_EQ(g_bus_powered[n], 1) << n;
    EXPECT_EQ(g_lamp_grd_power_avail, 0) << "the simulator's aircraft is in the air";

    engine(0, true);
    GCB1_Close = 1;
    run();
    EXPECT_EQ(BTB1_Close, 0);
    EXPECT_EQ(BTB2_Close, 1);
    EXPECT_EQ(g_xfer_source[0], 1);
    EXPECT_EQ(g_xfer_source[1], 4);
}

// The row with startup 1 is the cold and dark start, where nothing connects. In the last row tie 2
// is failed, so the APU breaker still closes and transfer bus 1 gets source 3, but transfer bus 2
// stays at 0.
TEST_F(ElecTest, StartupConnectsTheApuAtFrameTenUnlessColdAndDark) {
    struct Case { uint8_t startup; uint8_t btb2_failed; int32_t source2; } cases[] = {
        {0, 0, 3}, {2, 0, 3}, {1, 0, 0}, {0, 1, 0},
    };
    for (const Case& c : cases) {
        // Without this reset the connection made by one row would still stand in the next, and the
        // cold and dark row would fail.
        APB_Close = BTB1_Close = BTB2_Close = 0;
        GCB1_Close = GCB2_Close = 0;
        g_xfer_source[0] = g_xfer_source[1] = 0;
        g_options.StartupState = c.startup;
        g_fail_btb_2 = c.btb2_failed;
        g_apu_state = ApuState::kRunning;
        // The connection belongs to this one frame, so the count is set by hand for a single pass
        // and then moved on; the result is read two passes later.
        g_frame_count = 10;
        run(1);
        g_frame_count = 11;
        run(2);
        EXPECT_EQ(APB_Close, c.startup != 1) << int(c.startup);
        EXPECT_EQ(g_xfer_source[0], c.startup != 1 ? 3 : 0);
        EXPECT_EQ(g_xfer_source[1], c.source2);
    }
}

// Both ties open here in a single start-up pass. That differs from the later test of a lone
// generator with the transfer switch off, where only the generator's own tie opens.
TEST_F(ElecTest, StartupOpensTheTiesWhenExactlyOneGeneratorBreakerIsClosed) {
    g_options.StartupState = 0;
    g_frame_count = 15;
    GCB1_Close = 1;
    GCB2_Close = 0;
    BTB1_Close = BTB2_Close = 1;
    g_bus_transfer_switch = 1;
    run(1);
    EXPECT_EQ(BTB1_Close, 0);
    EXPECT_EQ(BTB2_Close, 0);
}

// Engine 2 is kept stopped so that its breaker has to stay open in every row; breaker 1 closes for
// startup 0 and 2 but not for 1.
TEST_F(ElecTest, StartupConnectsRunningEnginesGeneratorsThroughTheirSwitches) {
    for (uint8_t startup : {0, 1, 2}) {
        GCB1_Close = GCB2_Close = 0;
        g_options.StartupState = startup;
        engine(0, true);
        engine(1, false);
        g_frame_count = 10;
        run(1);
        EXPECT_EQ(GCB1_Close, startup != 1) << int(startup);
        EXPECT_EQ(GCB2_Close, 0);
    }
}

// The second argument of sound_requests tells an audible request (1) from a silent one (0). Frame
// 50 is the last silent frame and 51 the first audible one.
TEST_F(ElecTest, RelaySoundsWaitForFrameFiftyOne) {
    ground_power(true);
    EPC_Close = BTB1_Close = BTB2_Close = 1;
    GCB1_Close = GCB2_Close = 0;
    g_frame_count = 50;
    run();
    EXPECT_EQ(sound_requests("Bus", 1), 0);
    EXPECT_EQ(sound_requests("Bus", 0), 1) << "the change is asked for silently";

    g_frame_count = 51;
    EPC_Close = 0;
    run();
    EXPECT_EQ(sound_requests("Bus", 1), 1);

    // The counts add up over the test. The APU coming on line must ask for its own relay sound and
    // leave the "Bus" count at the 1 it reached when ground power went off.
    g_apu_state = ApuState::kRunning;
    APB_Close = BTB1_Close = BTB2_Close = 1;
    run();
    EXPECT_EQ(sound_requests("APUBusRelay", 1), 1);
    EXPECT_EQ(sound_requests("Bus", 1), 1);
}

// Three clicks come from three runs: the relay closes in the first, opens with the switch at 1 and
// closes again at 2.
TEST_F(ElecTest, BatteryRelayClicksOnEveryChange) {
    run();
    g_battery_switch = 1;
    run();
    g_battery_switch = 2;
    run();
    EXPECT_EQ(sound_requests("BatteryBusRelay", 1), 3);
}

// An event is sent only while the simulator's token disagrees with the network. First the
// generator asks for 1, then tokens that already read 1 silence the requests, and last the lost
// generator and the battery switched off ask for 0.
TEST_F(ElecTest, SimulatorSwitchesFollowTheNetwork) {
    engine(0, true);
    GCB1_Close = 1;
    run(1);
    EXPECT_EQ(events(66363, 1), 1u);
    EXPECT_EQ(events(66364, 0), 0u) << "token 575 already reads 0";
    EXPECT_EQ(events(66241, 1), 1u);
    EXPECT_GE(events(66701, 1), 1u);
    EXPECT_EQ(events(66707, 0), 0u);

    // Clearing the recorded events makes the next counts cover only the passes that follow.
    sim.key_events.clear();
    set_token(565, 1);
    set_token(364, 1);
    run(1);
    EXPECT_EQ(events(66363, 1), 0u);
    EXPECT_EQ(events(66241, 1), 0u);

    // Tokens 565 and 364 still read 1 from the step above, which is what makes the requests for 0
    // necessary. The checks below accept more than one event, since a request may repeat in the
    // second pass.
    sim.key_events.clear();
    engine(0, false);
    g_battery_switch = 1;
    g_apu_state = ApuState::kRunning;
    APB_Close = 1;
    set_token(978, 0.7);   // read as a whole number: 0
    run(2);
    EXPECT_GE(events(66363, 0), 1u);
    EXPECT_GE(events(66241, 0), 1u);
    EXPECT_GE(events(66707, 1), 1u);
}

TEST_F(ElecTest, PulledBreakersRemoveOnlyTheBusesTheyFeed) {
    struct Case { int breaker; std::set<int> lost; } cases[] = {
        {884, {30}}, {348, {17}}, {882, {34}}, {879, {}},
    };
    run();
    for (const Case& c : cases) {
        // Puts back the breaker pulled by the row before; the run that follows restores the full
        // battery-only set, so each row loses buses from the same starting point.
        std::memset(g_circuit_breakers, 1, sizeof g_circuit_breakers);
        run();
        g_circuit_breakers[c.breaker] = 0;
        run();
        std::set<int> expected;
        for (int n : kBatteryOnly)
            if (!c.lost.count(n)) expected.insert(n);
        // The empty set in this row of the table is not its expected result; this line replaces
        // the whole expectation.
        if (c.breaker == 879) expected = {24};   // no battery relay: no DC control power either
        EXPECT_EQ(powered_buses(), expected) << c.breaker;
    }
}

// The failures are set and cleared one after another on the same running network, so each step
// relies on the previous failure having been removed.
TEST_F(ElecTest, FailuresTakeTheirSourcesAway) {
    engine(0, true);
    engine(1, true);
    g_on_ground[0] = 1;
    run();
    EXPECT_EQ(g_xfer_source[0], 1);
    EXPECT_EQ(g_xfer_source[1], 1);
    EXPECT_EQ(g_lamp_tr_unit, 0);

    set_failure_active(39, 1);   // TR 1
    run();
    EXPECT_EQ(g_tr_output[0], 0);
    EXPECT_EQ(g_bus_powered[35], 0);
    EXPECT_EQ(g_cond_tr_unit, 1);
    set_failure_active(39, 0);

    set_failure_active(34, 1);   // generator 1: its bus goes over the ties to generator 2
    run();
    EXPECT_EQ(g_gen_online[0], 0);
    EXPECT_EQ(g_xfer_source[0], 2);
    set_failure_active(34, 0);

    // A failed drive opens the generator's breaker. A failed generator does not: the test with the
    // transfer switch off finds breaker 1 still closed while its source is gone.
    set_failure_active(42, 1);   // drive 1
    run();
    EXPECT_EQ(GCB1_Close, 0);
    EXPECT_EQ(g_cond_drive[0], 1);
    EXPECT_EQ(g_lamp_drive[0], 2);
}

// On battery alone buses 8 and 17 are fed through the static inverter, so its failure must take
// both and raise the fault along with the ELEC and standby power conditions.
TEST_F(ElecTest, StaticInverterFailureLeavesTheStandbyBusDead) {
    g_on_ground[0] = 1;
    set_failure_active(44, 1);
    run();
    EXPECT_EQ(g_bus_powered[8], 0);
    EXPECT_EQ(g_bus_powered[17], 0);
    EXPECT_EQ(g_inverter_fault, 1);
    EXPECT_EQ(g_cond_elec, 1);
    EXPECT_EQ(g_cond_stby_pwr_off, 1);
}

// Lamp values are 0 for dark, 1 for dim and 2 for bright. Ground power is plugged in but not
// connected, so the transfer bus lamp is truly lit; the APU is not running, so its lamp lights in
// TEST only. Token 60 puts the simulator's aircraft on the ground, without which the ground power
// lamp stays dark.
TEST_F(ElecTest, LightsTestAndDimming) {
    ground_power(true);
    set_token(60, 1);
    run();
    struct Case { uint8_t test, transfer_off, grd_power, apu_off; } cases[] = {
        {0, 2, 2, 2},   // TEST: every powered lamp bright
        {1, 2, 2, 0},
        {2, 1, 2, 0},   // DIM: lit lamps dim, the ground power lamp stays bright
    };
    for (const Case& c : cases) {
        Lights_Test_Status = c.test;
        run(1);
        EXPECT_EQ(g_lamp_transfer_bus_off[0], c.transfer_off) << int(c.test);
        EXPECT_EQ(g_lamp_grd_power_avail, c.grd_power) << int(c.test);
        EXPECT_EQ(g_lamp_apu_gen_off_bus, c.apu_off) << int(c.test);
    }
    // A press-to-test timer lights its lamp and clicks when it runs out.
    Lights_Test_Status = 1;
    // The timer counts passes: after one of the three the lamp is still bright, and after the
    // other two it is dark and the armed click has been asked for once.
    g_press_apu_gen_off_bus = 3;
    g_elec_light_click[10] = 1;
    run(1);
    EXPECT_EQ(g_lamp_apu_gen_off_bus, 2);
    run(2);
    EXPECT_EQ(g_lamp_apu_gen_off_bus, 0);
    EXPECT_EQ(sound_requests("Button", 1), 1);
}

// A timer of 2 holds the generator switch for three passes, and the fourth returns it to its
// centre, 1. The standby guard closes, status 3 becoming 0, while the battery guard over OFF
// neither closes nor uses up its timer.
TEST_F(ElecTest, SprungSwitchesReturnAndGuardsCloseInTheirGuardedPosition) {
    g_gen_switch[0] = 2;
    g_gen_switch_timer[0] = 2;
    g_gen_switch_click[0] = 1;
    Battery_Switch_Status = 1;   // guard open over OFF: stays open
    g_battery_guard_timer = 1;
    STANDBY_POWER_Switch_Status = 3;
    g_standby_guard_timer = 1;
    g_standby_guard_click = 1;
    run(3);
    EXPECT_EQ(g_gen_switch[0], 2);
    run(1);
    EXPECT_EQ(g_gen_switch[0], 1);
    EXPECT_EQ(sound_requests("GeneratorSwitchOff", 1), 1);
    EXPECT_EQ(Battery_Switch_Status, 1);
    EXPECT_EQ(g_battery_guard_timer, 1);
    EXPECT_EQ(STANDBY_POWER_Switch_Status, 0);
    EXPECT_EQ(sound_requests("StandbyPowerSwitchCoverClose", 1), 1);
}

// A change of source has one of two effects. With autopilot B engaged it sets the drop flag for B
// alone and spares the flight directors; with B off it sets the flight director flag, but only on
// a side above 800 ft.
TEST_F(ElecTest, ApuAndGeneratorPowerInterruptsOnASourceChange) {
    g_fd_switch[0] = g_fd_switch[1] = 1;
    // The two heights lie on either side of the 800 ft limit, so one run checks both outcomes.
    g_radio_altitude[0] = 900;
    g_radio_altitude[1] = 700;
    g_afds_pitch_mode = PitchMode::kVnav;
    g_ap_cmd_b = 1;
    engine(0, true);
    run();
    EXPECT_EQ(g_fd_bus_transfer_flag[0], 0) << "an engaged autopilot";
    EXPECT_EQ(g_ap_bus_transfer_drop[1], 1);
    EXPECT_EQ(g_ap_bus_transfer_drop[0], 0);

    g_ap_cmd_b = 0;
    engine(0, false);
    run();
    EXPECT_EQ(g_fd_bus_transfer_flag[0], 1);
    EXPECT_EQ(g_fd_bus_transfer_flag[1], 0) << "below 800 ft";
}

// Two minutes are 2160 passes at 1080 a minute. The count starts one pass after the breaker is
// pulled, is still without a fault at 2160 and raises it on the next pass. Restoring the supply
// clears both the fault and the count.
TEST_F(ElecTest, ChargerWithoutSupplyFaultsAfterTwoMinutes) {
    engine(0, true);
    engine(1, true);
    g_on_ground[0] = 1;
    run();
    g_circuit_breakers[804] = 0;   // ground service bus 2 unfed: charger 1 off with transfer bus 2 live
    run(1);   // the first pass still sees the charger supplied
    run(2160);
    EXPECT_EQ(g_charger_fault[0], 0);
    run(1);
    EXPECT_EQ(g_charger_fault[0], 1);
    EXPECT_EQ(g_cond_elec, 1);
    g_circuit_breakers[804] = 1;
    run(2);
    EXPECT_EQ(g_charger_fault[0], 0);
    EXPECT_EQ(g_charger_fault_count[0], 0);
}

TEST_F(ElecTest, Tr3TakesTransferBusOneWhenItsOwnFeedIsGone) {
    // Generator 1 alone. TR3 normally hangs on transfer bus 2 through breaker 801; without that feed and with
    // the bus transfer switch in AUTO it moves to transfer bus 1, and keeps DC bus 2 alive on its own.
    struct Case {
        const char* what;
        // Inputs of the row: the transfer switch (2 AUTO, 1 OFF), bus tie 2 held open by its
        // failure, and the breaker to pull, where 0 means none.
        uint8_t transfer; bool tie2_stuck_open; int pulled;
        uint8_t moved, tr3, dc2;
    } cases[] = {
        {"transfer bus 2 fed over the ties", 2, false, 0, 0, 1, 1},
        {"transfer bus 2 dead", 2, true, 0, 1, 1, 1},
        {"breaker 801 pulled", 2, false, 801, 1, 1, 1},
        {"bus transfer OFF", 1, false, 0, 0, 0, 0},
        {"transfer bus 2 dead, breaker 724 pulled", 2, true, 724, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_network();
        g_fail_btb_2 = c.tie2_stuck_open;
        g_bus_transfer_switch = c.transfer;
        if (c.pulled) g_circuit_breakers[c.pulled] = 0;
        engine(0, true);
        GCB1_Close = 1;
        run();
        EXPECT_EQ(g_bus_powered[0], 1);
        // Only generator 1 runs, so transfer bus 2 lives through the ties alone: it needs both
        // AUTO and a working tie 2.
        EXPECT_EQ(g_bus_powered[1], c.tie2_stuck_open || c.transfer == 1 ? 0 : 1);
        // The breaker 801 row moves TR3 although transfer bus 2 is live, since what counts is
        // TR3's own feed. With breaker 724 pulled as well as the bus dead, the other path is gone
        // too, so TR3 does not move and DC bus 2 is lost.
        EXPECT_EQ(g_tr3_transfer, c.moved);
        EXPECT_EQ(g_tr_output[2], c.tr3);
        EXPECT_EQ(g_bus_powered[38], c.dc2);
    }
}

TEST_F(ElecTest, GroundServiceRelayFeedsTheServiceBusesFromGroundPower) {
    // Ground power plugged in but not switched onto the transfer buses: the ground service switch alone
    // puts it on the ground service buses and the DC ground service bus, as long as nothing else feeds.
    struct Case {
        const char* what;
        uint8_t service_switch; bool plugged; uint8_t battery; int pulled; bool apu; bool gen1;
        // Expected relay state and buses. With breaker 813 pulled the relay still closes, but
        // buses 10 and 12 stay dead while 14 and 27 live. With generator 1 on line the relay is
        // open and the same buses are live by the normal route.
        uint8_t relay, b10, b12, b14, b27;
    } cases[] = {
        {"ground service on", 1, true, 2, 0, false, false, 1, 1, 1, 1, 1},
        {"ground service off", 0, true, 2, 0, false, false, 0, 0, 0, 0, 0},
        {"no ground power", 1, false, 2, 0, false, false, 0, 0, 0, 0, 0},
        {"battery off: no switched hot battery bus", 1, true, 1, 0, false, false, 0, 0, 0, 0, 0},
        {"breaker 813 pulled", 1, true, 2, 813, false, false, 1, 0, 0, 1, 1},
        {"APU generator on line", 1, true, 2, 0, true, false, 0, 0, 0, 0, 0},
        {"generator 1 on line", 1, true, 2, 0, false, true, 0, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_network();
        ground_power(c.plugged);
        Ground_Service_Switch_Status = c.service_switch;
        g_battery_switch = c.battery;
        if (c.pulled) g_circuit_breakers[c.pulled] = 0;
        if (c.apu) {
            g_apu_state = ApuState::kRunning;
            APB_Close = 1;   // on line with both ties open: it feeds no transfer bus
        }
        engine(0, c.gen1);
        GCB1_Close = c.gen1;
        run();
        EXPECT_EQ(g_apu_gen_online, c.apu ? 1 : 0);
        EXPECT_EQ(g_ground_service_relay, c.relay);
        EXPECT_EQ(g_bus_powered[10], c.b10);
        // Bus 11 has no column of its own because it must match bus 10 in each row.
        EXPECT_EQ(g_bus_powered[11], c.b10);
        EXPECT_EQ(g_bus_powered[12], c.b12);
        EXPECT_EQ(g_bus_powered[14], c.b14);
        EXPECT_EQ(g_bus_powered[27], c.b27);
    }
}

TEST_F(ElecTest, BatteryDischargeLightsAfterItsTimeAtEachCurrent) {
    // An APU start draws 401 A, which runs out the 100 A count first; the battery alone (about 31 A) runs out
    // the 15 A count. The lamp stays dark until the count reaches its limit.
    struct Case { const char* what; ApuState apu_state; int count; int32_t limit; } cases[] = {
        {"APU start", ApuState::kStarting, 2, 23},
        {"battery alone", ApuState::kOff, 1, 451},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_network();
        // Both batteries start from the same charge, with no current yet filtered, so the
        // discharge of the first row cannot shorten the second.
        for (int b = 0; b < 2; ++b) {
            g_bat_minutes[b] = 0.0;
            g_bat_ah[b] = 53.501;
            g_bat_amps_filtered[b] = 0.0;
        }
        g_bat_discharge_count[0] = g_bat_discharge_count[1] = g_bat_discharge_count[2] = 0;
        g_apu_state = c.apu_state;
        // The loop follows the count and not a fixed number of passes, because the count need not
        // rise from the first pass. The bound of 2000 ends the test if it never gets there. At
        // 1080 passes a minute the limits of 23 and 451 are about 1.3 and 25 seconds.
        for (int n = 0; n < 2000 && g_bat_discharge_count[c.count] < c.limit - 1; ++n) {
            run(1);
            ASSERT_EQ(g_cond_bat_discharge, 0) << "count " << g_bat_discharge_count[c.count];
        }
        ASSERT_EQ(g_bat_discharge_count[c.count], c.limit - 1);
        run(1);
        EXPECT_EQ(g_bat_discharge_count[c.count], c.limit);
        EXPECT_EQ(g_cond_bat_discharge, 1);
        EXPECT_EQ(g_lamp_bat_discharge, 2);
    }
}

TEST_F(ElecTest, SourceOffLightsWhenTheApuFeedsAnUnselectedSide) {
    // SOURCE OFF 2 counts the APU as its side's source only while bus tie 2 carries it there.
    struct Case { const char* what; bool engine2; uint8_t tie2; uint8_t selected[2]; uint8_t off[2]; } cases[] = {
        {"APU on both buses, not selected", false, 1, {0, 0}, {1, 1}},
        {"APU on both buses, selected", false, 1, {1, 1}, {0, 0}},
        {"APU on bus 1, generator 2 on bus 2", true, 0, {1, 0}, {0, 0}},
        {"the same, APU not selected", true, 0, {0, 0}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_network();
        g_apu_state = ApuState::kRunning;
        APB_Close = BTB1_Close = 1;
        BTB2_Close = c.tie2;
        engine(1, c.engine2);
        GCB2_Close = c.engine2;
        g_apu_gen_selected[0] = c.selected[0];
        g_apu_gen_selected[1] = c.selected[1];
        run();
        // If the network moved tie 2 by itself, the row would no longer test the state it names,
        // so the test stops here.
        ASSERT_EQ(BTB2_Close, c.tie2);
        EXPECT_EQ(g_xfer_source[0], 3);
        EXPECT_EQ(g_xfer_source[1], c.engine2 ? 1 : 3);
        EXPECT_EQ(g_cond_source_off[0], c.off[0]);
        EXPECT_EQ(g_cond_source_off[1], c.off[1]);
    }
}

// The takeover depends on g_apu_both_buses_latch, set while the APU feeds both buses. Losing
// either the APU or a tie clears it, but only the loss of the APU closes generator breakers, each
// side judged by its own on-ground flag: {0, 1} gives breakers {1, 0}.
TEST_F(ElecTest, GeneratorsInTheAirTakeOverWhenTheApuStopsFeedingBothBuses) {
    // Both engines running with their breakers open while the APU feeds both transfer buses. When the APU
    // breaker opens, each generator whose side is in the air closes its breaker; a tie opening is not enough.
    struct Case { const char* what; bool apu_stops; uint8_t on_ground[2]; uint8_t gcb[2]; } cases[] = {
        {"APU stops in the air", true, {0, 0}, {1, 1}},
        {"APU stops on the ground", true, {1, 1}, {0, 0}},
        {"APU stops, side 2 on the ground", true, {0, 1}, {1, 0}},
        {"bus tie 2 opens, the APU running", false, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_network();
        engine(0, true);
        engine(1, true);
        g_on_ground[0] = c.on_ground[0];
        g_on_ground[1] = c.on_ground[1];
        g_apu_state = ApuState::kRunning;
        APB_Close = BTB1_Close = BTB2_Close = 1;
        run();
        // The latch and the open breakers are preconditions: without them a closed breaker after
        // the next pass would not prove a takeover.
        ASSERT_EQ(g_apu_both_buses_latch, 1);
        ASSERT_EQ(GCB1_Close + GCB2_Close, 0);
        if (c.apu_stops)
            g_apu_state = ApuState::kOff;
        else
            BTB2_Close = 0;
        run(1);
        EXPECT_EQ(g_apu_both_buses_latch, 0);
        EXPECT_EQ(GCB1_Close, c.gcb[0]);
        EXPECT_EQ(GCB2_Close, c.gcb[1]);
    }
}

// Generator 1 alone opens tie 1 and keeps tie 2 closed, giving sources {1, 0}; generator 2 alone
// mirrors it. In the failed row neither tie moves and both buses are dead.
TEST_F(ElecTest, BusTransferOffSplitsTheBusesOfALoneGenerator) {
    // Bus ties left closed from AUTO: with the switch at OFF a lone generator opens its own tie, so the other
    // transfer bus loses it. A failed generator 1 opens nothing.
    struct Case { const char* what; int gen; bool gen1_failed; uint8_t btb[2]; int32_t source[2]; } cases[] = {
        {"generator 1 alone", 0, false, {0, 1}, {1, 0}},
        {"generator 2 alone", 1, false, {1, 0}, {0, 1}},
        {"generator 1 failed, its breaker closed", 0, true, {1, 1}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_network();
        g_bus_transfer_switch = 1;
        if (c.gen1_failed) set_failure_active(34, 1);
        engine(c.gen, true);
        (c.gen == 0 ? GCB1_Close : GCB2_Close) = 1;
        BTB1_Close = BTB2_Close = 1;
        run();
        // Holds in the failed row too: the breaker stays closed even though the generator supplies
        // nothing.
        EXPECT_EQ(c.gen == 0 ? GCB1_Close : GCB2_Close, 1);
        EXPECT_EQ(BTB1_Close, c.btb[0]);
        EXPECT_EQ(BTB2_Close, c.btb[1]);
        EXPECT_EQ(g_xfer_source[0], c.source[0]);
        EXPECT_EQ(g_xfer_source[1], c.source[1]);
    }
}

// In the last row charger 2 is off but does not count towards a fault, because the bus it is
// watched against is dead as well.
TEST_F(ElecTest, EachChargerHangsOnItsGroundServiceBusAndWatchesItsTransferBus) {
    // Charger 1 is fed from ground service bus 2 and faults while transfer bus 2 is live without it; charger 2
    // is fed from ground service bus 1 and watched against transfer bus 1.
    struct Case { const char* what; bool gen[2]; int pulled; uint8_t charger[2]; bool counting[2]; } cases[] = {
        {"breaker 734 pulled", {true, true}, 734, {1, 0}, {false, true}},
        {"breaker 804 pulled", {true, true}, 804, {0, 1}, {true, false}},
        {"transfer bus 1 dead", {false, true}, 0, {1, 0}, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_network();
        // Keeps the ties from feeding transfer bus 1 from generator 2, which the dead bus row
        // depends on.
        g_bus_transfer_switch = 1;
        for (int i = 0; i < 2; ++i) {
            engine(i, c.gen[i]);
            (i == 0 ? GCB1_Close : GCB2_Close) = c.gen[i];
        }
        g_charger_fault_count[0] = g_charger_fault_count[1] = 0;
        if (c.pulled) g_circuit_breakers[c.pulled] = 0;
        // Ten passes are far short of the two minutes a fault takes, so the checks look at whether
        // the count has begun and not at the fault itself.
        run(10);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(g_charger_on[i], c.charger[i]) << "charger " << i + 1;
            EXPECT_EQ(g_charger_fault_count[i] > 0, c.counting[i]) << "charger " << i + 1;
        }
    }
}

}  // namespace
