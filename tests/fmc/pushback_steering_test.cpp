/*
 * Checks when the pushback steering starts a turn and when it stops, by the key events it sends.
 * Each call measures how far the aircraft is from the start and compares this with the requested
 * distance, less a lead if a turn follows, or compares the heading with the requested angle. The
 * tests move the aircraft and change the state by hand between calls.
 */
#include "advisory_fixture.h"
#include "base/geodesy.h"
#include "fmc/core/pushback_steering.h"
#include "links/pushback_records.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"

namespace {

class Pushback : public AdvisoryTest {
protected:
    void SetUp() override {
        AdvisoryTest::SetUp();
        g_on_ground[0] = g_on_ground[1] = 1;
        g_pushback_start[0] = 47.0;
        g_pushback_start[1] = -122.0;
        g_pushback = PushbackRecord{};
        g_pushback_state = PushbackState::kStraight;
        token_record(kTokPlaneHeading)->value.n = 90.0;
        g_tok_heading.value.n = 15.0;   // the magnetic variation
    }
    void TearDown() override {
        // A latitude and longitude of -200 mean that no start position is set.
        g_pushback_start[0] = g_pushback_start[1] = -200.0;
        g_pushback_state = PushbackState::kNone;
        AdvisoryTest::TearDown();
    }
    // The aircraft pushed back the distance (m) due south of the start.
    static void pushed(double metres) {
        LatLon start{g_pushback_start[0], g_pushback_start[1]};
        // The distance is given in nautical miles, at 1,852 m each. The push goes south although
        // the heading is 90, as the steering measures the distance from the start.
        g_sim_position = gc_destination(&start, 180.0, metres / 1852.0);
    }
    std::vector<uint32_t> ids() const {
        std::vector<uint32_t> out;
        for (const fake::KeyEvent& e : sim.key_events) out.push_back(e.id);
        return out;
    }
};

// The lead is 9 m up to 10 m, then grows by 0.5 per metre to 20 m, 0.2 to 30 m and 0.1 to 40 m,
// and stays at 17.
TEST_F(Pushback, TurnLeadByRequestedDistance) {
    struct Case {
        double d, lead;
    } cases[] = {{5, 9}, {10, 9}, {15, 11.5}, {20, 14}, {25, 15}, {30, 16}, {35, 16.5}, {40, 17}, {80, 17}};
    for (const Case& c : cases) EXPECT_NEAR(pushback_turn_lead(c.d), c.lead, 1e-9) << c.d;
}

TEST_F(Pushback, StraightStopsFromTheFrameTheDistanceIsReached) {
    g_pushback.distance = 30.0;
    pushed(29.5);
    pushback_steering();
    EXPECT_TRUE(ids().empty());
    EXPECT_NEAR(g_pushback_distance, 29.5, 0.01);
    pushed(30.0);
    pushback_steering();
    pushed(30.4);
    pushback_steering();
    EXPECT_EQ(ids(), (std::vector<uint32_t>{66533u, 66533u})) << "again while the state stays straight";
}

TEST_F(Pushback, LeftTurnBeginsAtTheLeadAndEndsAtTheAngle) {
    g_pushback.distance = 15.0;
    g_pushback.kind = 1;
    g_pushback.turn = 90;
    // For 15 m the lead is 11.5 m, so the turn begins at 15 - 11.5 = 3.5 m: nothing yet at 3.4.
    pushed(3.4);
    pushback_steering();
    EXPECT_TRUE(ids().empty());
    pushed(3.5);
    pushback_steering();
    EXPECT_EQ(ids(), (std::vector<uint32_t>{66483u, 66483u, 65538u}));
    EXPECT_DOUBLE_EQ(g_pushback_start_heading, 90.0);
    sim.key_events.clear();
    g_pushback_state = PushbackState::kLeft;   // the tug turns
    token_record(kTokPlaneHeading)->value.n = 20.0;
    pushback_steering();
    EXPECT_TRUE(ids().empty()) << "70 degrees turned";
    g_tok_heading.value.n = 0.0;
    pushback_steering();
    EXPECT_TRUE(ids().empty()) << "the magnetic variation is no heading";
    // From 90 to 0 degrees is the full requested turn of 90.
    token_record(kTokPlaneHeading)->value.n = 0.0;
    pushback_steering();
    EXPECT_EQ(ids(), (std::vector<uint32_t>{66533u}));
}

TEST_F(Pushback, RightTurnUsesItsOwnEventAndNoPushbackNothing) {
    g_pushback.distance = 15.0;
    g_pushback.kind = 2;
    pushed(4.0);
    pushback_steering();
    EXPECT_EQ(ids(), (std::vector<uint32_t>{66483u, 66483u, 65539u}));
    sim.key_events.clear();
    // At 4 m the turn would be due, but without a pushback nothing is sent, nor for an unknown
    // kind.
    g_pushback_state = PushbackState::kNone;
    pushback_steering();
    g_pushback_state = PushbackState::kStraight;
    g_pushback.kind = 5;
    pushback_steering();
    EXPECT_TRUE(ids().empty());
}

}  // namespace
