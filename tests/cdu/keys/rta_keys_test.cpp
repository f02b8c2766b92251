/*
 * Drives the RTA keys of CDU 0 with scratchpad text and checks what each key leaves in the FMC
 * globals. The fixture stops the clock at 12:00:00 and gives the active RTE 1 two legs with
 * predicted times of 600 and 1800 seconds. An entry composes the page, fills the scratchpad, taps
 * a key and steps, so the checks see the state after a whole step. In the RTA arrays index 0 is
 * the active value and index 1 the one under modification, which EXEC moves into index 0.
 */
#include <cstring>
#include <string>

#include "fmc/core/cdu_messages.h"
#include "fmc/core/fmc_perf_values.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_mod.h"
#include "fmc/route/route_records.h"
#include "sim/sim_mirror.h"
#include "sim/token_ids.h"
#include "support/cdu_rig.h"
#include "systems/air_ground.h"

namespace {

// Overwrites the number in the token's record; the fixture fixes the clock with it, and the
// expected arrival times count from there.
void set_token(int32_t token, double value) { token_record(token)->value.n = value; }

class RtaKeys : public CduRig {
protected:
    void SetUp() override {
        CduRig::SetUp();
        set_token(kTokZuluHour, 12);
        set_token(kTokZuluMinute, 0);
        set_token(kTokZuluSecond, 0);
        g_cdu_page_group[0] = kCduGroupProgress;
        g_cdu_subpage[0][kCduGroupProgress] = 2;
        // List 1 of CDU 0 receives the refusals, so it must be empty before a test counts them.
        g_cdu_message_counts[0][1] = 0;
        g_flight_phase = FlightPhase::Cruise;
        g_mod_group2_pending = g_mod_group3_pending = g_mod_group4_pending = 0;
        // Both the active and the modified slot are cleared; -1 stands for no time and no kind.
        for (int32_t s = 0; s < 2; ++s) {
            g_rta_fix[s][0] = g_rta_fix2[s][0] = '\0';
            g_rta_time[s] = g_rta_kind[s] = -1;
        }
        g_rte_shows_rte1[0] = 1;
        g_active_route = 1;
        g_rte1_mod_pending = g_rte2_mod_pending = 0;
        // With the clock at 43200 seconds, ALPHA is predicted at 43800 and BRAVO at 45000.
        leg(kRte1, "ALPHA", 47.5, 600);
        leg(kRte1, "BRAVO", 48.0, 1800);
        g_cdu_exec_lit[0] = 0;
    }
    static FlightPlanLeg* leg(int32_t list, const char* name, double lat, int32_t pred_time) {
        FlightPlanLeg* l = append_leg(list, name);
        l->lat = lat;
        l->lon = -122.0;
        l->pred_time = pred_time;
        return l;
    }
    // The page is composed before the text goes in, and the step after the tap lets the FMC take
    // the key.
    static void enter(const char* text, int32_t key) {
        compose(0);
        std::snprintf(g_scratchpad[0], sizeof g_scratchpad[0], "%s", text);
        tap(0, key);
        step();
    }
    static int32_t refusals() { return g_cdu_message_counts[0][1]; }
    // Gives the newest message; an empty list returns "" instead of reading index -1.
    static std::string refusal() { return refusals() ? g_cdu_messages[0][1][refusals() - 1] : ""; }
};

// The forms accepted are HHMMSS, HHMM and HHMM with one decimal of a minute: 1230.5 is 12 * 3600 +
// 30 * 60 + 30 = 45030. Hour 24, minute 60 or second 60, a second decimal and any trailing letter
// but A or B are refused.
TEST_F(RtaKeys, TimeFormsInTheOpenedGroup) {
    struct Case {
        const char* entry;
        int32_t seconds;   // -2: refused
        // Expected kind: 0 without a letter, 1 for A, 2 for B. It is not compared for refused
        // entries.
        int32_t mode;
    } cases[] = {
        {"235959", 86399, 0}, {"235960", -2, 0}, {"1230.5A", 45030, 1}, {"1230B", 45000, 2}, {"123000", 45000, 0},
        {"0000", 0, 0},       {"1275", -2, 0},   {"2400", -2, 0},      {"126000", -2, 0},   {"1230.5", 45030, 0},
        {"1230.55", -2, 0},   {"123A", -2, 0},   {"12:30", -2, 0},     {"1230C", -2, 0},    {"A", -2, 0},
    };
    for (const Case& c : cases) {
        // Each case starts again from an active RTA at BRAVO, whose 50000 seconds differ from
        // every expected time, so a write to the wrong slot shows.
        std::strcpy(g_rta_fix[0], "BRAVO");
        g_rta_time[0] = 50000;
        g_rta_kind[0] = 0;
        g_cdu_message_counts[0][1] = 0;
        enter(c.entry, kRigLsk1R);
        if (c.seconds == -2) {
            EXPECT_EQ(refusal(), "INVALID ENTRY") << c.entry;
            EXPECT_STREQ(g_scratchpad[0], c.entry);
            EXPECT_EQ(g_mod_group3_pending, 0) << c.entry << ": a refused entry opens nothing";
        } else {
            EXPECT_EQ(refusals(), 0) << c.entry;
            EXPECT_EQ(g_mod_group3_pending, 1) << c.entry;
            EXPECT_EQ(g_rta_time[1], c.seconds) << c.entry;
            EXPECT_EQ(g_rta_kind[1], c.mode) << c.entry;
            EXPECT_EQ(g_rta_time[0], 50000) << c.entry << ": the active RTA waits for EXEC";
            EXPECT_STREQ(g_scratchpad[0], "");
        }
        // Closes the group, otherwise an accepted case would leave it pending and the next refused
        // case would fail.
        mod_end_group3(0);
    }
    g_rta_fix[0][0] = '\0';
    enter("1230", kRigLsk1R);
    EXPECT_EQ(g_mod_group3_pending, 0) << "no time without an RTA waypoint";
    EXPECT_STREQ(g_scratchpad[0], "1230");
}

TEST_F(RtaKeys, WaypointInCruiseOpensTheCruiseGroupAndTakesEffectAtExec) {
    g_gross_weight = 70000.0;
    g_fuel_reserves = 2000.0;
    g_cost_index = 30;
    g_cruise_alt = 35000;
    g_on_ground[0] = g_on_ground[1] = 0;
    enter("BRAVO", kRigLsk1L);
    EXPECT_EQ(g_mod_group3_pending, 1);
    EXPECT_EQ(g_cdu_exec_lit[0], 1);
    EXPECT_STREQ(g_rta_fix[0], "") << "the active RTA waits for EXEC";
    EXPECT_STREQ(g_rta_fix[1], "BRAVO");
    EXPECT_STREQ(g_rta_fix2[1], "BRAVO");
    EXPECT_EQ(g_rta_time[1], 12 * 3600 + 1800) << "now and BRAVO's time to go";
    EXPECT_EQ(g_rta_kind[1], 0);
    tap(0, kRigExec);
    step();
    EXPECT_EQ(g_mod_group3_pending, 0);
    EXPECT_STREQ(g_rta_fix[0], "BRAVO");
    EXPECT_EQ(g_rta_time[0], 12 * 3600 + 1800);
    EXPECT_EQ(g_crz_speed_mode[0], SpeedMode::CruiseRta) << "the cruise flies the RTA";
}

// Phases 1 and 2 use group 2, phase 3 group 3, phases 4 and 5 group 4. The sum of the three flags
// proves that no second group opens with the expected one.
TEST_F(RtaKeys, GroupByFlightPhase) {
    struct Case {
        int32_t phase;
        const uint8_t* pending;
    } cases[] = {{1, &g_mod_group2_pending}, {2, &g_mod_group2_pending}, {3, &g_mod_group3_pending},
                 {4, &g_mod_group4_pending}, {5, &g_mod_group4_pending}};
    for (const Case& c : cases) {
        g_flight_phase = static_cast<FlightPhase>(c.phase);
        enter("ALPHA", kRigLsk1L);
        EXPECT_EQ(*c.pending, 1) << c.phase;
        EXPECT_EQ(g_mod_group2_pending + g_mod_group3_pending + g_mod_group4_pending, 1) << c.phase;
        EXPECT_STREQ(g_rta_fix[1], "ALPHA") << c.phase;
        // All three are ended, whichever was opened, so the next phase starts with none pending.
        mod_end_group2(0);
        mod_end_group3(0);
        mod_end_group4(0);
    }
}

// The waypoint is looked up in the active route, not in the one on display: CHARL is a leg of RTE
// 2 and RTE 2 is shown, yet it is refused.
TEST_F(RtaKeys, WaypointOnlyInTheShownInactiveRouteIsNotInFlightPlan) {
    leg(kRte2, "CHARL", 49.0, 2400);
    g_rte_shows_rte1[0] = 0;
    enter("CHARL", kRigLsk1L);
    EXPECT_EQ(refusal(), "NOT IN FLIGHT PLAN");
    EXPECT_EQ(g_mod_group3_pending, 0);
    EXPECT_STREQ(g_scratchpad[0], "CHARL");
    g_active_route = 0;
    g_cdu_message_counts[0][1] = 0;
    enter("ALPHA", kRigLsk1L);
    EXPECT_EQ(refusals(), 0) << "without an active route the key does nothing";
    EXPECT_STREQ(g_rta_fix[0], "");
}

// Deleting the time gives back the prediction, 43200 + 600 = 43800, with kind 0, while deleting
// the waypoint clears time and kind to -1. The second DELETE works on the modification that the
// first one opened.
TEST_F(RtaKeys, DeletesAndLimitsPrompt) {
    g_gross_weight = -1.0;   // no RTA upkeep in the FMC step: the keys' own values
    std::strcpy(g_rta_fix[0], "ALPHA");
    std::strcpy(g_rta_fix2[0], "ALPHA");
    g_rta_time[0] = 40000;
    g_rta_kind[0] = 2;
    enter("DELETE", kRigLsk1R);
    EXPECT_EQ(g_rta_time[1], 12 * 3600 + 600) << "the time back to the predicted arrival";
    EXPECT_EQ(g_rta_kind[1], 0);
    enter("DELETE", kRigLsk1L);
    EXPECT_STREQ(g_rta_fix[1], "");
    EXPECT_EQ(g_rta_time[1], -1);
    EXPECT_EQ(g_rta_kind[1], -1);
    EXPECT_STREQ(g_rta_fix[0], "ALPHA") << "the active RTA waits for EXEC";
    // Five keys after 1L is 6L; with an empty scratchpad it leaves for sub-page 6 of the INIT REF
    // group.
    enter("", kRigLsk1L + 5);
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupInitRef);
    EXPECT_EQ(g_cdu_subpage[0][kCduGroupInitRef], 6);
}

}  // namespace
