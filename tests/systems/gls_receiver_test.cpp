/*
 * Checks the GLS receiver by putting the aircraft at a worked-out place and comparing
 * g_gls_output[0] with plain geometry. The base fixture empties the shared approach lists and
 * tunes receiver 0 to channel 21000; a test then adds records and calls fly, which sets position
 * and altitude before it runs gls_nearby_update. The map tests call gls_runway_map_read directly
 * on an unread record, with a map file they write themselves. The last test joins both halves on
 * data loaded from disk.
 */
#include "step_fixture.h"

#include <cmath>
#include <cstring>

#include "controls/radios/nav_panel.h"
#include "navdb/loaders.h"
#include "sim/magvar.h"
#include "support/navdb_test_util.h"
#include "systems/gls_receiver.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"

namespace {

constexpr LatLon kThreshold{47.0, -122.0};
constexpr double kFtPerNm = 6076.11568;

// A GLS approach already refined, on a runway pointing true north (the tests have no variation grid).
GlsRecord approach(const char* channel, const LatLon& threshold) {
    // Zeroing leaves heading and approach_course at 0, due north, which agrees with designator 36;
    // a test for another direction must set them itself.
    GlsRecord r{};
    std::strcpy(r.airport_ident, "KTST");
    std::strcpy(r.designator, "36");
    r.length_ft = 10000;
    r.threshold = threshold;
    std::strcpy(r.channel, channel);
    std::strcpy(r.approach_ident, "G36A");
    r.elevation_ft = 100;
    r.glide_path = -3.0;
    r.station_state = GlsStation::FromMap;
    return r;
}

class GlsTest : public StepTest {
protected:
    void SetUp() override {
        StepTest::SetUp();
        g_gls_count = 0;
        g_gls_nearby_count = 0;
        g_gls_search_position = kUnsetPosition;
        NAV_1_Actice_Freq_Type = kNavGls;
        NAV_1_Actice_ID_GLS = 21000;
        g_mmr_unavailable[0] = 0;
    }
    void TearDown() override {
        NAV_1_Actice_Freq_Type = kNavVor;
        StepTest::TearDown();
    }
    static void add(const GlsRecord& r) { g_gls_approaches[g_gls_count++] = r; }
    // The aircraft `along` NM before the threshold and `abeam` NM right of the centreline, `above` degrees
    // above the path.
    void fly(double along, double abeam, double above) {
        // The approach flies north, so "before the threshold" is a course of 180 from it and
        // "right" is 90. A negative `along` lands beyond the threshold.
        const LatLon on_line = gc_destination(&kThreshold, 180.0, along);
        g_position = gc_destination(&on_line, 90.0, abeam);
        // Zero deviation lies 8 ft below the plain line from the 100 ft threshold. At 5 NM on the
        // path that is 92 + tan(3) * 30381 ft, about 1684 ft.
        set_token(kTokAltitude, 100.0 - 8.0 + std::tan((3.0 + above) * 3.14159265358979 / 180.0) * along * kFtPerNm);
        gls_nearby_update();
    }
};

TEST_F(GlsTest, OnTheCentrelineTheDeviationsFollowTheAngleAboveThePath) {
    add(approach("21000", kThreshold));
    struct Case {
        double above;
        double gs;
    };
    // The needle moves 90 units per degree: 1 degree gives 90 and -0.5 gives -45. Two degrees
    // would give 180 but is held at 119.
    for (const Case c : {Case{0.0, 0.0}, Case{1.0, 90.0}, Case{2.0, 119.0}, Case{-0.5, -45.0}}) {
        SCOPED_TRACE(c.above);
        fly(5.0, 0.0, c.above);
        const GlsReceiverOutput& o = g_gls_output[0];
        EXPECT_EQ(o.in_coverage, 1);
        EXPECT_EQ(o.loc_valid, 1);
        // The great-circle course due south carries about 5e-4 degrees of rounding: a hair of the scale.
        EXPECT_NEAR(o.loc_deviation, 0.0, 0.05);
        EXPECT_NEAR(o.gs_deviation, c.gs, 1e-6);
        // The height adds little to the slant range: on the path it is about 0.26 NM, and sqrt(25
        // + 0.07) is 5.007, inside the tolerance.
        EXPECT_NEAR(o.slant_distance, 5.0, 0.05);
        EXPECT_STREQ(o.approach_name, "G36A");
    }
    fly(5.0, 0.0, 0.0);
    // The remainder lets a course of 360 pass as well as 0.
    EXPECT_NEAR(std::fmod(g_gls_output[0].approach_course, 360.0), 0.0, 1e-6);
    EXPECT_EQ(g_gls_output[0].threshold_elevation, 100.0);
    fly(-0.5, 0.0, 0.0);   // past the intercept point: guidance, but out of coverage
    EXPECT_EQ(g_gls_output[0].in_coverage, 0);
}

TEST_F(GlsTest, WithinAThousandMetresTheLateralScaleStays) {
    add(approach("21000", kThreshold));
    const double offset_nm = 30.0 / 1852.0;   // 30 m right
    fly(0.3, offset_nm, 0.0);
    const double at_555m = g_gls_output[0].loc_deviation;
    fly(0.5, offset_nm, 0.0);
    const double at_926m = g_gls_output[0].loc_deviation;
    fly(1.5, offset_nm, 0.0);
    const double at_2778m = g_gls_output[0].loc_deviation;
    EXPECT_LT(at_555m, 0.0);   // right of the line: a fly-left needle
    // A pure angle from the threshold would make the 555 m reading about 1.67 times the 926 m one
    // for the same 30 m offset. Equal readings show that the scale is held there, while at 2778 m
    // the needle must move less.
    EXPECT_NEAR(at_555m, at_926m, std::fabs(at_926m) * 1e-3);
    EXPECT_LT(std::fabs(at_2778m), std::fabs(at_926m));
}

// Abeam by more than the scale's distance the arcsine's ratio passes 1: held at full scale, never NaN.
TEST_F(GlsTest, FarAbeamInCoverageGivesFullScaleNotNan) {
    add(approach("21000", kThreshold));
    // 0.6 NM abeam is 1111 m, more than the thousand metres at which the lateral scale stops
    // shrinking.
    fly(0.3, 0.6, 0.0);
    const GlsReceiverOutput& o = g_gls_output[0];
    EXPECT_EQ(o.in_coverage, 1);
    EXPECT_FALSE(std::isnan(o.loc_deviation));
    EXPECT_EQ(o.loc_deviation, -127.0);
}

TEST_F(GlsTest, TheListTakesThirtyMilesAndTheChannelEighteenTheLaterWinning) {
    add(approach("21000", gc_destination(&kThreshold, 0.0, 29.0)));
    add(approach("21000", gc_destination(&kThreshold, 0.0, 31.0)));
    g_position = kThreshold;
    gls_nearby_update();
    EXPECT_EQ(g_gls_nearby_count, 1);
    EXPECT_EQ(g_gls_selected[0], -1);   // listed, but beyond 18 NM for the channel

    g_gls_count = 0;
    add(approach("21000", gc_destination(&kThreshold, 0.0, 10.0)));
    add(approach("21001", gc_destination(&kThreshold, 0.0, 11.0)));
    add(approach("21000", gc_destination(&kThreshold, 0.0, 12.0)));
    // The approaches change while the aircraft stays where it was, so the last search position is
    // unset before the update that must find the new three.
    g_gls_search_position = kUnsetPosition;
    gls_nearby_update();
    ASSERT_EQ(g_gls_nearby_count, 3);
    // Entries 0 and 2 share the channel and both lie within 18 NM; the later wins although it is 2
    // NM farther away. The index counts in g_gls_nearby.
    EXPECT_EQ(g_gls_selected[0], 2);
    NAV_1_Actice_Freq_Type = kNavIls;   // not in GLS mode: nothing tuned, the outputs empty
    gls_nearby_update();
    EXPECT_EQ(g_gls_selected[0], -1);
    // -1 and -1000 stand for "no value", so a reader of the outputs must not take them as a
    // distance or an elevation.
    EXPECT_EQ(g_gls_output[0].slant_distance, -1.0);
    EXPECT_EQ(g_gls_output[0].threshold_elevation, -1000.0);
}

TEST_F(GlsTest, AnUnavailableMmrClearsCoverageAndValidity) {
    add(approach("21000", kThreshold));
    g_mmr_unavailable[0] = 1;
    fly(5.0, 0.0, 1.0);
    EXPECT_EQ(g_gls_output[0].in_coverage, 0);
    EXPECT_EQ(g_gls_output[0].loc_valid, 0);
    // A deviation can therefore look normal while the receiver is unusable; the validity flags
    // have to be read with it.
    EXPECT_NEAR(g_gls_output[0].gs_deviation, 90.0, 1e-6);   // still computed
}

class GlsMapTest : public GlsTest {
protected:
    TempDir dir;
    void SetUp() override {
        GlsTest::SetUp();
        set_navdata_root(dir.path);
    }
    void map(const std::string& runway) { write_crlf(dir.path, "navdata/MAP/KTST.map", "[Runway.0]\n" + runway); }
    // Unread makes the record eligible for gls_runway_map_read. Heading and course are separate so
    // that a test can set them apart.
    static GlsRecord unrefined(double heading, double course) {
        GlsRecord r = approach("21000", kThreshold);
        r.station_state = GlsStation::Unread;
        r.heading = heading;
        r.approach_course = course;
        return r;
    }
};

TEST_F(GlsMapTest, ThePrimaryEndMovesTheThresholdToTheInterceptPoint) {
    map("PrimaryID=36\nSecondaryID=18\nPosition=47.01,-122.0\nHeading=0\nLength=3000\nPrimaryOffset=100");
    add(unrefined(0.0, 0.0));
    gls_runway_map_read(0);
    const GlsRecord& r = g_gls_approaches[0];
    EXPECT_EQ(r.station_state, GlsStation::FromMap);
    // The map gives metres and the record holds whole feet: 3000 * 3.28084 = 9842.5, rounded to
    // 9843.
    EXPECT_EQ(r.length_ft, 9843);
    // 1500 m back from the centre, 100 m displaced, then 50 ft over the threshold on a 3 degree path.
    const LatLon centre{47.01, -122.0};
    // 50 / tan(3) is 954 ft or 291 m, so the point lies 1109 m, or 0.599 NM, on the approach side
    // of the centre.
    const double expected = (-1400.0 + 50.0 / std::tan(3.0 * 3.14159265358979 / 180.0) / 3.28084) / 1852.0;
    // The reference line runs south from the centre to the old threshold, against the landing
    // direction, hence the changed sign.
    EXPECT_NEAR(gc_along_track(&centre, &kThreshold, &r.threshold), -expected, 1e-6);
}

TEST_F(GlsMapTest, ABadPositionOrACourseOffTheRunwayLeavesTheRecord) {
    struct Case {
        const char* name;
        const char* position;
        double heading;
        GlsStation state;
    };
    for (const Case c : {Case{"no comma", "47.01 -122.0", 0.0, GlsStation::Searched},
                         Case{"not a number", "47.01,west", 0.0, GlsStation::Searched},
                         Case{"missing", nullptr, 0.0, GlsStation::Searched},
                         Case{"three degrees off", "47.01,-122.0", 3.0, GlsStation::OffRunway}}) {
        SCOPED_TRACE(c.name);
        map(std::string("PrimaryID=36\nHeading=0\nLength=3000\n") + (c.position ? "Position=" + std::string(c.position) : ""));
        // Each case starts with an empty list so that its record is again at index 0.
        g_gls_count = 0;
        add(unrefined(c.heading, 0.0));
        gls_runway_map_read(0);
        const GlsRecord& r = g_gls_approaches[0];
        EXPECT_EQ(r.station_state, c.state);
        EXPECT_EQ(r.threshold.lat, kThreshold.lat);
        EXPECT_EQ(r.threshold.lon, kThreshold.lon);
        // The map's 3000 m would have given 9843, so 10000 proves that the length was not taken
        // before the record was turned down.
        EXPECT_EQ(r.length_ft, 10000);
    }
    gls_runway_map_read(0);   // each record at most once
    EXPECT_EQ(g_gls_approaches[0].station_state, GlsStation::OffRunway);
    // The indices just outside the list must be ignored; the test has only to get through both
    // calls.
    gls_runway_map_read(-1);
    gls_runway_map_read(g_gls_count);
}

TEST_F(GlsTest, OnTheDemoDataChannel21816GuidesOntoSeattle16L) {
    set_navdata_root(source_dir() + "/data/Documents/Prepar3D v5 Add-ons/JexaData");
    ASSERT_TRUE(load_wpnav_gls(1));
    NAV_1_Actice_ID_GLS = 21816;
    g_position = LatLon{47.6, -122.3};
    gls_nearby_update();
    ASSERT_GE(g_gls_selected[0], 0);
    // A copy, so the expected geometry does not depend on what the second update does to the
    // nearby list.
    const GlsRecord r = g_gls_nearby[g_gls_selected[0]];
    EXPECT_STREQ(r.designator, "16L");
    EXPECT_EQ(r.station_state, GlsStation::FromMap);   // refined from KSEA.map
    // gc_destination needs a true course, so the variation is taken off the record's course first.
    const double course_true = r.approach_course - magvar_at(&r.threshold);
    g_position = gc_destination(&r.threshold, course_true + 180.0, 8.0);
    // Four degrees is one above the 3 degree path, which by the 90 units per degree gives the 90
    // expected below.
    set_token(kTokAltitude, r.elevation_ft - 8.0 + std::tan(4.0 * 3.14159265358979 / 180.0) * 8.0 * kFtPerNm);
    gls_nearby_update();
    const GlsReceiverOutput& o = g_gls_output[0];
    EXPECT_EQ(o.in_coverage, 1);
    EXPECT_NEAR(o.loc_deviation, 0.0, 0.01);
    EXPECT_NEAR(o.gs_deviation, 90.0, 0.05);
}

}  // namespace
