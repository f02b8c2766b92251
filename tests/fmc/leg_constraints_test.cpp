// The LEGS page's right keys: the constraint entry forms against the limits and the cruise altitude, DELETE,
// the discontinuity line, and the constraint copied into the scratchpad.
#include "fmc/core/fmc_values.h"
#include "fmc/route/leg_constraints.h"
#include "legs_fixture.h"
#include "navdb/procedures.h"

namespace {

// Fixes both transition values at 18000 ft, which decides whether an altitude is written as feet
// or as a flight level.
class LegConstraints : public LegsTest {
protected:
    void SetUp() override {
        LegsTest::SetUp();
        g_transition_altitude = 18000;
        g_transition_level = 18000;
    }
    static int32_t right(int32_t line, const char* text) {
        scratchpad(text);
        return legs_lsk_right(0, line);
    }
};

// One entry with the state expected on the leg afterwards; -1000 stands for no altitude, and a
// refused entry must leave all of it unset.
struct ConstraintCase {
    const char* entry;
    int32_t cruise;          // g_cruise_alt
    int32_t result;
    AltitudeConstraint alt_kind;    // after the entry (the leg starts without constraints)
    int32_t alt1, alt2;
    int32_t speed_kt;        // -1 none
    double mach;             // -1 none
};

// Without a slash the text is an altitude, and three digits are a flight level: 250 gives 25000
// ft. A window keeps its upper limit in alt1 and its lower in alt2, whichever was typed first, so
// 150A250B and 250B150A agree. With a cruise altitude of 20000, 200 is accepted but FL210B is not,
// while the S form skips that check and is limited to 49999. A speed may reach 400 kt, and a Mach
// number must be below 1 with at most three decimals.
TEST_F(LegConstraints, EntryForms) {
    const ConstraintCase cases[] = {
        {"250/", 35000, kConstraintWritten, AltitudeConstraint::kNone, -1000, -1000, 250, -1},
        {"/FL200", 35000, kConstraintWritten, AltitudeConstraint::kAt, 20000, -1000, -1, -1},
        {"250", 35000, kConstraintWritten, AltitudeConstraint::kAt, 25000, -1000, -1, -1},
        {"250A/250B", 35000, kConstraintWritten, AltitudeConstraint::kAtOrBelow, 25000, -1000, 250, -1},
        {"150A250B", 35000, kConstraintWritten, AltitudeConstraint::kWindow, 25000, 15000, -1, -1},
        {"250B150A", 35000, kConstraintWritten, AltitudeConstraint::kWindow, 25000, 15000, -1, -1},
        {"FL150AFL250B", 35000, kConstraintWritten, AltitudeConstraint::kWindow, 25000, 15000, -1, -1},
        {"10000A12000B", 35000, kConstraintWritten, AltitudeConstraint::kWindow, 12000, 10000, -1, -1},
        {"250A150B", 35000, kConstraintInvalid, AltitudeConstraint::kNone, -1000, -1000, -1, -1},
        {"150B250B", 35000, kConstraintWritten, AltitudeConstraint::kWindow, 25000, 0, -1, -1},
        {"-500A1000B", 35000, kConstraintWritten, AltitudeConstraint::kWindow, 1000, -500, -1, -1},
        {"FL210B", 20000, kConstraintNothing, AltitudeConstraint::kNone, -1000, -1000, -1, -1},
        {"200", 20000, kConstraintWritten, AltitudeConstraint::kAt, 20000, -1000, -1, -1},
        {"25000S", 20000, kConstraintWritten, AltitudeConstraint::kS, 25000, -1000, -1, -1},
        {"49999S", 20000, kConstraintWritten, AltitudeConstraint::kS, 49999, -1000, -1, -1},
        {"50000S", 20000, kConstraintInvalid, AltitudeConstraint::kNone, -1000, -1000, -1, -1},
        {"250", 0, kConstraintInvalid, AltitudeConstraint::kNone, -1000, -1000, -1, -1},
        {"100A", 0, kConstraintInvalid, AltitudeConstraint::kNone, -1000, -1000, -1, -1},
        {"150A250B", 0, kConstraintNothing, AltitudeConstraint::kNone, -1000, -1000, -1, -1},
        {"250S", 0, kConstraintWritten, AltitudeConstraint::kS, 25000, -1000, -1, -1},
        {"-1000", 35000, kConstraintWritten, AltitudeConstraint::kAt, -1000, -1000, -1, -1},
        {"-1001", 35000, kConstraintInvalid, AltitudeConstraint::kNone, -1000, -1000, -1, -1},
        {"-500A", 35000, kConstraintInvalid, AltitudeConstraint::kNone, -1000, -1000, -1, -1},
        {"400/", 35000, kConstraintWritten, AltitudeConstraint::kNone, -1000, -1000, 400, -1},
        {"401/", 35000, kConstraintInvalid, AltitudeConstraint::kNone, -1000, -1000, -1, -1},
        {".789/", 35000, kConstraintWritten, AltitudeConstraint::kNone, -1000, -1000, -1, 0.789},
        {"0.78B/", 35000, kConstraintWritten, AltitudeConstraint::kNone, -1000, -1000, -1, 0.78},
        {".7891/", 35000, kConstraintInvalid, AltitudeConstraint::kNone, -1000, -1000, -1, -1},
        {"1.0/", 35000, kConstraintInvalid, AltitudeConstraint::kNone, -1000, -1000, -1, -1},
        {"250/FL400", 35000, kConstraintNothing, AltitudeConstraint::kNone, -1000, -1000, -1, -1},
        {"2500/", 35000, kConstraintInvalid, AltitudeConstraint::kNone, -1000, -1000, -1, -1},
        {"/", 35000, kConstraintWritten, AltitudeConstraint::kNone, -1000, -1000, -1, -1},
    };
    for (const ConstraintCase& c : cases) {
        SCOPED_TRACE(c.entry);
        // A fresh route for each case, since a written constraint would otherwise show through a
        // later refusal.
        leg_list_free(kRte1);
        six_legs();
        g_cruise_alt = c.cruise;
        // Old messages are dropped so that the check at the end sees only what this entry raised.
        g_cdu_message_counts[0][1] = 0;
        EXPECT_EQ(right(1, c.entry), c.result);
        const FlightPlanLeg* leg = nth(kRte1, 1);
        EXPECT_EQ(leg->alt_kind, c.alt_kind);
        EXPECT_EQ(leg->alt1, c.alt1);
        EXPECT_EQ(leg->alt2, c.alt2);
        EXPECT_EQ(leg->speed_constraint, c.speed_kt >= 0 || c.mach >= 0 ? 1 : 0);
        if (c.speed_kt >= 0) {
            EXPECT_EQ(leg->speed_kt, c.speed_kt);
        }
        if (c.mach >= 0) {
            EXPECT_DOUBLE_EQ(leg->speed_mach, c.mach);
        }
        // The result kConstraintNothing goes with the altitude message, and the other results must
        // not raise it. 250/FL400 shows that a refused altitude also keeps the speed from being
        // written.
        EXPECT_EQ(has_message(0, "ALT CONSTRAINT BBB"), c.result == kConstraintNothing);
    }
}

TEST_F(LegConstraints, CruiseLegsDeleteAndDiscontinuity) {
    g_cruise_alt = 35000;
    six_legs();
    // The phase alone changes the outcome: .78/ would be accepted on the same leg outside cruise.
    nth(kRte1, 1)->flt_phase = LegPhase::kCruise;
    EXPECT_EQ(right(1, ".78/"), kConstraintInvalid) << "no Mach on a cruise leg";
    EXPECT_EQ(right(1, "000/"), kConstraintWritten) << "a zero speed is never checked";

    EXPECT_EQ(right(2, "DELETE"), kConstraintDeleted) << "a bare leg";
    // Gives the leg both a speed and an altitude, so that the DELETE after it has to clear both.
    EXPECT_EQ(right(2, "250A/FL150"), kConstraintWritten);
    EXPECT_EQ(right(2, "DELETE"), kConstraintDeleted);
    const FlightPlanLeg* ccc = nth(kRte1, 2);
    EXPECT_EQ(ccc->alt_kind, AltitudeConstraint::kNone);
    EXPECT_EQ(ccc->alt1, -1000);
    EXPECT_EQ(ccc->speed_constraint, 0);
    EXPECT_EQ(ccc->mod_alt, 0) << "an inactive route gets no MOD marks";

    nth(kRte1, 3)->type = LegType::kDiscontinuity;
    EXPECT_EQ(right(3, "250"), kConstraintOnDiscontinuity);
    // Six legs do not reach the fourth line of page 2, so the key finds nothing to edit there.
    g_legs_page[0] = 2;
    EXPECT_EQ(right(3, "250"), kConstraintInvalid) << "no leg on the line";
}

// The key starts a MOD copy and writes there, so the active leg stays bare. The marks are set for
// altitude and speed separately, which an inactive route does not get.
TEST_F(LegConstraints, TheActiveRouteIsEditedInItsModCopyWithMarks) {
    g_cruise_alt = 35000;
    six_legs();
    g_active_route = 1;
    EXPECT_EQ(right(0, "250/FL200"), kConstraintWritten);
    EXPECT_EQ(nth(kRte1, 0)->alt_kind, AltitudeConstraint::kNone);
    const FlightPlanLeg* mod = nth(kRte1Mod, 0);
    EXPECT_EQ(mod->alt1, 20000);
    EXPECT_EQ(mod->mod_alt, 1);
    EXPECT_EQ(mod->mod_speed, 1);
}

// FL300 is above the cruise altitude and raises the message, in which the 16-letter name is cut to
// its first nine letters.
TEST_F(LegConstraints, TheLongNameIsCutInTheMessage) {
    g_cruise_alt = 20000;
    add(kRte1, "ABCDEFGHIJKLMNOP", 47, -122);
    EXPECT_EQ(right(0, "FL300"), kConstraintNothing);
    EXPECT_TRUE(has_message(0, "ALT CONSTRAINT ABCDEFGHI"));
}

// The right key on an empty scratchpad copies the constraint in a form that can be entered again.
// A plain 500 ft becomes 0500, because three bare digits would be read as a flight level; with a B
// behind it the padding is left out. A window is written lower limit first, and 15000 stays in
// feet while 25000, above the transition, becomes FL250. A speed alone keeps its slash, and the S
// form copies nothing.
TEST_F(LegConstraints, CopiedIntoTheScratchpad) {
    struct {
        uint8_t speed;
        SpeedConstraint kind;
        int32_t kt;
        double mach;
        AltitudeConstraint alt_kind;
        int32_t alt1, alt2;
        const char* text;
    } cases[] = {
        {1, SpeedConstraint::kAtOrAbove, 250, -1, AltitudeConstraint::kWindow, 25000, 15000, "250A/15000AFL250B"},
        {0, SpeedConstraint::kNone, -1, -1, AltitudeConstraint::kAt, 500, -1000, "0500"},
        {0, SpeedConstraint::kNone, -1, -1, AltitudeConstraint::kAtOrBelow, 500, -1000, "500B"},
        {0, SpeedConstraint::kNone, -1, -1, AltitudeConstraint::kAt, 50, -1000, "0050"},
        {0, SpeedConstraint::kNone, -1, -1, AltitudeConstraint::kS, 25000, -1000, ""},
        {1, SpeedConstraint::kAtOrBelow, -1, 0.78, AltitudeConstraint::kNone, -1000, -1000, ".780B/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        leg_list_free(kRte1);
        FlightPlanLeg* leg = add(kRte1, "AAA", 47, -122);
        leg->speed_constraint = c.speed;
        leg->speed_kind = c.kind;
        // The flag chooses the unit for the copy: the last case has no knots and so shows its Mach
        // number, with three decimals.
        leg->speed_in_knots = c.kt >= 0;
        leg->speed_kt = c.kt;
        leg->speed_mach = c.mach;
        leg->alt_kind = c.alt_kind;
        leg->alt1 = c.alt1;
        leg->alt2 = c.alt2;
        g_cdu_msg_shown[0] = 1;
        // Nothing is written to the leg, hence this result even when text was copied.
        EXPECT_EQ(right(0, ""), kConstraintNothing);
        EXPECT_STREQ(g_scratchpad[0], c.text);
        // The key also takes down the message display, even where the copied text is empty.
        EXPECT_EQ(g_cdu_msg_shown[0], 0);
    }
}

}  // namespace
