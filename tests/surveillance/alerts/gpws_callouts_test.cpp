/*
 * Drives gpws_update one update at a time and checks the self-test sequence, the altitude,
 * minimums and V1 call-outs, and the panel lights. gpws_ready prepares a healthy aircraft, a test
 * then spoils or changes single inputs, and the recorded sound requests or light values show the
 * result. Timers, lockouts and the self-test state live in globals that carry over from one update
 * to the next, so the number and order of updates is part of what is tested. Sounds do not really
 * play: a test marks one as sounding by giving it a position in g_sound_positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation/animation.h"
#include "autoflight/autoflight.h"
#include "controls/mcp/efis_panel_records.h"
#include "controls/systems_panels/lights_panel_records.h"
#include "controls/warning_panel.h"
#include "controls/warning_panel_records.h"
#include "fmc/core/fmc_values.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "state/options.h"
#include "support/sound_recorder/sound_recorder.h"
#include "surveillance/airport_map.h"
#include "surveillance/gpws_callouts.h"
#include "surveillance/gpws_modes.h"
#include "surveillance/surveillance.h"
#include "systems/air_ground.h"
#include "systems/efis_clocks.h"
#include "systems/electrical.h"
#include "systems/flaps.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

namespace gpws_callouts_test {

// Pointers to members let all_callouts switch these fourteen options in one loop. GPWS_V1 and
// GPWS_500_Smart are not in the list, so the tests that need them set them on their own.
uint8_t Options::*const kCalloutOptions[] = {
    &Options::GPWS_2500, &Options::GPWS_1000, &Options::GPWS_500,         &Options::GPWS_400, &Options::GPWS_300,
    &Options::GPWS_200,  &Options::GPWS_100,  &Options::GPWS_50,          &Options::GPWS_40,  &Options::GPWS_30,
    &Options::GPWS_20,   &Options::GPWS_10,   &Options::GPWS_ApproachMins, &Options::GPWS_Mins,
};

void all_callouts(uint8_t on) {
    for (uint8_t Options::*o : kCalloutOptions) g_options.*o = on;
}

// Powered, past the start-up delay, both sides' sensors good, navigating; on the ground or in the air at `ra`.
void gpws_ready(bool on_ground, double ra) {
    // This leaves call-out lockouts, recorded requests and the self-test state as they were, so
    // tests that loop over cases reset those they depend on. A case that removes power or a sensor
    // must do so after this call, which would otherwise switch it back on.
    g_circuit_breakers[527] = 1;
    g_bus_powered[0] = 1;
    for (int s = 0; s < 2; ++s) {
        g_radio_altimeter_valid[s] = 1;
        // Current and previous altitude are made equal so that the set-up itself does not look
        // like a crossing.
        g_radio_altitude[s] = g_radio_altitude_prev[s] = ra;
        g_irs_state[s] = IrsState::kNavigating;
        g_irs_nav[s] = 1;
        g_fcc_available[s] = 1;
        g_efis_panel_ok[s] = 1;
        g_deu_ready[s] = 1;
        g_adiru[s].air_data_valid = 1;
        g_adiru[s].ias_valid = 1;
        g_adiru[s].ias = on_ground ? 0.0 : 150.0;
        g_on_ground[s] = on_ground;
    }
    g_air_frames[0] = on_ground ? 0 : 5000;
    g_gear_pos_nose = 100.0;
    g_te_flap_left = 300.0;
    g_flap_electronics_powered = 1;
    g_options.GPWS_Sensitivity = 100;
    g_gpws_startup_delay = 0;
    all_callouts(1);
}

void step_updates(int n) {
    for (int i = 0; i < n; ++i) gpws_update();
}

// One update in which the radio altitude goes from `from` to `to`.
void ra_descend(double from, double to) {
    // Both ends of the step are written, so successive calls need not join up: a test can go from
    // 490-480 straight to 110-90 without the gap counting as a crossing. Just the first altimeter
    // moves.
    g_radio_altitude_prev[0] = from;
    g_radio_altitude[0] = to;
    gpws_update();
}

// The ground proximity words asked for, in order.
std::vector<std::string> gpws_words() {
    std::vector<std::string> out;
    // A prefix match at position 0 keeps the call-outs and both test aurals and drops lamp clicks,
    // mode alerts and stops, since a stop begins with "stop ".
    for (const std::string& w : sound_words())
        if (w.rfind("CallOut_", 0) == 0 || w.rfind("GPWS_test", 0) == 0 || w == "V1") out.push_back(w);
    return out;
}

void put_token(int32_t token, double value) { token_record(token)->value.n = value; }

void press_sys_test() {
    ctl_gpws_test_press(1, 0);
    ctl_gpws_test_press(1, 1);
}

}  // namespace gpws_callouts_test
using namespace gpws_callouts_test;

// SYS TEST on the ground: the release starts the test; each state's aural follows the last one's end after ten
// updates, the call-outs whose option is off are left out, and the test ends idle after the second test aural.
TEST(GpwsSelfTest, PlaysTheSequenceOfEnabledStates) {
    // The expected order of the sixteen aurals. CallOut_60 is missing because the self-test does
    // not play it, although a descent can.
    const std::vector<std::string> every = {
        "GPWS_test",   "CallOut_ApproachMinimums", "CallOut_Minimums", "CallOut_2500", "CallOut_1000",
        "CallOut_500", "CallOut_400",              "CallOut_300",      "CallOut_200",  "CallOut_100",
        "CallOut_50",  "CallOut_40",               "CallOut_30",       "CallOut_20",   "CallOut_10",
        "GPWS_test1"};
    struct Case {
        const char* name;
        bool options_on;
        std::vector<std::string> heard;
    } cases[] = {
        {"every call-out", true, every},
        {"options off: the two test aurals", false, {"GPWS_test", "GPWS_test1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_sound_requests.clear();
        gpws_ready(true, 0.0);
        all_callouts(c.options_on);
        press_sys_test();
        EXPECT_EQ(g_gpws_test_hold, 54);
        step_updates(2);   // the release's two updates
        EXPECT_EQ(g_gpws_test_state, 1);
        EXPECT_EQ(g_gpws_test_long_timer, kGpwsTestUpdates);
        EXPECT_EQ(g_gpws_test_button, 0);
        EXPECT_EQ(gpws_words(), std::vector<std::string>{});
        // The wait of ten updates runs out here, so the first aural is heard on the twelfth update
        // after the button was pressed.
        step_updates(10);
        EXPECT_EQ(gpws_words(), std::vector<std::string>{"GPWS_test"});
        // The aural still playing holds the state.
        g_sound_positions["GPWS_test"] = 100000;
        // Thirty updates are three times the normal wait, so the state is seen to hang on the
        // sound and not on the step timer.
        step_updates(30);
        EXPECT_EQ(g_gpws_test_state, 1);
        press_sys_test();   // a press during the test does not restart it
        step_updates(2);
        EXPECT_EQ(g_gpws_test_state, 1);
        // The long timer has counted 10 + 30 + 2 updates since the start. A restart by the second
        // press would have set it back to the full value.
        EXPECT_EQ(g_gpws_test_long_timer, kGpwsTestUpdates - 42);
        g_sound_positions.clear();
        // Eleven updates for each of the sixteen states: the wait of ten and one to spare, enough
        // to reach the end with every option on.
        step_updates(11 * 16);
        EXPECT_EQ(gpws_words(), c.heard);
        EXPECT_EQ(g_gpws_test_state, kGpwsTestIdle);
        EXPECT_EQ(g_gpws_test_step_timer, -1);
    }
}

TEST(GpwsSelfTest, StartsOnlyOnTheGroundWithoutFault) {
    struct Case {
        const char* name;
        bool on_ground, powered;
        int32_t state;
    } cases[] = {
        {"on the ground", true, true, 1},
        {"in the air", false, true, kGpwsTestIdle},
        {"unpowered", true, false, kGpwsTestIdle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gpws_ready(c.on_ground, c.on_ground ? 0.0 : 3000.0);
        // -1 is idle for all three, so what an earlier row started cannot pass for a start in this
        // one.
        g_gpws_test_state = g_gpws_test_long_timer = g_gpws_test_step_timer = -1;
        g_circuit_breakers[527] = c.powered;
        press_sys_test();
        step_updates(2);
        EXPECT_EQ(g_gpws_test_state, c.state);
        EXPECT_EQ(g_gpws_test_long_timer, c.state == 1 ? kGpwsTestUpdates : -1);
        // A refused press leaves no hold behind, so the test cannot start later when the condition
        // comes right.
        if (c.state != 1) {
            EXPECT_EQ(g_gpws_test_hold, -1);
        }
    }
}

// Inop during the test: the playing test aural is stopped once, and a test waiting to play its next aural ends.
TEST(GpwsSelfTest, InopStopsTheTestAuralOnce) {
    gpws_ready(true, 0.0);
    press_sys_test();
    // Two updates for the release and ten for the wait, so the first aural has just been asked
    // for.
    step_updates(12);
    g_sound_positions["GPWS_test"] = 500000;
    g_fcc_available[0] = g_fcc_available[1] = 0;
    // Three updates with the aural still sounding, yet one stop: the request belongs to the change
    // to inop and is not repeated while it lasts.
    step_updates(3);
    EXPECT_EQ(sound_requests("stop GPWS_test", 0), 1);
    EXPECT_EQ(g_gpws_test_state, 1);   // the aural had started: the state waits for it
    // One working flight control computer is enough to end the inop condition; the second stays
    // off to the end of the test.
    g_fcc_available[0] = 1;
    g_sound_positions.clear();
    step_updates(1);
    EXPECT_EQ(g_gpws_test_state, 2);
    // The update that moves on to state 2 already uses one of the ten waiting updates, leaving 9.
    EXPECT_EQ(g_gpws_test_step_timer, 9);
    // State 2 is still waiting and has no aural started, so this time inop ends the test instead
    // of being waited out.
    g_fcc_available[0] = 0;
    step_updates(1);
    EXPECT_EQ(g_gpws_test_state, kGpwsTestIdle);
}

// One update gives at most one call-out in these cases, picked by a fixed order and not by the
// lowest altitude passed. From 105 to 25 the 100 wins over those below it, but from 35 to 5 the 10
// wins over 30 and 20. Climbing or standing still on a call-out altitude gives none.
TEST(GpwsCallouts, CrossingsInTheirOrder) {
    struct Case {
        const char* name;
        double from, to;
        std::vector<std::string> heard;
    } cases[] = {
        {"1000", 1010.0, 990.0, {"CallOut_1000"}},
        {"through 100, 50, 40 and 30: 100 first", 105.0, 25.0, {"CallOut_100"}},
        {"through 30, 20 and 10: 10 first", 35.0, 5.0, {"CallOut_10"}},
        {"through 1000 and 500: 1000 before 500", 1100.0, 400.0, {"CallOut_1000"}},
        {"60 has no option", 65.0, 55.0, {"CallOut_60"}},
        {"climbing through 500", 490.0, 510.0, {}},
        {"staying at 500", 500.0, 500.0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gpws_ready(false, c.from);
        // Two rows expect CallOut_1000 a few updates apart, so without this reset the lockout from
        // the first would silence the second.
        for (int32_t& t : g_gpws_callout_lockout) t = -1;
        g_sound_requests.clear();
        ra_descend(c.from, c.to);
        EXPECT_EQ(gpws_words(), c.heard);
    }
}

TEST(GpwsCallouts, TwentyFiveHundredOnceADescent) {
    gpws_ready(false, 3000.0);
    ra_descend(3000.0, 2600.0);   // above 2550: armed
    ra_descend(2600.0, 2400.0);
    // This climbs through 2500 without passing 2550, so the next descent through 2500 finds the
    // call-out spent.
    ra_descend(2400.0, 2540.0);   // up again, but not above 2550
    ra_descend(2540.0, 2450.0);
    EXPECT_EQ(sound_requests("CallOut_2500", 1), 1);
    ra_descend(2450.0, 2560.0);
    // The second call-out comes four updates after the first, so it is the arming above 2550 and
    // not the 180-update lockout that limits this one.
    ra_descend(2560.0, 2450.0);
    EXPECT_EQ(sound_requests("CallOut_2500", 1), 2);
    g_options.GPWS_2500 = 0;
    ra_descend(2450.0, 2560.0);
    ra_descend(2560.0, 2450.0);
    EXPECT_EQ(sound_requests("CallOut_2500", 1), 2);
}

// A call-out crossed while a priority aural sounds is lost; one that has played is locked out for 180 updates.
TEST(GpwsCallouts, LostUnderTerrainAndLockedOut) {
    gpws_ready(false, 600.0);
    g_sound_positions["Terrain"] = 4000;
    ra_descend(510.0, 490.0);
    g_sound_positions.clear();
    // Starting below 500, this step crosses nothing, so a call-out here could come only from one
    // saved up under the terrain aural.
    ra_descend(490.0, 480.0);
    EXPECT_EQ(sound_requests("CallOut_500", 1), 0);
    ra_descend(110.0, 90.0);
    EXPECT_EQ(sound_requests("CallOut_100", 1), 1);
    step_updates(170);
    // The 171st update after the call-out, still inside the lockout. The crossing after ten more
    // updates is the 182nd and is heard again.
    ra_descend(110.0, 90.0);
    EXPECT_EQ(sound_requests("CallOut_100", 1), 1);
    step_updates(10);
    ra_descend(110.0, 90.0);
    EXPECT_EQ(sound_requests("CallOut_100", 1), 2);
}

TEST(GpwsCallouts, MinimumsOnTheSelectedAltitude) {
    struct Case {
        const char* name;
        MinsMode mode;
        int32_t radio_mins, baro_mins;
        double ra_from, ra_to, baro_from, baro_to;
        const char* heard;   // null: none
    } cases[] = {
        {"radio: approaching", MinsMode::kRadio, 200, -1000, 285.0, 275.0, 900.0, 900.0, "CallOut_ApproachMinimums"},
        {"radio: minimums before 200", MinsMode::kRadio, 200, -1000, 205.0, 195.0, 900.0, 900.0, "CallOut_Minimums"},
        {"radio unset: 200", MinsMode::kRadio, -1000, -1000, 205.0, 195.0, 900.0, 900.0, "CallOut_200"},
        {"baro: minimums", MinsMode::kBaro, 200, 1000, 650.0, 640.0, 1005.0, 995.0, "CallOut_Minimums"},
        {"baro: approaching", MinsMode::kBaro, -1000, 1000, 650.0, 640.0, 1085.0, 1075.0, "CallOut_ApproachMinimums"},
        {"baro: radio crossing ignored", MinsMode::kBaro, -1000, 1000, 1085.0, 1075.0, 2000.0, 1990.0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gpws_ready(false, c.ra_from);
        g_sound_requests.clear();
        g_efis_mins_mode[0] = c.mode;
        g_efis_radio_mins[0] = c.radio_mins;
        g_efis_baro_mins[0] = c.baro_mins;
        g_adiru[0].altitude_valid = 1;
        g_adiru[0].altitude = c.baro_from;
        // The barometric altitude has no previous value a test can write here, so one update at
        // the starting altitude comes first; the next then sees a change from 1005 to 995.
        // Whatever this update calls out is discarded below with its lockout.
        gpws_update();
        g_adiru[0].altitude = c.baro_to;
        for (int32_t& t : g_gpws_callout_lockout) t = -1;
        g_sound_requests.clear();
        ra_descend(c.ra_from, c.ra_to);
        EXPECT_EQ(gpws_words(), c.heard ? std::vector<std::string>{c.heard} : std::vector<std::string>{});
    }
}

TEST(GpwsCallouts, SmartFiveHundredOnAGlideslope) {
    struct Case {
        const char* name;
        double signal_b, deviation, flags;
        bool heard;
    } cases[] = {
        {"no glideslope", 0.0, 0.0, 0.0, true},
        {"on the glideslope", 1.0, 20.0, 0.0, false},
        {"far below it", 1.0, -120.0, 0.0, true},
        {"a receiver flagged", 1.0, 20.0, 32.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gpws_ready(false, 600.0);
        // With this option the 500 call is left out while a usable glideslope is being followed.
        // It returns when no glideslope is received, when the deviation is large (-120), or when
        // the receiver flags are set.
        g_options.GPWS_500_Smart = 1;
        put_token(kTokNav1Signal, 1.0);
        put_token(kTokNav1GsFlag, c.signal_b);
        put_token(kTokNav1GsNeedle, c.deviation);
        put_token(kTokNav1Flags, c.flags);
        g_sound_requests.clear();
        g_gpws_callout_lockout[kCallout500] = -1;
        ra_descend(510.0, 490.0);
        EXPECT_EQ(sound_requests("CallOut_500", 1), c.heard ? 1 : 0);
    }
}

TEST(GpwsCallouts, VOneAsTheAirspeedRisesThroughIt) {
    struct Case {
        const char* name;
        double was, now;
        bool on_ground, entered;
        // The speed must come from below V1 and reach or pass it: 139 to 140 counts, 140 to 142
        // does not.
        int heard;
    } cases[] = {
        {"through V1", 139.0, 141.0, true, true, 1}, {"reaching it", 139.0, 140.0, true, true, 1},
        {"already past", 140.0, 142.0, true, true, 0}, {"in the air", 139.0, 141.0, false, true, 0},
        {"not entered", 139.0, 141.0, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gpws_ready(c.on_ground, c.on_ground ? 0.0 : 100.0);
        g_options.GPWS_V1 = 1;
        g_v1 = 140.0;
        g_v1_set = c.entered;
        // Previous and current speed are both written by hand, since this one update has to see
        // the whole step.
        g_tok_cas.previous.n = c.was;
        g_tok_cas.value.n = c.now;
        g_sound_requests.clear();
        gpws_update();
        EXPECT_EQ(sound_requests("V1", 1), c.heard);
    }
}

TEST(GpwsLights, InopLightsByPowerAndSwitch) {
    struct Case {
        const char* name;
        bool powered, fault;
        uint8_t lights_switch;   // 0 TEST, 1 BRT, 2 DIM
        uint8_t gpws_inop, runway_inop;
    } cases[] = {
        {"unpowered, even at test", false, true, 0, 0, 0},
        {"all good, bright", true, false, 1, 0, 0},
        {"all good at test", true, false, 0, 2, 2},
        {"failed, bright", true, true, 1, 2, 2},
        {"failed, dim", true, true, 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gpws_ready(false, 3000.0);
        // The bus is on in every row, so the two breakers alone decide whether the lights have
        // power. The computer's own breaker 527 stays closed, which keeps lamp power apart from
        // the fault.
        g_circuit_breakers[273] = g_circuit_breakers[239] = c.powered;
        g_bus_powered[40] = 1;
        Lights_Test_Status = c.lights_switch;
        // Both flight control computers have to go, since one alone keeps the system working.
        g_fcc_available[0] = g_fcc_available[1] = !c.fault;
        gpws_update();
        EXPECT_EQ(g_gpws_inop_light, c.gpws_inop);
        EXPECT_EQ(g_runway_inop_light, c.runway_inop);
    }
}

TEST(GpwsLights, RunwayAwarenessInop) {
    gpws_ready(false, 3000.0);
    g_circuit_breakers[273] = g_circuit_breakers[237] = g_bus_powered[32] = 1;
    Lights_Test_Status = 1;
    gpws_update();
    EXPECT_EQ(g_runway_awareness_inop, 0);
    g_airport_map_state = 2;   // the nearest airport's map is missing
    gpws_update();
    EXPECT_EQ(g_runway_awareness_inop, 1);
    EXPECT_EQ(g_runway_inop_light, 2);
    g_airport_map_state = 1;
    // RUNWAY INHIBIT above 250 kt inhibits after a minute.
    g_gpws_inhibit[kInhibitRunway].lever = g_gpws_inhibit[kInhibitRunway].state = 1;
    g_adiru[0].ias = 260.0;
    // The timer runs down from 1080, one minute at 18 updates a second. After 1079 updates it
    // stands at 1 and the function still works; the next one inhibits it.
    step_updates(1079);
    EXPECT_EQ(g_runway_inhibit_timer, 1);
    EXPECT_EQ(g_runway_awareness_inop, 0);
    step_updates(1);
    EXPECT_EQ(g_runway_awareness_inop, 1);
    // Slowing below the limit refills the timer to 1080 at once and lifts the inhibit, although
    // the switch is still at RUNWAY INHIBIT. A new minute is then needed.
    g_adiru[0].ias = 240.0;
    step_updates(1);
    EXPECT_EQ(g_runway_inhibit_timer, 1080);
    EXPECT_EQ(g_runway_awareness_inop, 0);
}

// BELOW G/S lights with the glideslope alert of the previous update and keeps its +3 while the button is held.
TEST(GpwsLights, BelowGlideslope) {
    gpws_ready(false, 500.0);
    Lights_Test_Status = 1;
    gpws_update();
    EXPECT_EQ(g_below_gs_light[0], 0);
    // The alert is put in place by hand, as if already confirmed, so the light can be tested
    // without flying a glideslope for the updates it would take.
    g_gpws_alert_code = kGpwsGlideslope;
    g_gpws_alert_persist[kGpwsGlideslope] = 30;
    g_gpws_candidate = kGpwsGlideslope;
    ctl_gs_inhibit_press(1, 1, 0);
    EXPECT_EQ(g_gs_inhibit_button[1].pressed, 3);
    gpws_update();   // the previous update's code was the glideslope alert
    EXPECT_EQ(g_below_gs_active[0], 1);
    EXPECT_EQ(g_below_gs_light[0], 2);
    // Bright (2) plus 3 for the button held in; the other side, not pressed, shows plain 2.
    EXPECT_EQ(g_below_gs_light[1], 5);
    Lights_Test_Status = 2;
    // The alert is gone by now, so the unpressed side is dark, while the pressed one shows dim (1)
    // plus 3. One more update, the twelfth since the press, lets the button out.
    step_updates(10);
    EXPECT_EQ(g_below_gs_light[1], 4);   // lit dim by its press, held
    EXPECT_EQ(g_below_gs_light[0], 0);
    step_updates(1);
    EXPECT_EQ(g_below_gs_light[1], 0);   // released with its click
    EXPECT_EQ(sound_requests("LampTest", 1), 2);    // the press and the release
}
