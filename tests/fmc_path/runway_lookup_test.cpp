/*
 * Checks the reference points, path altitude and deviations computed for an approach to the
 * destination runway, and when they are offered at all. The fixture prepares an approach to 16L at
 * KSEA with the aircraft on final; a test changes the approach, radios or position and calls
 * route_runway_lookup, which returns whether the approach is available and leaves its answers in
 * the g_ian globals. Since these globals outlive a call, the tests also cover what a lookup keeps,
 * clears or leaves alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "fmc/path/runway_lookup.h"
#include "navdb/procedures.h"
#include "path_fixture.h"
#include "state/options.h"
#include "systems/irs_model.h"

namespace runway_lookup_test {

namespace {

constexpr double kPi = 3.14159265358979323846;
// The two thresholds share a longitude, so the final course to 16L is 180 degrees and distance out
// is simply distance north.
constexpr LatLon k16L{47.463799, -122.307999};
constexpr LatLon k34R{47.431198, -122.307999};

// RTE 1 to KSEA with the fixture's runways as the destination list; the aircraft 3 NM out on the 16L final.
class RunwayLookup : public PathTest {
protected:
    // g_selected_procedures points straight at this member, so the table has to be cleared before
    // the fixture is destroyed.
    ProcedureLeg approach{};
    void SetUp() override {
        PathTest::SetUp();
        load("ksea_16l_departure.txt");
        // The departure fixture's runways serve as the destination's: index 0 is 16L and index 1
        // is 34R, the numbers the VFR runway index uses below.
        std::memcpy(g_dest_runways[0], g_origin_runways[0], sizeof g_dest_runways[0]);
        std::snprintf(g_dest_idents[0], sizeof g_dest_idents[0], "KSEA");
        g_options.WithIAN = 1;
        g_active_route = 1;
        select("I16L", "16L");
        g_approach_gs[0] = 1;
        g_nav_autotune_state[0] = g_nav_autotune_state[1] = NavTuneMode::kAuto;
        token_record(kTokNav1Frequency)->value.n = 0x1680;   // 116.80, a VOR
        token_record(kTokNav2Frequency)->value.n = 0x1680;
        // Comes last in the setup, and a test calls it again when it needs another position.
        fly(3.0, 0.0, 1429);
    }
    void TearDown() override {
        // Drops the pointers to the approach member while it still exists, so the next test cannot
        // follow them.
        for (auto& kind : g_selected_procedures) kind[0] = kind[1] = nullptr;
        std::memset(g_dest_runways, 0, sizeof g_dest_runways);
        g_dest_idents[0][0] = 0;
        g_vfr_runway_index[0][1][0] = -1;
        g_vfr_fpa[0][1][0] = -1;
        g_options.WithIAN = 0;
        g_active_route = 0;
        PathTest::TearDown();
    }
    // Rewrites the one approach record in place and selects it, so a later call replaces the
    // earlier choice.
    void select(const char* name, const char* runway) {
        std::snprintf(approach.name, sizeof approach.name, "%s", name);
        std::snprintf(approach.transition, sizeof approach.transition, "%s", runway);
        g_selected_procedures[8][0] = &approach;
    }
    // Out on the 16L final (north of the threshold), right of it by `right` NM, at the altitude.
    void fly(double out_nm, double right_nm, double altitude) {
        LatLon p = gc_destination(&k16L, 0.0, out_nm);
        // On a southbound final the right-hand side is west, hence the negative distance on a
        // bearing of 90: fly(3, 2, ...) puts the aircraft 2 NM west of the course.
        g_position = gc_destination(&p, 90.0, -right_nm);
        g_tok_altitude.value.n = altitude;
        // Height above ground is taken over 432 ft, so 1429 ft gives the 997 ft used in the
        // availability cases.
        g_tok_radio_altitude.value.n = altitude - 432;
        g_tok_ground_speed.value.n = 140;
    }
};

// The number moves by 18 and stays within 01 to 36, so 18 gives 36 and not 00, and 09 gives 27. L
// and R change places, C stays, and a text without a runway number gives an empty result.
TEST_F(RunwayLookup, ReciprocalDesignators) {
    struct Case {
        const char *runway, *reciprocal;
    } cases[] = {{"16L", "34R"}, {"18", "36"}, {"36", "18"}, {"09C", "27C"}, {"01", "19"}, {"34R", "16L"}, {"", ""},
                 {"X1", ""}};
    for (const Case& c : cases) {
        char out[8];
        reciprocal_runway(c.runway, out);
        EXPECT_STREQ(out, c.reciprocal) << c.runway;
    }
}

TEST_F(RunwayLookup, OnTheGlidePathThreeMilesOutTheDeviationIsNil) {
    g_approach_gs[0] = 0;   // an ILS flown on the computed path
    EXPECT_TRUE(route_runway_lookup());
    EXPECT_STREQ(g_ian_approach_name, "I16L");
    EXPECT_STREQ(g_ian_runway_name, "16L");
    // 50 ft above the 432 ft ground elevation.
    EXPECT_EQ(g_ian_threshold_height, 482);
    // 3 NM at 3 degrees is 3 x 6076.1 x tan 3 = about 955 ft above the threshold height. The
    // aircraft's 1429 ft lies some 8 ft lower, yet the deviation is expected to be nil, so it is
    // not the plain difference of the two altitudes.
    EXPECT_NEAR(g_ian_path_altitude, 482 + 955.2, 0.5);
    EXPECT_NEAR(g_ian_vertical_dev_ft, 0.0, 1.0);
    EXPECT_NEAR(g_ian_vertical_dev_deg, 0.0, 0.01);
    EXPECT_NEAR(g_ian_distance, 3.0, 1e-6);
    EXPECT_NEAR(g_ian_cross_track, 0.0, 1e-3);
    EXPECT_NEAR(g_ian_final_course, 180.0, 0.01);
}

// The first two rows put the aircraft about 425 ft above and below the path, 1.33 degrees off the
// 3 degree angle, where the vertical scale stops at 119. Two miles to the side reaches the lateral
// stop of 127, negative when right of course. At the threshold the distance out is zero, and the
// results must still be finite numbers.
TEST_F(RunwayLookup, DeviationsSaturateAndStayFiniteAbeamTheThreshold) {
    struct Case {
        double out, right, altitude, vertical, lateral;
    } cases[] = {
        {3.0, 0.0, 1429 + 3 * 6076.1 * (std::tan(4.33 * kPi / 180) - std::tan(3 * kPi / 180)), 119, 0},
        {3.0, 0.0, 1429 - 3 * 6076.1 * (std::tan(3 * kPi / 180) - std::tan(1.67 * kPi / 180)), -119, 0},
        {3.0, 2.0, 1429, 0, -127},     // right of the course
        {3.0, -2.0, 1429, 0, 127},
        {0.0, 1.0, 482, 0, -127},      // abeam the threshold: farther off than out
    };
    g_approach_gs[0] = 0;
    for (const Case& c : cases) {
        fly(c.out, c.right, c.altitude);
        route_runway_lookup();
        SCOPED_TRACE(c.out + c.right);
        EXPECT_TRUE(std::isfinite(g_ian_vertical_dev_deg));
        EXPECT_TRUE(std::isfinite(g_ian_lateral_dev_scaled));
        // The rows with 0 test the lateral side; their vertical value is checked just for being
        // finite.
        if (c.vertical != 0) {
            EXPECT_EQ(g_ian_vertical_dev_scaled, c.vertical);
        }
        EXPECT_NEAR(g_ian_lateral_dev_scaled, c.lateral, 0.5);
    }
}

TEST_F(RunwayLookup, ReferencePointsByApproachKindAndGlideSlopeSelection) {
    // A route whose runway leg RW16L lies 1.5 NM after a final fix that the path build gave a course.
    FlightPlanLeg* fix = add(kRte1, fix_leg("SEAFA", 47.463799 + 1.5 / 60, -122.307999));
    fix->course = 180;
    FlightPlanLeg* rw = add(kRte1, fix_leg("RW16L", k16L.lat, k16L.lon, LegType::kRunway));
    rw->course = 180;
    struct Case {
        const char* approach;
        uint8_t gs;
        bool runway_leg, available;
    } cases[] = {
        {"I16L", 1, false, false},   // the ILS glide slope flies it
        {"I16L", 0, true, true},
        {"R16L", 1, true, true},
        {"J16L", 0, false, false},   // GLS: never computed
        {"GLS", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.approach);
        select(c.approach, "16L");
        g_approach_gs[0] = c.gs;
        fly(3.0, 0.0, 1429);
        EXPECT_EQ(route_runway_lookup(), c.available);
        // With the runway leg in use, the reference threshold lies 1.5 NM from the real one. Its
        // height gains 1.5 x 6076.1 x tan 3 = 477.65 ft, cut to 477, which makes 959 ft.
        if (c.runway_leg) {
            EXPECT_NEAR(gc_distance_nm(&g_ian_threshold, &k16L), 1.5, 1e-6);
            // The threshold height rises along the 1.5 NM on the glide angle, from the runway's own base.
            EXPECT_EQ(g_ian_threshold_height, 482 + static_cast<int>(1.5 * std::tan(3 * kPi / 180) * 1852 * 3.28084));
        } else {
            // Without it, the points are the runway's own two ends, and they are filled in even
            // though the approach is not available.
            EXPECT_NEAR(gc_distance_nm(&g_ian_far_point, &k34R), 0.0, 1e-9);
            EXPECT_EQ(g_ian_threshold_height, 482);
        }
    }
    // Repeated lookups keep the height; it never accumulates.
    select("R16L", "16L");
    for (int i = 0; i < 3; ++i) route_runway_lookup();
    EXPECT_EQ(g_ian_threshold_height, 482 + static_cast<int>(1.5 * std::tan(3 * kPi / 180) * 1852 * 3.28084));
}

// The rows sit on the limits: 62 ft above ground is too low and 63 is enough, and without an
// approach 80 kt is enough where 79 is not. An ILS frequency on either receiver rules the computed
// path out. Frequencies are written digit by digit in hex, so 0x0990 is 109.90.
TEST_F(RunwayLookup, AvailabilityByRadiosHeightAndSpeed) {
    select("R16L", "16L");
    struct Case {
        const char* what;
        bool approach;
        uint32_t nav1, nav2;
        double height, speed;
        bool available;
    } cases[] = {
        {"non-precision approach", true, 0x1680, 0x1680, 997, 140, true},
        {"ILS tuned on NAV 1", true, 0x0990, 0x1680, 997, 140, false},
        {"ILS tuned on NAV 2", true, 0x1680, 0x1115, 997, 140, false},
        {"at 62 ft above ground", true, 0x1680, 0x1680, 62, 140, false},
        {"at 63 ft above ground", true, 0x1680, 0x1680, 63, 140, true},
        {"no approach, above 200 ft", false, 0x1680, 0x1680, 201, 140, false},
        {"no approach, below 80 kt", false, 0x1680, 0x1680, 150, 79, false},
        {"no approach", false, 0x1680, 0x1680, 150, 80, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.approach) {
            select("R16L", "16L");
        } else {
            // With no procedure selected the lookup falls back on the VFR runway index. The index
            // stays set for the rows that follow, which is harmless because those are the rows
            // without an approach.
            g_selected_procedures[8][0] = nullptr;
            g_vfr_runway_index[0][1][0] = 0;   // 16L without an approach
        }
        token_record(kTokNav1Frequency)->value.n = c.nav1;
        token_record(kTokNav2Frequency)->value.n = c.nav2;
        fly(3.0, 0.0, 1429);
        // After fly(), which sets the radio altitude and ground speed itself and would overwrite
        // the row's values.
        g_tok_radio_altitude.value.n = c.height;
        g_tok_ground_speed.value.n = c.speed;
        EXPECT_EQ(route_runway_lookup(), c.available);
    }
    g_options.WithIAN = 0;
    // A marker the lookup would not produce for 16L: if it survives, the call returned without
    // touching the outputs when the option is off.
    g_ian_threshold = k34R;
    EXPECT_FALSE(route_runway_lookup());
    EXPECT_EQ(g_ian_threshold.lat, k34R.lat);   // left as it was
}

// The angle is entered as a positive number and used as a negative one: 2.75 becomes -2.75.
// Entries such as -1, -5 or 0.5 are not taken and give the standard -3.
TEST_F(RunwayLookup, VfrApproachNamesAndAngles) {
    g_selected_procedures[8][0] = nullptr;
    g_vfr_runway_index[0][1][0] = 1;
    struct Case {
        double entered, angle;
    } cases[] = {{-1, -3}, {3.5, -3.5}, {2.75, -2.75}, {-5, -3}, {0.5, -3}};
    for (const Case& c : cases) {
        g_vfr_fpa[0][1][0] = c.entered;
        route_runway_lookup();
        EXPECT_EQ(g_ian_glide_angle, c.angle) << c.entered;
        // Without a procedure the name is made from the airport and the runway.
        EXPECT_STREQ(g_ian_approach_name, "KSEA34R");
        EXPECT_NEAR(gc_distance_nm(&g_ian_threshold, &k34R), 0.0, 1e-9);
    }
    // A runway text no entry has: no reference points; an empty one matches no unused entry.
    g_vfr_runway_index[0][1][0] = 5;
    EXPECT_FALSE(route_runway_lookup());
    // The loop above left valid 34R points in these globals, so this shows that a failed lookup
    // clears them and does not leave the old runway in place.
    EXPECT_FALSE(latlon_valid(&g_ian_threshold));
    EXPECT_FALSE(latlon_valid(&g_ian_far_point));
}

}  // namespace

}  // namespace runway_lookup_test
