/*
 * Feeds made-up aircraft into the TCAS logic and checks the target list, threat classes,
 * advisories and aurals that come out. Tests of merging and classing fill g_ipc_traffic_table with
 * slot() and call tcas_merge_table, one call standing for a one-second tick that also evaluates
 * threats at normal sim rate. Tests of the advisories put a finished target in the list with
 * advisory_target() and call tcas_evaluate_threats directly. List and outputs are global and
 * outlive a call, so a test that runs several cases frees the list, and where needed resets the
 * outputs, between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "base/geodesy.h"
#include "controls/mcp/efis_panel_records.h"
#include "fmc/core/fmc_perf_values.h"
#include "sim/ipc_link.h"
#include "sim/sim_mirror.h"
#include "sim/sim_state.h"
#include "sound/sound_play.h"
#include "sound/sound_table.h"
#include "state/options.h"
#include "support/fake_sim.h"
#include "surveillance/attitude_alert_records.h"
#include "surveillance/surveillance.h"
#include "surveillance/tcas_threats.h"
#include "surveillance/tcas_traffic.h"
#include "systems/air_ground.h"
#include "systems/irs_model.h"
#include "systems/radio_panels.h"

namespace {

std::vector<std::string> g_played;

constexpr LatLon kOwn{47.0, -122.0};

// Own aircraft airborne at 15,000 ft with navigation, altitude and vertical speed valid and the
// mode at TA/RA, so that a test has to change just the condition it is about.
class TcasTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_ipc_traffic_enabled = 1;
        g_tcas_failed = 0;
        g_irs_state[0] = IrsState::kNavigating;
        g_position = kOwn;
        g_adr_altitude_valid[0] = 1;
        g_irs_vs_valid[0] = 1;
        own_altitude(15000);
        g_total_vertical_speed = 0;
        g_tcas_mode = TcasMode::kTaRa;
        g_on_ground[0] = 0;
        g_sim_rate = 1.0;
        g_played.clear();
        // The play flag is ignored, so a stop would be recorded like a start; the exact lists
        // compared below also rule out stray stops.
        g_sound_play_observer = [](int32_t slot, uint8_t) { g_played.push_back(sound_slot_word(slot)); };
    }
    void TearDown() override {
        // Frees the targets made by the merge and by advisory_target() alike; left in the global
        // list they would show up in the next test.
        tcas_free_traffic();
        g_sound_play_observer = nullptr;
    }
    static void own_altitude(double ft) { g_tok_altitude.value.n = ft; }
    // Slot n holds an aircraft at a distance and bearing from the own position.
    static void slot(int n, uint32_t id, const char* call, double nm, double bearing, double alt) {
        IpcTrafficSlot& s = g_ipc_traffic_table[n];
        // Clears what an earlier aircraft left in the slot before the new values go in.
        s = IpcTrafficSlot{};
        const LatLon p = gc_destination(&kOwn, bearing, nm);
        s.id = id;
        s.latitude = static_cast<float>(p.lat);
        s.longitude = static_cast<float>(p.lon);
        s.altitude = static_cast<float>(alt);
        std::strncpy(s.callsign, call, sizeof s.callsign);
    }
    static int count() {
        int n = 0;
        for (const TrafficTarget* t = g_traffic; t; t = t->next) ++n;
        return n;
    }
    // A target already classed RA, as the evaluation finds it after its hold and confirmations.
    static TrafficTarget* advisory_target(double nm, double closure_kt, double feet_above, double vs, int8_t level) {
        // Owned by g_traffic once linked, so callers must not delete it. It lies due north at nm,
        // and feet_above counts from the own altitude at the time of the call, so own_altitude()
        // has to come first.
        TrafficTarget* t = new TrafficTarget{};
        const LatLon p = gc_destination(&kOwn, 0.0, nm);
        t->latitude = p.lat;
        t->longitude = p.lon;
        t->altitude = static_cast<float>(g_tok_altitude.value.n + feet_above);
        t->threat_class = t->prev_class = kTrafficResolution;
        t->confirm[3] = 2;
        // With -1 here and no strength below, the target has no advisory yet; tests of a reversal
        // overwrite both to give it one of a certain age.
        t->ra_ticks = -1;
        t->closure_rate = closure_kt;
        t->vertical_speed = vs;
        t->sensitivity_level = level;
        t->ra_strength = kNoRaStrength;
        // Goes in at the head, with both links kept, since the list is walked and freed through
        // them.
        t->next = g_traffic;
        if (g_traffic) g_traffic->prev = t;
        g_traffic = t;
        return t;
    }
};

TEST_F(TcasTest, MergesSlotsByCallSignWithinFiveMiles) {
    slot(0, 7, "ABC1", 3.0, 0, 15000);
    // 3 NM north and 3 NM south make 6 NM, too far apart for one aircraft, so the shared call sign
    // gives two targets.
    slot(1, 8, "ABC1", 3.0, 180, 15000);   // the same call sign 6 NM from the first
    tcas_merge_table();
    EXPECT_EQ(count(), 2);
    // Each aircraft moves 0.1 NM and is 5.9 NM from the other's last position, so each can match
    // its own target and no other.
    slot(0, 7, "ABC1", 2.9, 0, 15000);
    slot(1, 8, "ABC1", 2.9, 180, 15000);
    tcas_merge_table();
    ASSERT_EQ(count(), 2);
    // A target starts with a hold of 5 and each evaluation takes one off: 4 after the first merge,
    // 3 after the second. One made anew would read 4.
    EXPECT_EQ(g_traffic->hold, 3) << "matched, not made anew";
    // 0.1 NM in a second is 360 kt; the bound leaves some room below that.
    EXPECT_GT(g_traffic->closure_rate, 300.0);   // 0.1 NM closer in one second
    // Gone for one tick: freed, and back as a new target.
    std::memset(&g_ipc_traffic_table[1], 0, sizeof g_ipc_traffic_table[1]);
    tcas_merge_table();
    EXPECT_EQ(count(), 1);
    slot(1, 8, "ABC1", 2.9, 180, 15000);
    g_sim_rate = 4.0;   // no evaluation: the new target's hold as it was made
    tcas_merge_table();
    ASSERT_EQ(count(), 2);
    // The new target is added behind the surviving one, so it is found through next, and the last
    // check covers its link back.
    EXPECT_EQ(g_traffic->next->hold, 5);
    EXPECT_EQ(g_traffic->next->vertical_speed, 0.0);
    EXPECT_EQ(g_traffic->next->prev, g_traffic);
}

TEST_F(TcasTest, SlotsThatHoldNoAircraftAreNoTargets) {
    const float nan = std::nanf(""), inf = INFINITY;
    const struct {
        float lat, lon, alt;
        uint32_t id;
    } bad[] = {{nan, 0, 1000, 1}, {0, 181, 1000, 2}, {91, 0, 1000, 3}, {0, 0, inf, 4}, {0, 0, 1e9f, 5}, {0, 0, 1000, 0}};
    int n = 0;
    for (const auto& b : bad) {
        IpcTrafficSlot& s = g_ipc_traffic_table[n++];
        s = IpcTrafficSlot{};
        s.id = b.id;
        s.latitude = b.lat;
        s.longitude = b.lon;
        s.altitude = b.alt;
    }
    tcas_merge_table();
    EXPECT_EQ(g_traffic, nullptr);
    EXPECT_EQ(g_tcas_highest_class, kTrafficOther);
    // A call sign filling its 15 bytes is kept whole and terminated.
    slot(0, 9, "", 1, 0, 15000);
    // Leaves no room for a terminating zero in the slot, so the merge has to add one in the target
    // for the string below to end.
    std::memset(g_ipc_traffic_table[0].callsign, 'X', sizeof g_ipc_traffic_table[0].callsign);
    tcas_merge_table();
    ASSERT_NE(g_traffic, nullptr);
    EXPECT_EQ(std::string(g_traffic->callsign), std::string(15, 'X'));
}

TEST_F(TcasTest, VerticalSpeedMovesAtMost300APerTick) {
    // The aircraft climbs 1000 / 60 ft a second, a true 1,000 ft/min. The first tick has no
    // earlier altitude and gives 0, then the value nears 1,000 in steps of 300.
    const double climb[] = {15000, 15000 + 1000.0 / 60, 15000 + 2000.0 / 60};
    const double expected[] = {0, 300, 600};
    for (int i = 0; i < 3; ++i) {
        slot(0, 1, "VS1", 4, 90, climb[i]);
        tcas_merge_table();
        EXPECT_NEAR(g_traffic->vertical_speed, expected[i], 0.5) << "tick " << i;
    }
}

TEST_F(TcasTest, SensitivityLevelByOwnAltitudeAndHeldInAnAdvisory) {
    const struct {
        double ft;
        int8_t level;
    } cases[] = {{999, 2}, {1000, 3}, {2349, 3}, {4999, 4}, {9999, 5}, {19999, 6}, {41999, 7}, {42000, 8}};
    // The altitudes sit on either side of the limits: 999 ft still gives 2 while 1,000 gives 3,
    // and 41,999 gives 7 while 42,000 gives 8.
    for (const auto& c : cases) EXPECT_EQ(tcas_sensitivity_level(c.ft), c.level) << c.ft;
    slot(0, 1, "RA1", 4, 90, 5000);
    own_altitude(6000);
    // At this rate the merge updates targets without evaluating them, so the classes set by hand
    // below are not overwritten.
    g_sim_rate = 4.0;
    tcas_merge_table();
    ASSERT_EQ(g_traffic->sensitivity_level, 5);
    g_traffic->threat_class = kTrafficResolution;
    // 4,000 ft alone would mean level 4. The RA keeps the 5 it had, and the level drops once the
    // class is no more than a TA.
    own_altitude(4000);
    tcas_merge_table();
    EXPECT_EQ(g_traffic->sensitivity_level, 5);
    g_traffic->threat_class = kTrafficAdvisory;
    tcas_merge_table();
    EXPECT_EQ(g_traffic->sensitivity_level, 4);
}

// A target 0.15 NM away and 300 ft above, unmoving: an RA by range wherever the mode and level allow one.
TEST_F(TcasTest, ClassTakenOnTheSixthEvaluationWithinTheMode) {
    const struct {
        TcasMode mode;
        double own_ft;
        // The same geometry is capped differently: TA only stops at an advisory, standby at
        // proximate, and at 900 ft level 2 allows no RA even in TA/RA mode.
        int32_t cls;
    } cases[] = {{TcasMode::kTaRa, 15000, kTrafficResolution}, {TcasMode::kTaOnly, 15000, kTrafficAdvisory},
                 {TcasMode::kStandby, 15000, kTrafficProximate}, {TcasMode::kTaRa, 900, kTrafficAdvisory}};
    for (const auto& c : cases) {
        // A target kept from the last case would have used up its hold, and the count to six would
        // be wrong.
        tcas_free_traffic();
        g_tcas_mode = c.mode;
        own_altitude(c.own_ft);
        slot(0, 1, "NEAR1", 0.15, 45, c.own_ft + 300);
        for (int i = 1; i <= 5; ++i) {
            tcas_merge_table();
            EXPECT_EQ(g_traffic->threat_class, kTrafficNone) << "evaluation " << i;
        }
        tcas_merge_table();
        EXPECT_EQ(g_traffic->threat_class, c.cls) << static_cast<int>(c.mode) << " at " << c.own_ft;
    }
}

TEST_F(TcasTest, TrafficAuralOnceInTheAirAndTheMapsShowTraffic) {
    g_tcas_mode = TcasMode::kTaOnly;
    g_nd_mode[0] = NdMode::kMap;
    g_nd_mode[1] = NdMode::kPlan;
    EFIS_1_TFC = EFIS_2_TFC = 0;
    slot(0, 1, "NEAR1", 0.15, 45, 15300);
    // The class is taken on the sixth merge; the two further ones show that the aural does not
    // repeat.
    for (int i = 0; i < 8; ++i) tcas_merge_table();
    EXPECT_EQ(g_tcas_aural, kAuralTraffic);
    EXPECT_EQ(g_played, std::vector<std::string>{"Traffic"});
    EXPECT_EQ(EFIS_1_TFC, 1);
    EXPECT_EQ(EFIS_2_TFC, 0);
    // On the ground the class comes up without a sound.
    tcas_free_traffic();
    // Without this and the freed list, the advisory from the air would still stand and its silence
    // on the ground would prove nothing.
    tcas_reset_outputs();
    g_played.clear();
    g_on_ground[0] = 1;
    for (int i = 0; i < 8; ++i) tcas_merge_table();
    EXPECT_EQ(g_tcas_highest_class, kTrafficAdvisory);
    EXPECT_TRUE(g_played.empty());
}

TEST_F(TcasTest, HeadOnIntruderAboveGivesACorrectiveDescend) {
    // 2 NM at 360 kt leaves 20 s. The intruder is 400 ft above, so the way out is down.
    advisory_target(2.0, 360, 400, 0, 6);   // th 20 s
    tcas_evaluate_threats();
    EXPECT_EQ(g_ra_descend_vs, -1500);
    EXPECT_EQ(g_ra_climb_vs, kNoVsLimit);
    EXPECT_EQ(g_ra_senses[1], 2);
    // Index 1 belongs to the descend side; the climb side, read in the ceiling test, is index 0.
    EXPECT_EQ(g_ra_aural_codes[1], kAuralDescend);
    EXPECT_EQ(g_tcas_aural, kAuralDescend);
    EXPECT_EQ(g_played, std::vector<std::string>{"Descend"});
    tcas_evaluate_threats();
    EXPECT_EQ(g_played.size(), 1u) << "a continuing advisory does not repeat its aural";
}

TEST_F(TcasTest, WithoutClosureTheAdvisoryIsBounded) {
    // Range and closure are both zero, so time to the closest point would be 0 / 0; the strength
    // must still come out finite.
    advisory_target(0.0, 0, 300, 0, 6);
    tcas_evaluate_threats();
    EXPECT_EQ(g_ra_descend_vs, -1500);
    EXPECT_TRUE(std::isfinite(g_traffic->ra_strength));
}

// A climb advisory against an intruder 100 ft below climbing 1,000 ft/min: the new result is a crossing descend.
TEST_F(TcasTest, ReversalWaitsForTheAdvisoryToAge) {
    const struct {
        int32_t ticks_before;
        RaSense sense;
        double climb_vs, descend_vs;
        int32_t code;
    } cases[] = {{4, RaSense::kClimb, 1500, kNoVsLimit, 0}, {8, RaSense::kDescend, kNoVsLimit, -1500, kAuralDescendNow}};
    for (const auto& c : cases) {
        tcas_free_traffic();
        tcas_reset_outputs();
        // 0.5 NM at 90 kt is 20 s, in which 1,000 ft/min gains about 333 ft: the intruder goes
        // from 100 ft below to some 233 ft above. After 4 ticks the climb is kept all the same;
        // after 8 it may turn into a descend.
        TrafficTarget* t = advisory_target(0.5, 90, -100, 1000, 6);
        t->ra_sense = RaSense::kClimb;
        t->ra_strength = 1500;
        t->ra_ticks = c.ticks_before;
        tcas_evaluate_threats();
        EXPECT_EQ(t->ra_sense, c.sense) << c.ticks_before;
        EXPECT_EQ(g_ra_climb_vs, c.climb_vs);
        EXPECT_EQ(g_ra_descend_vs, c.descend_vs);
        EXPECT_EQ(g_ra_aural_codes[1], c.code);
    }
}

TEST_F(TcasTest, OppositeAdvisoriesMergeIntoOneBand) {
    const struct {
        double va;
        int32_t code;
    } cases[] = {{0, kAuralMaintain}, {1000, kAuralMonitorVs}};
    for (const auto& c : cases) {
        tcas_free_traffic();
        tcas_reset_outputs();
        g_total_vertical_speed = c.va;
        // One intruder 400 ft above and one as far below. The climb value becomes the lower bound
        // and the descend value the upper, a band from -750 to 750 ft/min: an own speed of 0 lies
        // inside it, 1,000 lies outside.
        advisory_target(2.0, 360, 400, 0, 6);
        advisory_target(2.0, 360, -400, 0, 6);
        tcas_evaluate_threats();
        EXPECT_EQ(g_ra_climb_vs, -750) << c.va;
        EXPECT_EQ(g_ra_descend_vs, 750) << c.va;
        EXPECT_EQ(g_tcas_aural, c.code) << c.va;
    }
}

TEST_F(TcasTest, ReversalToClimbNearTheCeilingOnlyMonitors) {
    const struct {
        double own_ft;
        int32_t max_alt;
        int8_t level;
        int32_t code;
    } cases[] = {{40900, -1000, 7, kAuralMonitorVs}, {36900, 37000, 7, kAuralMonitorVs}, {30000, -1000, 7, kAuralClimbNow}};
    for (const auto& c : cases) {
        tcas_free_traffic();
        tcas_reset_outputs();
        own_altitude(c.own_ft);
        g_max_alt = c.max_alt;
        TrafficTarget* t = advisory_target(2.0, 360, -100, 0, c.level);
        t->ra_sense = RaSense::kDescend;
        t->ra_strength = -1500;
        // Old enough to be reversed, since 8 ticks are enough in the test above.
        t->ra_ticks = 9;
        tcas_evaluate_threats();
        EXPECT_EQ(t->ra_sense, RaSense::kClimb) << c.own_ft;
        EXPECT_EQ(g_ra_aural_codes[0], c.code) << c.own_ft;
    }
}

TEST_F(TcasTest, FrameStepDropsTheListWhenTcasCannotRun) {
    slot(0, 1, "ABC1", 3, 0, 15000);
    tcas_merge_table();
    ASSERT_NE(g_traffic, nullptr);
    // Set by hand to show that the outputs are cleared along with the list once the IRS stops
    // navigating.
    g_ra_climb_vs = 1500;
    g_irs_state[0] = IrsState::kAligning;
    tcas_frame_update();
    EXPECT_EQ(g_traffic, nullptr);
    EXPECT_EQ(g_ra_climb_vs, kNoVsLimit);
}

TEST_F(TcasTest, TrackPointsOneSecondApartOrNone) {
    // 360 kt is 0.1 NM a second, the spacing expected between neighbouring points.
    g_tok_ground_speed.value.n = 360;
    g_irs_heading = 90;
    token_record(kTokTurnRate)->value.n = 0;
    predict_track_points();
    for (int i = 1; i < kTrackPoints; ++i)
        ASSERT_NEAR(gc_distance_nm(&g_track_points[i - 1], &g_track_points[i]), 0.1, 1e-6) << i;
    // Copied, because the next prediction overwrites the array.
    const LatLon straight = g_track_points[89];
    token_record(kTokTurnRate)->value.n = 182.1;   // one degree a second
    predict_track_points();
    EXPECT_NEAR(gc_distance_nm(&kOwn, &g_track_points[1]), 0.1, 1e-3);
    // 89 s at one degree a second bends the path through 89 degrees, so its end is about 8.0 NM
    // away instead of 8.9.
    EXPECT_LT(gc_distance_nm(&kOwn, &g_track_points[89]), gc_distance_nm(&kOwn, &straight));
    g_tok_ground_speed.value.n = 60;
    predict_track_points();
    // At 60 kt no track is predicted, and -200, which cannot be a latitude, marks each point as
    // empty.
    for (const LatLon& p : g_track_points) ASSERT_EQ(p.lat, -200.0);
}

TEST_F(TcasTest, TimerReadsTheTableThroughTheLinkAndSmoothsOwnRates) {
    fake::Sim sim;
    ipc_link_open();
    slot(0, 3, "LINK1", 3, 0, 15000);
    std::memcpy(sim.ipc_memory.data() + kIpcTrafficTable, g_ipc_traffic_table, sizeof g_ipc_traffic_table);
    // With the local table empty, LINK1 can come back only by way of the link.
    std::memset(g_ipc_traffic_table, 0, sizeof g_ipc_traffic_table);
    g_options.GPWS_Sensitivity = 140;
    double h = 3000;
    for (int i = 0; i < 40; ++i) {
        token_record(kTokRadioHeight)->value.n = h;
        h -= 100;   // 6,000 ft/min toward the ground
        // The rate is height over elapsed time, so the clock has to move one second per tick: 100
        // ft a second is 6,000 ft/min. Forty ticks give the smoothing time to settle.
        plat::advance_clock(1000);
        tcas_timer_tick(nullptr, 0, 502, 0);
    }
    ASSERT_NE(g_traffic, nullptr);
    EXPECT_STREQ(g_traffic->callsign, "LINK1");
    // The sensitivity divides the new sample only: the rate settles at 6,000 / 1.4.
    EXPECT_NEAR(g_height_closure_rate, 6000 / 1.4, 1.0);
    ipc_link_close();
}

}  // namespace
