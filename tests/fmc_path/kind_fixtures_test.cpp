// The departure and arrival fixtures with every leg kind, and the demo's KSEA procedures spliced into
// routes by the DEP/ARR selections: each leg's code sequence, a path without gaps or kinks, and a drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "cdu/keys/cdu_selections.h"
#include "fmc/dep_arr_fixture.h"
#include "fmc/path/lateral_path.h"
#include "fmc/core/path_work.h"
#include "fmc/route/arrivals.h"
#include "fmc/route/departures.h"
#include "path_fixture.h"
#include "path_svg.h"

namespace kind_fixtures_test {

namespace {

LatLon end_of(const PathSegment& e) { return {e.lat, e.lon}; }
LatLon centre_of(const PathSegment& e) { return {e.centre_lat, e.centre_lon}; }
double nm(LatLon a, LatLon b) { return gc_distance_nm(&a, &b); }
double course(LatLon a, LatLon b) { return gc_initial_course(&a, &b); }

// Every leg starts where the one before it ended; every arc starts and ends on its circle, and leaves the
// path's course where the element before it left it.
void expect_continuous(int32_t list, int set = 0) {
    // The walk is seeded with the FROM leg, so the first route leg is also held to continuity.
    // When there is no FROM leg, p is null and that first join goes unchecked.
    const FlightPlanLeg* p = g_from_legs[list];
    for (const FlightPlanLeg* l = g_route_heads[list]; l; l = l->next) {
        SCOPED_TRACE(l->name);
        // A discontinuity breaks the path: the leg after it starts afresh at its fix.
        if (!l->name[0]) p = nullptr;
        // A leg without elements leaves p alone, so the next leg with elements is compared with
        // the last one that had any.
        if (l->segment_count[set] == 0) continue;
        int32_t first = l->segments[set][0].code;
        // These three codes open a leg with an element of its own instead of a copy of the
        // previous leg's last. A hold opens with 108 and the leg after it with 158, at the hold
        // fix.
        if (p && p->segment_count[set] > 0 && first != 158 && first != 102 && first != 108) {
            // The bytes of the whole struct are compared, so course, radius and state must match
            // as well as the position.
            EXPECT_EQ(std::memcmp(&l->segments[set][0], &p->segments[set][p->segment_count[set] - 1], sizeof(PathSegment)), 0)
                << "element 0 is the previous leg's last";
        }
        // Starts at 1 because element 0 belongs to the leg before. Each element needs its
        // predecessor, whose end is its own start point.
        for (int k = 1; k < l->segment_count[set]; ++k) {
            const PathSegment& a = l->segments[set][k - 1];
            const PathSegment& e = l->segments[set][k];
            EXPECT_TRUE(std::isfinite(e.length) && e.length >= 0.0) << k;
            // Straight elements have no circle, and a latitude below -90 marks an unset position.
            // The length check above still covers both.
            if (e.radius <= 0 || a.lat < -90) continue;
            EXPECT_NEAR(nm(centre_of(e), end_of(a)), e.radius, 0.01) << k << " starts on its circle";
            EXPECT_NEAR(nm(centre_of(e), end_of(e)), e.radius, 0.01) << k << " ends on its circle";
            // The tangent is square to the line from centre to start. With the centre due west of
            // the start that line runs 090, and a left turn gives 90 - 90 = 0, north. With the
            // centre due east it runs 270, and a right turn gives 360, north again.
            double tangent = course(centre_of(e), end_of(a)) + (e.turn_dir == kTurnLeft ? -90 : 90);
            EXPECT_LT(std::fabs(turn_angle(a.course, tangent, 0)), 1.0) << k << " leaves the course smoothly";
        }
        // A hold never becomes the reference; the leg after it passes through its 158 opening
        // instead.
        if (l->type != LegType::kHold) p = l;
    }
}

using KindFixtures = PathTest;

// Neighbouring code strings overlap by one: CEDAR ends in 29 and D160S begins with it, because
// element 0 repeats the previous leg's last. RFSTA breaks the chain by opening with 158.
TEST_F(KindFixtures, DepartureAndArrivalWithEveryKindOfLeg) {
    struct Leg {
        const char* name;
        const char* codes;
    };
    struct Fixture {
        const char* file;
        std::vector<Leg> legs;
    } fixtures[] = {
        {"ksea_kinds_departure.txt",
         {{"CEDAR", "101 27 29"}, {"D160S", "29 59 60"}, {"TACOM", "60 5002 49 50"}, {"(VM)", "50 64 65 66 67 68"},
          {"OLYMP", "68 50"}, {"LEWIS", "50 21 22"}}},
        {"ksea_kinds_arrival.txt",
         {{"OLYMP", "102"}, {"ARRIV", "102 22"}, {"RFSTA", "158 22"}, {"RFEND", "22 60"}, {"SEAIF", "60 22"},
          {"SEAFA", "22 50"}, {"RW16L", "50 50"}}},
    };
    for (const Fixture& f : fixtures) {
        SCOPED_TRACE(f.file);
        load(f.file);
        build_lateral_path(PathSet::kNominal);
        // Drawn before the checks, so the picture exists even when a code sequence fails.
        write_path_svg(std::string(JEXA_BINARY_DIR) + "/" + f.file + ".svg", {kRte1});
        for (const Leg& l : f.legs) {
            const FlightPlanLeg* leg = find(kRte1, l.name);
            ASSERT_NE(leg, nullptr) << l.name;
            EXPECT_EQ(path_codes(leg), l.codes) << l.name;
        }
        expect_continuous(kRte1);
        // Offset half a mile left, the legs the offset covers are flown beside the nominal path.
        g_route_offset[0] = -0.5;
        offset_waypoints_build(kRte1);
        build_lateral_path(PathSet::kNominal);
        build_lateral_path(PathSet::kOffset);
        {
            SCOPED_TRACE("offset");
            expect_continuous(kRte1, 1);
        }
        for (const Leg& l : f.legs) {
            const FlightPlanLeg* leg = find(kRte1, l.name);
            // The offset path starts at its first leg (102) and covers the legs with an offset position.
            if (leg->offset_lat < -90 || leg->segments[1][0].code == 102) continue;
            // One element is the copy from the leg before, so a second shows that the leg added
            // something of its own.
            EXPECT_GE(leg->segment_count[1], 2) << l.name << " " << path_codes(leg, 1);
            LatLon a = end_of(leg->segments[0][leg->segment_count[0] - 1]);
            LatLon b = end_of(leg->segments[1][leg->segment_count[1] - 1]);
            // Ends without a position can't be measured. The 3 NM limit is wider than the
            // half-mile offset because turns on the two paths may begin and end at different
            // points.
            if (a.lat >= -90 && b.lat >= -90) {
                EXPECT_LT(nm(a, b), 3.0) << l.name << " " << path_codes(leg, 1);
            }
        }
        // The offset and the FROM leg are globals, so both are reset before the next fixture is
        // loaded.
        g_route_offset[0] = 0;
        leg_list_free(kRte1);
        std::free(g_from_legs[kRte1]);
        g_from_legs[kRte1] = nullptr;
    }
}

// The demo's procedures, chosen on the DEP/ARR pages of CDU 1 and flown at 3,000 ft and 210 kt.
class SplicedProcedures : public DepArrTest {
protected:
    std::vector<float> grid;
    void SetUp() override {
        // Copied before the base SetUp runs and put back after its TearDown, so changes to the
        // grid in between don't reach other tests.
        grid.assign(&g_magvar_grid[0][0], &g_magvar_grid[0][0] + kMagvarColumns * kMagvarRows);
        DepArrTest::SetUp();
        g_tok_on_ground.value.n = 1;
        g_ground_elevation_ft = 432;
        g_gross_weight_kg = 65000;
        g_zfw = 60000;
        g_v2 = 145;
    }
    void TearDown() override {
        DepArrTest::TearDown();
        std::memcpy(g_magvar_grid, grid.data(), sizeof g_magvar_grid);
    }
    static void press(bool left, int32_t line_no, const char* text, bool departures) {
        line(line_no, text);
        if (departures) left ? departures_lsk_left(0, line_no) : departures_lsk_right(0, line_no);
        else left ? arrivals_lsk_left(0, line_no) : arrivals_lsk_right(0, line_no);
        // Flags left by one selection are wiped so that the next press starts without them.
        std::memset(g_dep_arr_flags, 0, sizeof g_dep_arr_flags);
    }
    // Call this after the last selection and before building: legs spliced in later would lack
    // these values.
    static void predict() {
        for (FlightPlanLeg* l = g_route_heads[kRte1]; l; l = l->next) {
            l->pred_alt = 3000;
            l->pred_speed = 210;
            l->pred_fuel = 5000;
        }
    }
    static int32_t count_kind(LegClass kind) {
        int32_t n = 0;
        for (const FlightPlanLeg* l = g_route_heads[kRte1]; l; l = l->next) n += l->leg_type == kind;
        return n;
    }
};

TEST_F(SplicedProcedures, KseaDepartureAndArrivalBecomeContinuousPaths) {
    route(1, "KSEA", "KPDX");
    g_dep_arr_mode[0] = kDepRte1;
    press(false, 6, "16L", true);
    press(true, 0, "OLYMP2", true);
    ASSERT_NE(find(kRte1, "TACOM"), nullptr);
    predict();
    build_lateral_path(PathSet::kNominal);
    write_path_svg(std::string(JEXA_BINARY_DIR) + "/ksea_olymp2_16l.svg", {kRte1});
    EXPECT_GE(count_kind(LegClass::kCourseToFix), 1) << "the course to TACOM";
    const FlightPlanLeg* tacom = find(kRte1, "TACOM");
    EXPECT_GE(tacom->segment_count[0], 2);
    expect_continuous(kRte1);

    route_clear(1);
    route(1, "KPDX", "KSEA");
    g_dep_arr_mode[0] = kArrRte1Dest;
    press(true, 0, "OLYMP1", false);
    press(false, 6, "I16L", false);
    ASSERT_NE(find(kRte1, "SEAFA"), nullptr);
    predict();
    build_lateral_path(PathSet::kNominal);
    write_path_svg(std::string(JEXA_BINARY_DIR) + "/ksea_olymp1_i16l.svg", {kRte1});
    EXPECT_GE(count_kind(LegClass::kCourseToFix), 2) << "the final course legs";
    const FlightPlanLeg* hold = nullptr;
    // There is no break, so the last hold in the route is the one checked.
    for (const FlightPlanLeg* l = g_route_heads[kRte1]; l; l = l->next)
        if (l->type == LegType::kHold) hold = l;
    ASSERT_NE(hold, nullptr) << "the missed approach's hold at CEDAR";
    // 70 and 73 are the right-hand turns; a left-hand hold would give 71 and 74.
    EXPECT_EQ(path_codes(hold), "108 70 72 73 75");
    expect_continuous(kRte1);
}

}  // namespace

}  // namespace kind_fixtures_test
