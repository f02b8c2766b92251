// The exterior's moving airframe: spoilers mixed from roll and speed brake, the yoke's damping, the gear's free
// fall, the wipers' sweeps, brake pressure and tyres.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "animation/animation.h"
#include "animation/exterior/exterior_motion.h"
#include "animation/vc_tuning.h"
#include "autoflight/autoflight.h"
#include "controls/systems_panels/anti_ice_panel_records.h"
#include "perf/wind_components.h"
#include "sim/gear_position.h"
#include "sim/sim_state.h"
#include "systems/flight_controls.h"
#include "systems/gear.h"
#include "systems/hydraulics.h"
#include "systems/lever_records.h"
#include "vc_fixture.h"

namespace {

// Starts each test with both spoiler systems and both hydraulic systems working, so a test that
// wants a surface held or sinking must take the supply away itself.
class ExteriorAirframeTest : public VcTest {
protected:
    void SetUp() override {
        VcTest::SetUp();
        g_spoiler_sys_a_ok = g_spoiler_sys_b_ok = 1;
        g_hyd_a_pressurised = g_hyd_b_pressurised = 1;
    }
    void ext(int calls = 1) {
        for (int i = 0; i < calls; ++i) exterior_animation_update(AnimationPass::kStep);
    }
    // Sets the previous value along with the current one, so a test decides whether the input
    // looks steady (both equal) or newly changed.
    static void token(int32_t id, double value, double previous) {
        token_record(id)->value.n = value;
        token_record(id)->previous.n = previous;
    }
    // The aileron token that gives the spoilers this roll command.
    static void roll_command(double r) {
        // Solved for the token, so that r = a / scale * 215 / 40. With a scale of 1, a command of
        // 50 needs a token of about 9.3.
        const double a = r * surface_scale_by_airspeed_b() * 40.0 / 215.0;
        token(kTokAileron, a, a);
    }
    double last(const char* name) const {
        const std::vector<double> w = written(name);
        // NAN compares false with everything, so a name that was never written fails the check
        // instead of passing as 0.
        return w.empty() ? NAN : w.back();
    }
    static std::string spoiler(int n) {
        char name[40];
        std::snprintf(name, sizeof name, "Animation_Spoiler_%02d_VAL", n);
        return name;
    }
};

TEST_F(ExteriorAirframeTest, RollCommandRaisesThePairsOfTheWingThatRises) {
    g_tok_on_ground.value.n = 0.0;
    struct Case {
        double r;
        double outer, middle, inner;   // the rising wing's, before doubling
    };
    // The commands sample the dead band (10), the rising part (20 and 50) and the stops (70 and
    // 95, which give the same 33 and 38). For r = 50 to the right, spoiler 11 is written as 2 *
    // 18.25 = 36.5 and spoilers 9 and 8 as 48.5.
    const Case cases[] = {{10, 0, 0, 0}, {20, 1.75, 2.75, 5.25}, {50, 18.25, 19.25, 24.25}, {70, 33, 33, 38}, {95, 33, 33, 38}};
    for (const Case& c : cases)
        for (const double sign : {1.0, -1.0}) {
            roll_command(sign * c.r);
            // Positions carry over from one round to the next, so the 40 steps must also bring the
            // wing raised by the opposite sign back to 0.
            ext(40);
            const bool right = sign > 0;
            // Right wing: 11 outer, 10 middle, 9 and 8 inner; left: 2, 3, 4 and 5.
            const int outer = right ? 11 : 2, middle = right ? 10 : 3, inner1 = right ? 9 : 4, inner2 = right ? 8 : 5;
            EXPECT_NEAR(last(spoiler(outer).c_str()), 2 * c.outer, 1e-6) << c.r * sign;
            EXPECT_NEAR(last(spoiler(middle).c_str()), 2 * c.middle, 1e-6) << c.r * sign;
            EXPECT_NEAR(last(spoiler(inner1).c_str()), 2 * c.inner, 1e-6) << c.r * sign;
            EXPECT_NEAR(last(spoiler(inner2).c_str()), 2 * c.inner, 1e-6) << c.r * sign;
            // Panels of the other wing must lie flat, and so must 1, 6, 7 and 12, which take no
            // part in roll.
            for (int n : {right ? 2 : 11, right ? 3 : 10, right ? 4 : 9, 1, 6, 7, 12})
                EXPECT_NEAR(last(spoiler(n).c_str()), 0.0, 1e-6) << c.r * sign << " spoiler " << n;
        }

    // With the lever up in the air, the rising wing's excess over a pair's limit comes off the other wing.
    g_speedbrake_lever = 224;
    roll_command(40);
    ext(40);
    // Index 0 is a filler, so that mixed[n] belongs to spoiler n. The right wing stands at twice
    // its limits, 2 * 33 = 66 for 10 and 11 and 2 * 38 = 76 for 8 and 9, and the left wing is
    // lowered to make up for it. Spoilers 1, 6, 7 and 12 stay at 0 in the air although the lever
    // is up.
    const double mixed[13] = {0, 0, 44.25, 41.25, 41.25, 41.25, 0, 0, 76, 76, 66, 66, 0};
    for (int n = 1; n <= 12; ++n) EXPECT_NEAR(last(spoiler(n).c_str()), mixed[n], 1e-6) << n;
}

TEST_F(ExteriorAirframeTest, LeverUpOnTheGroundRaisesEverySpoilerAndUnpoweredOnesSink) {
    g_speedbrake_lever = 224;
    ext(2);
    const std::vector<double> rising = written(spoiler(1));
    ASSERT_EQ(rising.size(), 2u);
    // Written values are twice the panel's position, so 8.4 means the panel moved 4.2, which is
    // 0.7 of the 6. The second step adds the same again.
    EXPECT_NEAR(rising[0], 8.4, 1e-9) << "6 a step, filtered";
    EXPECT_NEAR(rising[1], 16.8, 1e-9);
    // Spoiler 1 has 60 to travel, about 15 steps at 4.2; 40 in all let the filter settle within
    // the tolerance.
    ext(38);
    const double up[13] = {0, 120, 66, 66, 76, 76, 104, 104, 76, 76, 66, 66, 120};
    for (int n = 1; n <= 12; ++n) EXPECT_NEAR(last(spoiler(n).c_str()), up[n], 1e-6) << n;
    // These records hold the position before doubling: 38 here goes with the 76 written for the
    // inner panels.
    EXPECT_NEAR(g_flt_spoiler_pos_l, 38.0, 1e-6);
    EXPECT_NEAR(g_flt_spoiler_pos_r, 38.0, 1e-6);

    g_spoiler_sys_b_ok = 0;
    ext(5);
    for (int n = 1; n <= 12; ++n) {
        // The panels that lose their supply with system B. They sink gradually, so the check asks
        // just for a loss of more than 5 after five steps, while the others must not move at all.
        const bool group_b = n == 3 || n == 5 || n == 8 || n == 10;
        if (group_b) EXPECT_LT(last(spoiler(n).c_str()), up[n] - 5) << n;
        else EXPECT_NEAR(last(spoiler(n).c_str()), up[n], 1e-6) << n;
    }

    // Paused: nothing is computed or written into them, while the other surfaces still are.
    g_sim_paused = 1;
    // Empties the log of writes, so that an empty list below speaks for the paused steps alone.
    clear();
    g_speedbrake_lever = 0;
    ext(3);
    for (int n = 1; n <= 12; ++n) EXPECT_TRUE(written(spoiler(n)).empty()) << n;
    EXPECT_EQ(written("Animation_Aileron_1_VAL").size(), 3u);
    // The lever is already back at 0, yet the panel keeps its 60 (written as 120): the pause stops
    // the computation as well as the write.
    EXPECT_NEAR(g_spoiler_panel_pos[0], 60.0, 1e-6);
}

TEST_F(ExteriorAirframeTest, TheYokeFollowsAnAutopilotModeDampedAndSlewLimited) {
    g_tok_on_ground.value.n = 0.0;
    ext(2);
    ASSERT_DOUBLE_EQ(last("Animation_Aileron_1_VAL"), 50.0);
    // s / h = -0.4: the target steps by 20.
    const double a = -0.4 * 20.0 * surface_scale_by_airspeed_b();
    for (const bool damped : {true, false}) {
        // Both rounds start from the neutral 50, otherwise the second would measure from where the
        // first ended.
        g_aileron_pos_l = g_aileron_pos_r = 50.0;
        g_afds_roll_mode = damped ? 1 : 0;
        // The autopilot is engaged in both rounds, so the difference in damping comes from the
        // roll mode alone.
        g_ap_cmd_a = 1;
        token(kTokAileron, a, a);
        clear();
        ext(1);
        // Of the 20 to the target at 70, the damped yoke covers 0.6 in one step and the undamped
        // one all of it. Aileron 2 mirrors aileron 1 about 50, hence 49.4 and 30.
        EXPECT_DOUBLE_EQ(last("Animation_Aileron_1_VAL"), damped ? 50.6 : 70.0) << damped;
        EXPECT_DOUBLE_EQ(last("Animation_Aileron_2_VAL"), damped ? 49.4 : 30.0) << damped;
    }
    EXPECT_DOUBLE_EQ(g_vc_yoke_damper, 0.92);
}

TEST_F(ExteriorAirframeTest, GearFollowsItsHydraulicsAndFallsFreeWhenReleased) {
    g_gear_position[0] = g_gear_position[1] = g_gear_position[2] = 37.0;
    g_tok_on_ground.value.n = 0.0;
    ext();
    EXPECT_EQ(last("Animation_Gear_C_VAL"), 37.0);
    EXPECT_EQ(g_gear_pos_left, 37.0);

    g_hyd_a_pressurised = g_hyd_b_pressurised = 0;
    // The simulator's gear moves on to 30, but without pressure the legs must stay at the 37 they
    // last reached.
    g_gear_position[0] = g_gear_position[1] = g_gear_position[2] = 30.0;
    ext();
    EXPECT_EQ(last("Animation_Gear_C_VAL"), 37.0) << "held without hydraulics";
    g_manual_extension_active = 1;
    // Releases the nose (0) and left (1) legs; the right one stays locked and serves as the
    // control.
    g_uplock_released[0] = g_uplock_released[1] = 1;
    clear();
    ext(3);
    const std::vector<double> nose = written("Animation_Gear_C_VAL");
    ASSERT_EQ(nose.size(), 3u);
    // The fall is 0.4 a step: 37.4, 37.8, 38.2.
    EXPECT_NEAR(nose[0], 37.4, 1e-9);
    EXPECT_NEAR(nose[2], 38.2, 1e-9);
    EXPECT_NEAR(last("Animation_Gear_L_VAL"), 38.2, 1e-9);
    EXPECT_EQ(last("Animation_Gear_R_VAL"), 37.0) << "its uplock holds it";
    // At 0.4 a step the remaining 61.8 takes 155 steps, so 200 also show that the leg stops at
    // 100.
    ext(200);
    EXPECT_EQ(last("Animation_Gear_C_VAL"), 100.0);

    // A placement moves the simulator's gear at once, and the legs follow it.
    g_manual_extension_active = 0;
    // Hydraulics are still off. The earlier change from 37 to 30 left the legs held, whereas this
    // jump from 30 to 0 must carry them along, the locked right leg included.
    g_gear_position[0] = g_gear_position[1] = g_gear_position[2] = 0.0;
    ext();
    EXPECT_EQ(last("Animation_Gear_C_VAL"), 0.0);
    EXPECT_EQ(last("Animation_Gear_R_VAL"), 0.0);
}

TEST_F(ExteriorAirframeTest, WipersSweepByTheirSelector) {
    Wiper_L_Switch_Status = 1;
    Wiper_R_Switch_Status = 3;
    ext(150);
    const std::vector<double> left = written("Animation_Wiper_L_VAL");
    ASSERT_EQ(left.size(), 150u);
    std::vector<double> sweep = run_of(10, 100, 10);
    // Ten values up to 100 and ten back to 0 make one sweep of 20 updates, indexes 0 to 19.
    for (double v : run_of(90, 0, -10)) sweep.push_back(v);
    EXPECT_EQ(std::vector<double>(left.begin(), left.begin() + 20), sweep);
    // At rest for 126 updates from the sweep's end, then the next sweep.
    for (int i = 19; i < 145; ++i) ASSERT_EQ(left[i], 0.0) << i;
    EXPECT_EQ(left[145], 10.0);
    // One sound per sweep, started at indexes 0 and 145; the right wiper runs at another setting
    // and adds none.
    EXPECT_EQ(plays("WiperSlow"), 2);
    const std::vector<double> right = written("Animation_Wiper_R_VAL");
    // The faster setting moves 18 an update. 90 + 18 would pass the end, so the stroke is cut at
    // 100 and the return counts from there: 82, 64.
    EXPECT_EQ(std::vector<double>(right.begin(), right.begin() + 8), (std::vector<double>{18, 36, 54, 72, 90, 100, 82, 64}));

    // Parked, the sweep under way finishes; unpowered, a wiper stops and writes nothing.
    Wiper_R_Switch_Status = 0;
    clear();
    ext(30);
    EXPECT_EQ(last("Animation_Wiper_R_VAL"), 0.0);
    const std::vector<double> parked = written("Animation_Wiper_R_VAL");
    const auto rest = std::find(parked.begin(), parked.end(), 0.0);
    // A first value other than 0 proves that the wiper was in mid-sweep when its selector was
    // turned off. The check above that the last value is 0 makes sure the search found one.
    ASSERT_NE(rest, parked.begin()) << "the sweep under way goes on";
    EXPECT_TRUE(std::all_of(rest, parked.end(), [](double v) { return v == 0.0; }));
    // Takes power from the left wiper only. The right one still writes its resting 0 on each
    // update, which tells a parked wiper from an unpowered one.
    g_bus_powered[kBusDc1Section722] = 0;
    clear();
    ext(3);
    EXPECT_TRUE(written("Animation_Wiper_L_VAL").empty());
    EXPECT_EQ(written("Animation_Wiper_R_VAL").size(), 3u);
}

TEST_F(ExteriorAirframeTest, BrakePressureAndTyresFollowTheirInputs) {
    // The token's full scale is 32,768, so 16,384 is 50 %.
    token(kTokBrakeLeft, 16384, 0);
    token(kTokBrakeRight, 32768, 0);
    ext();
    EXPECT_DOUBLE_EQ(last("Animation_Brake_Pressure_Left_VAL"), 50.0);
    EXPECT_DOUBLE_EQ(last("Animation_Brake_Pressure_Right_VAL"), 100.0);
    token(kTokParkingBrake, 1, 0);
    clear();
    ext(4);
    // The parking brake builds the pressure by 18 an update from the 50 already there; 86 + 18 =
    // 104 is held to 100.
    EXPECT_EQ(written("Animation_Brake_Pressure_Left_VAL"), (std::vector<double>{68, 86, 100, 100}));

    struct Case {
        double t;
        double tyre, smoke_outboard, smoke_inboard;
    };
    // Tyre heat grows from 0 at 4.9 to 1 at 10: 7.45 gives 2.55 / 5.1 = 0.5 and 6.0 gives 1.1 /
    // 5.1 = 0.2157. Having 6.0 follow 10.0 shows that heat and inboard smoke also go back down.
    const Case cases[] = {{4.9, 0.0, 1, 0}, {4.5, 0.0, 0, 0}, {7.45, 0.5, 1, 1}, {10.0, 1.0, 1, 1}, {6.0, 0.2156862745, 1, 0}};
    for (const Case& c : cases) {
        // The four brakes share one temperature, so a sample from either side is enough for each
        // expectation.
        g_brake_temp_l1 = g_brake_temp_l2 = g_brake_temp_r1 = g_brake_temp_r2 = c.t;
        ext();
        for (const char* name : {"Animation_TireTemp_01_VAL", "Animation_TireTemp_04_VAL"})
            EXPECT_NEAR(last(name), c.tyre, 1e-9) << c.t << " " << name;
        EXPECT_EQ(last("Animation_TireTemp_L_Smoke_1_Display_VAL"), c.smoke_outboard) << c.t;
        EXPECT_EQ(last("Animation_TireTemp_R_Smoke_2_Display_VAL"), c.smoke_inboard) << c.t;
    }
}

}  // namespace
