// Route lists read from the small fixture files under tests/fixtures/fmc_path, built with no magnetic
// variation so that the geometry can be checked exactly.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fmc/core/fmc_values.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_list.h"
#include "fmc/route/route_records.h"
#include "fmc/route_fixture.h"
#include "sim/magvar.h"
#include "sim/sim_mirror.h"

// The element codes of the leg's set, in order: "1000 29".
inline std::string path_codes(const FlightPlanLeg* l, int set = 0) {
    std::string s;
    for (int k = 0; k < l->segment_count[set]; ++k) s += (k ? " " : "") + std::to_string(l->segments[set][k].code);
    return s;
}

// Sets the globals the path build reads to known values, turns fixture files into route lists and
// undoes it after the test. A derived fixture that overrides SetUp or TearDown has to call these
// versions too: its SetUp after them, its TearDown before them, as they clear the lists and
// runways.
class PathTest : public RouteTest {
protected:
    // A copy of the real variation table, kept because SetUp zeroes the global one.
    std::vector<float> grid;
    void SetUp() override {
        // Must be taken before the memset below, or TearDown would put zeros back and later tests
        // would run without variation.
        grid.assign(&g_magvar_grid[0][0], &g_magvar_grid[0][0] + kMagvarColumns * kMagvarRows);
        std::memset(g_magvar_grid, 0, sizeof g_magvar_grid);
        g_tok_on_ground.value.n = 1;
        // Tests rely on these numbers: 432 ft and a V2 of 145 come back in the expected predicted
        // altitude and in the lift-off distance.
        g_ground_elevation_ft = 432;
        g_gross_weight_kg = 65000;
        g_zfw = 60000;
        g_v2 = 145;
        for (double& o : g_route_offset) o = 0;
    }
    void TearDown() override {
        std::memcpy(g_magvar_grid, grid.data(), sizeof g_magvar_grid);
        // The from legs hang outside the g_route_heads chains, so they are freed here and their
        // pointers cleared, to keep the next test from seeing a stale departure leg.
        for (int32_t list = 0; list < kRouteLists; ++list) {
            std::free(g_from_legs[list]);
            g_from_legs[list] = nullptr;
        }
        std::memset(g_origin_runways, 0, sizeof g_origin_runways);
        g_origin_runway_data[0] = RouteRunwayData{};
        for (double& o : g_route_offset) o = 0;
        // Runs last, mirroring SetUp, which leaves the base class's globals in place until this
        // fixture has let go of its own.
        RouteTest::TearDown();
    }
    static std::string fixture_path(const std::string& name) {
        return std::string(JEXA_SOURCE_DIR) + "/tests/fixtures/fmc_path/" + name;
    }
    // Legs fly at 3,000 ft and 210 kt unless the test says otherwise.
    static FlightPlanLeg* fix_leg(const std::string& name, double lat, double lon, LegType type = LegType::kFix) {
        FlightPlanLeg* leg = new_leg(name.c_str(), lat, lon, type);
        leg->leg_type = LegClass::kFix;
        leg->pred_alt = 3000;
        leg->pred_speed = 210;
        leg->pred_fuel = 5000;
        return leg;
    }
    // Reads the fixture into the list; runways go to the list's origin records.
    void load(const std::string& name, int32_t list = kRte1) {
        std::ifstream in(fixture_path(name));
        // A failed assertion here leaves load() but not the calling test, which goes on with an
        // empty list.
        ASSERT_TRUE(in.good()) << name;
        std::string line;
        int runways = 0;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string what;
            // Blank lines and lines starting with # are skipped.
            if (!(words >> what) || what[0] == '#') continue;
            if (what == "runway") {
                RunwayRecord r{};
                std::string designator;
                // The fields are read by position: designator, threshold latitude and longitude,
                // length in feet, heading and elevation.
                words >> designator >> r.threshold.lat >> r.threshold.lon >> r.length_ft >> r.heading >> r.elevation_ft;
                std::snprintf(r.designator, sizeof r.designator, "%s", designator.c_str());
                std::snprintf(r.airport_ident, sizeof r.airport_ident, "KSEA");
                g_origin_runways[0][runways++] = r;
            } else if (what == "from") {
                std::string designator;
                words >> designator;
                // Searches the runways read so far, so a "from" line has to come after the line of
                // its runway. A designator that matches none leaves the list without a from leg.
                for (const RunwayRecord& r : g_origin_runways[0]) {
                    if (designator != r.designator) continue;
                    FlightPlanLeg* from = fix_leg("", r.threshold.lat, r.threshold.lon);
                    // The published heading becomes the leg's course, and the runway is marked as
                    // flown over, so the departure starts straight out from the threshold.
                    from->course = r.heading;
                    from->is_departure_runway = 1;
                    from->cross_this_point = 1;
                    g_from_legs[list] = from;
                    g_origin_runway_data[0].runway = r;
                }
            } else if (what == "leg" || what == "hold") {
                std::string ident;
                double lat, lon;
                words >> ident >> lat >> lon;
                FlightPlanLeg* leg = add(list, fix_leg(ident, lat, lon, what == "hold" ? LegType::kHold : LegType::kFix));
                if (what == "hold") {
                    // A hold line has one more fixed field, the inbound course, before its
                    // options; leaving it out would make the first option be read as a number.
                    double inbound;
                    words >> inbound;
                    leg->hold->inbound_crs = inbound;
                    leg->hold->leg_dist = -1;
                    leg->leg_type = LegClass::kHold;
                }
                // The options are taken to the end of the line, after the hold fields are set, so
                // they can override those defaults.
                for (std::string option; words >> option;) set_option(leg, option);
            } else if (what == "disco") {
                disco(list);
            }
        }
    }
    // One key=value of a fixture leg: its kind, published course, turn, arc, overfly and manual fields.
    static void set_option(FlightPlanLeg* leg, const std::string& option) {
        // Flags need the equals sign as well: "overfly=1" is accepted and its value ignored, while
        // a bare "overfly" fails the test. For turn, L means left and whatever else is given means
        // right.
        size_t eq = option.find('=');
        ASSERT_NE(eq, std::string::npos) << option;
        std::string key = option.substr(0, eq), value = option.substr(eq + 1);
        if (key == "kind") leg->leg_type = static_cast<LegClass>(std::stoi(value));   // the fixture files give the code
        else if (key == "heading") leg->heading = std::stod(value);
        else if (key == "turn") leg->turn_dir = value == "L" ? kTurnLeft : kTurnRight;
        else if (key == "dist") leg->dist = std::stod(value);
        else if (key == "centre") std::sscanf(value.c_str(), "%lf,%lf", &leg->center_lat, &leg->center_lon);
        else if (key == "overfly") leg->cross_this_point = 1;
        else if (key == "manual") leg->condition_point = 1, leg->condition = LabelKind::kVector;
        else if (key == "next") leg->radial4 = std::stoi(value);
        else if (key == "dir") std::snprintf(leg->hold->dir, sizeof leg->hold->dir, "%s", value.c_str());
        else if (key == "time") leg->hold->leg_time = std::stod(value);
        else if (key == "computed") leg->hold->hold_speed_dist = std::stod(value);
        else ADD_FAILURE() << "unknown fixture option " << option;
    }
    // Finds the first leg with the name and skips holds, which can share the name of a fix; a test
    // reaches a hold through its neighbour's next. Returns null when the name is absent, which the
    // callers do not check.
    static FlightPlanLeg* find(int32_t list, const char* name) {
        for (FlightPlanLeg* l = g_route_heads[list]; l; l = l->next)
            if (std::strcmp(l->name, name) == 0 && l->type != LegType::kHold) return l;
        return nullptr;
    }
};
