// The roll laws flying the host's flight model closed loop on a ready aircraft.
#include <algorithm>
#include <cmath>

#include "autoflight/autoflight.h"
#include "autoflight/roll_laws.h"
#include "controls/keys/key_event_records.h"
#include "autoflight/pilot_input_records.h"
#include "controls/keys/sim_key_events.h"
#include "controls/mcp/mcp_engage.h"
#include "sim/key_event_ids.h"
#include "state/options.h"
#include "support/ready_aircraft.h"

namespace {

double heading_error(double target, double heading) { return std::remainder(heading - target, 360.0); }

class RollLaws : public ReadyAircraft {
protected:
    // CMD A in HDG SEL on the MCP heading, the bank angle selector at the limit (10 to 30 degrees): the lateral
    // mode logic flies the heading law.
    void heading_select(int32_t heading, int limit) {
        ctl_mcp_cmd_a_press(0, 0);
        ASSERT_EQ(g_ap_cmd_a, 1);
        ctl_mcp_heading_set(heading);
        Bank_Limit_Selector_Status = static_cast<uint8_t>((limit - 10) / 5);
        g_afds_roll_mode = kRollHdgSel;
    }

    // Flies for the seconds; the largest bank magnitude on the way.
    double fly(double seconds) {
        double most = 0;
        for (int i = 0; i < static_cast<int>(seconds * 18); ++i) {
            frame();
            most = std::max(most, std::fabs(bank_deg()));
        }
        return most;
    }

    // The pilot's wheel through the aileron axis, as the simulator hands it to the model and the module.
    void pilot_wheel(double degrees) {
        int32_t v = fm::degrees_to_axis(degrees, 20, 20);
        model.key_event(key_event::kAileronAxis, v);
        handle_sim_key_event(key_event::kAileronAxis, static_cast<uint32_t>(v), nullptr);
    }

    // CWS A in CWS roll: the pilot rolls to the bank and lets go.
    void cws_roll_to(double bank) {
        ctl_mcp_cws_a_press(0, 0);
        ASSERT_EQ(g_ap_cws_a, 1);
        g_afds_roll_mode = kRollHold;   // the lateral mode logic flies control wheel steering
        for (int i = 0; i < 18 * 30 && bank_deg() < bank; ++i) {
            pilot_wheel(3);
            g_pilot_roll_input = 7;   // the wheel held beyond the override threshold
            frame();
        }
        ASSERT_GE(bank_deg(), bank);
        pilot_wheel(0);
        g_pilot_roll_input = 0;
    }
};

}  // namespace

// From 090 to 180 in HDG SEL at 10,000 ft and 250 kt with a 25-degree limit.
TEST_F(RollLaws, HeadingSelectTurnsWithinTheLimitAndHolds) {
    start_airborne(10000, 250, 90);
    heading_select(180, 25);
    double most = 0, overshoot = 0;
    for (int i = 0; i < 18 * 120; ++i) {
        frame();
        most = std::max(most, std::fabs(bank_deg()));
        overshoot = std::max(overshoot, heading_error(180, heading_mag()));
        if (i == 18 * 20) {
            EXPECT_LT(bank_deg(), -20);   // a right turn: right wing down
        }
    }
    // The roll response lags the law: the bank may pass the limit by up to a degree.
    EXPECT_LE(most, 26.0);
    EXPECT_GT(most, 24.0);
    EXPECT_LT(overshoot, 2.0);
    double worst = 0;
    for (int i = 0; i < 18 * 30; ++i) {
        frame();
        worst = std::max(worst, std::fabs(heading_error(180, heading_mag())));
    }
    EXPECT_LT(worst, 1.0);
    EXPECT_GE(count_of(key_event::kAileronSet), 18u * 150);
}

// The heading law's increment is a proportional command: added to the aileron position as the simulator
// reports it (minus the command), the surface's lag leaves about half of it; added to the command itself it
// integrates at that gain every update and the roll oscillates with a growing amplitude.
TEST_F(RollLaws, HeadingLawAddsTheIncrementToTheReportedPosition) {
    start_airborne(10000, 250, 90);
    g_heading_law_position_sign = -1.0;
    heading_select(120, 25);
    double most = fly(60);
    EXPECT_GT(most, 28.0) << "well past the 25-degree limit, beyond any overshoot of the proportional law";
}

TEST_F(RollLaws, WheelSteeringReleasedBeyondSixDegreesHoldsTheBank) {
    start_airborne(10000, 250, 90);
    cws_roll_to(10);
    EXPECT_EQ(g_cws_roll_state, CwsRoll::kBankHold);
    fly(10);
    EXPECT_NEAR(bank_deg(), g_cws_held_bank, 0.5);
    EXPECT_NEAR(bank_deg(), 10, 1.0);
    double lo = 1e9, hi = -1e9;
    for (int i = 0; i < 18 * 20; ++i) {
        frame();
        lo = std::min(lo, bank_deg());
        hi = std::max(hi, bank_deg());
    }
    EXPECT_GT(lo, g_cws_held_bank - 0.5);
    EXPECT_LT(hi, g_cws_held_bank + 0.5);
}

TEST_F(RollLaws, WheelSteeringReleasedNearLevelRollsLevelAndHoldsTheHeading) {
    start_airborne(10000, 250, 90);
    cws_roll_to(4);
    EXPECT_EQ(g_cws_roll_state, CwsRoll::kWingsLevel);
    fly(20);
    EXPECT_EQ(g_cws_roll_state, CwsRoll::kHeadingHold);
    double held = g_cws_held_heading;
    double worst = 0;
    for (int i = 0; i < 18 * 30; ++i) {
        frame();
        worst = std::max(worst, std::fabs(heading_error(held, heading_mag())));
    }
    EXPECT_LT(worst, 1.0);
    EXPECT_LT(std::fabs(bank_deg()), 1.0);
}

// Below 200 ft radio altitude HDG SEL banks at most 15 degrees, or 8 with the option clear.
class LowBankLimit : public RollLaws, public ::testing::WithParamInterface<int> {};

TEST_P(LowBankLimit, HeadingSelectBelow200Feet) {
    start_airborne(150, 200, 90, 1);
    g_options.BankLimitBelow200ft = static_cast<uint8_t>(GetParam());
    heading_select(180, 25);
    double most = fly(40);
    double limit = GetParam() ? 15.0 : 8.0;
    EXPECT_LE(most, limit + 1.0);
    EXPECT_GT(most, limit - 1.0);
    EXPECT_NEAR(std::fabs(bank_deg()), limit, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Option, LowBankLimit, ::testing::Values(1, 0));

// At 130 kt (flaps 5) the 25-degree limit gives 22.5 degrees.
TEST_F(RollLaws, LowSpeedLowersTheHeadingLawsLimit) {
    start_airborne(10000, 130, 90, 4);
    heading_select(200, 25);
    double most = fly(20);
    EXPECT_LE(most, 24.0);
    EXPECT_NEAR(bank_deg(), -22.5, 0.5);
}

TEST_F(RollLaws, PausedWritesTheFlightDirectorAndSendsNothing) {
    start_airborne(10000, 250, 90);
    heading_select(180, 25);
    fly(2);
    sim.deliver_event(1, 1);   // Pause
    frame();
    size_t sent = count_of(key_event::kAileronSet);
    g_fd_roll_command = 99;
    frame(10);
    EXPECT_EQ(count_of(key_event::kAileronSet), sent);
    EXPECT_NE(g_fd_roll_command, 99);
    EXPECT_LT(g_fd_roll_command, 0);   // toward the right turn
}

