/*
 * Checks how control commands become simulator axis values and how trim key events are answered.
 * The shaping curve turns a command and its limits into an axis value, where 16383 is full travel;
 * the aileron, elevator and rudder converters apply it with their own limits. Trim events go in
 * through handle_sim_key_event, and the answers are read back by event id from the recorded key
 * events. The same events can also drop the autopilot or move the wheel trim switch.
 */
#include <cmath>
#include <cstdint>

#include "autoflight/autoflight.h"

#include "systems/axis_shaping.h"
#include "controls/systems_panels/trim_levers.h"
#include "frame/first_update.h"
#include "sim/aircraft_config.h"
#include "sim/module_context.h"
#include "sound/sound_start.h"
#include "controls/keys/sim_key_events.h"
#include "sim/sim_mirror.h"
#include "support/mcp_fixture.h"
#include "systems/flight_controls.h"
#include "controls/panel_switches.h"

namespace axis_trim_test {

using AxisTrim = McpTest;

namespace {
// Key events carry unsigned data, so a negative value goes in as its 32-bit pattern; answers are
// cast back the same way before comparing.
void key(uint32_t id, int32_t v) { handle_sim_key_event(id, static_cast<uint32_t>(v), nullptr); }
void set_token(int32_t id, double value) { token_record(id)->value.n = value; }
}  // namespace

TEST_F(AxisTrim, ShapingCurveGivesAQuarterOfTheTravelPerBand) {
    struct Case {
        double command;
        int32_t axis;
    };
    // With a limit of 20 the bands end at 2.5, 6.25, 12.5 and 20. A command of 5 lies two thirds
    // into the second band: 4096 + 2730 = 6826.
    for (Case c : {Case{0, 0}, Case{1, 1638}, Case{2.5, 4096}, Case{5, 6826}, Case{6.25, 8192}, Case{12.5, 12287},
                   Case{20, 16383}, Case{-5, -6826}}) {
        EXPECT_EQ(axis_shape(c.command, 20, 20), c.axis) << c.command;
    }
    // Past the limit the curve keeps rising; it does not clamp at full travel.
    EXPECT_GT(axis_shape(25, 20, 20), 16383);
}

// The autopilot's aileron command through the aileron limits (20 and 20 by default), mirrored; a command
// that is not a number gives no deflection and one beyond the 32-bit range saturates instead of wrapping.
TEST_F(AxisTrim, AileronCommandShapesWithTheAileronLimits) {
    struct Case {
        double command;
        int32_t axis;
    };
    for (Case c : {Case{1, 1638}, Case{2.5, 4096}, Case{5, 6826}, Case{6.25, 8192}, Case{12.5, 12287},
                   Case{20, 16383}}) {
        g_aileron_command = c.command;
        EXPECT_EQ(axis_from_command(), c.axis) << c.command;
        g_aileron_command = -c.command;
        EXPECT_EQ(axis_from_command(), -c.axis) << -c.command;
    }
    g_aileron_command = 25;
    EXPECT_GT(axis_from_command(), 16383);
    // Infinities count as bad input and give 0, whereas the large finite values below saturate.
    for (double bad : {NAN, INFINITY, -INFINITY}) {
        g_aileron_command = bad;
        EXPECT_EQ(axis_from_command(), 0) << bad;
    }
    g_aileron_command = 1e12;
    EXPECT_EQ(axis_from_command(), INT32_MAX);
    g_aileron_command = -1e12;
    EXPECT_EQ(axis_from_command(), INT32_MIN);
}

TEST_F(AxisTrim, ElevatorAndRudderConvertersUseTheirLimitsAndAirspeedGain) {
    set_token(61, 100);
    // The two directions have different limits. The results fit 19.5 for positive and 22.5 for
    // negative commands, so the same 5 gives less travel when negative.
    EXPECT_EQ(axis_from_command_scaled(5), 6966);
    EXPECT_EQ(axis_from_command_scaled(-5), -6219);
    EXPECT_EQ(axis_from_command_scaled(19.5), 16383);
    set_token(61, 150);
    EXPECT_DOUBLE_EQ(cas_gain(150), 0.9875);
    // The rudder converter reverses the sign: a positive command gives a negative axis.
    EXPECT_EQ(axis_from_command_cas_gain(10), -9200);
}

TEST_F(AxisTrim, PilotRudderInputBlocksTheShapedEventUnlessClamped) {
    g_rudder_axis = 200;
    send_shaped_axis_event(5);
    EXPECT_TRUE(sim.key_events.empty());
    // A command of 40 is sent although the pilot's axis is still at 200, the first value that
    // blocks; 199 lets even a small one through.
    send_shaped_axis_event(40);
    EXPECT_EQ(values_of(65696).size(), 1u);
    g_rudder_axis = 199;
    send_shaped_axis_event(5);
    EXPECT_EQ(values_of(65696).size(), 2u);
}

TEST_F(AxisTrim, AileronAnswersDivideByTheConfiguredLimitOrItsDefault) {
    set_token(784, 6.0);
    struct Case {
        double configured;
        int32_t answer;
    };
    // Zero, negative and NaN limits fall back to 20 and give half travel, 16383 / 2 = 8191.
    // Halving the limit to 10 doubles the answer to -16383.
    for (Case c : {Case{20, -8191}, Case{0, -8191}, Case{-4, -8191}, Case{NAN, -8191}, Case{10, -16383}}) {
        sim.key_events.clear();
        g_cfg_aileron_down_limit = c.configured;
        key(65613, 0);
        ASSERT_EQ(values_of(65695).size(), 1u) << c.configured;
        EXPECT_EQ(static_cast<int32_t>(values_of(65695)[0]), c.answer) << c.configured;
    }
    g_control_limit_flag = 1;
    sim.key_events.clear();
    key(65613, 0);
    EXPECT_TRUE(sim.key_events.empty());
}

TEST_F(AxisTrim, TrimStepsDivideByTheTrimLimitOrItsDefault) {
    set_token(783, 7.5);
    g_trim_units = 5.0;
    g_cfg_elevator_trim_limit = NAN;
    key(65607, 0);
    EXPECT_EQ(values_of(65706), (std::vector<uint32_t>{8186}));
    g_trim_units = 16.5;   // outside the manual band: no answer
    key(65615, 0);
    // Still one entry: it is the answer to the first event, as the list was not cleared.
    EXPECT_EQ(values_of(65706).size(), 1u);
}

TEST_F(AxisTrim, ElectricTrimOutsideTheBandIsAnsweredAtTheNearerLimit) {
    g_stab_trim_elec_ok = 1;
    g_trim_units = 2.0;   // flaps up, lever up: band 3.85..14
    key(65607, 0);
    // The answer is placed at 4.05 on a 17.1 scale: 2 * 4.05 / 17.1 - 1 = -0.526, times 16383 and
    // truncated gives -8622.
    EXPECT_EQ(static_cast<int32_t>(values_of(65706).at(0)), static_cast<int32_t>((2 * 4.05 / 17.1 - 1) * 16383));
}

TEST_F(AxisTrim, TrimEventDisengagesTheAutopilot) {
    g_ap_cmd_a = 1;
    g_trim_units = 5.0;
    key(65615, 0);
    EXPECT_EQ(g_ap_cmd_a, 0);
    EXPECT_EQ(g_af_last_action[0], 1201);
    EXPECT_EQ(g_ap_disc_warning[1], 2);
    EXPECT_EQ(g_ap_disc_aural, 1);

    g_ap_cmd_b = 1;
    g_autoland_fma_shown = 6;   // LAND 3: kept engaged
    key(65615, 0);
    EXPECT_EQ(g_ap_cmd_b, 1);
}

// Only an autoland shown (LAND 3 or LAND 2) keeps CMD against a trim event; CMD, FD, SINGLE CH, AUTOPILOT
// and NO AUTOLAND do not.
TEST_F(AxisTrim, TrimEventKeepsCmdOnlyInAnAutolandAsShown) {
    struct Case {
        int32_t annunciation;
        bool kept;
    };
    for (Case c : {Case{0, false}, Case{1, false}, Case{5, false}, Case{6, true}, Case{7, true}, Case{8, false}}) {
        g_ap_cmd_a = 1;
        g_autoland_fma_shown = c.annunciation;
        // Timer and trim units are set again on each pass, so what one event leaves behind cannot
        // decide the next case.
        g_trim_motion_timer = -1;
        g_trim_units = 5.0;
        key(65615, 0);
        EXPECT_EQ(g_ap_cmd_a, c.kept ? 1 : 0) << c.annunciation;
    }
}

TEST_F(AxisTrim, ElectricTrimInsideTheBandPressesTheCaptainsWheelSwitchSilently) {
    g_stab_trim_elec_ok = 1;
    g_trim_units = 6.0;
    g_af_auto_trim = 1;
    key(65615, 0);
    EXPECT_EQ(values_of(65706).size(), 1u);
    // With electric trim available the event acts as the wheel switch: it returns by a timer of
    // 12, and play at 0 keeps it silent. The action recorded is 1417 here, not the 1201 of the
    // event without electric trim.
    EXPECT_EQ(g_wheel_trim_switch[0], 2);
    EXPECT_EQ(g_wheel_trim_return[0].timer, 12);
    EXPECT_EQ(g_wheel_trim_return[0].play, 0);
    EXPECT_EQ(g_af_auto_trim, 0);
    EXPECT_EQ(g_af_last_action[0], 1417);
}

}  // namespace axis_trim_test
