// Both routes of a saved state and the one route of a route file, on the demo's navigation data: procedures
// chosen again by name from their reloaded lists, runway lists refilled, legs read until the first missing
// section, and what a route file adds (cruise altitude, cost index, transition values, missed-approach point).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "controls/state_sections/route_sections.h"
#include "controls/systems_panels/air_systems_panel_records.h"
#include "controls/state_sections/state_sections.h"
#include "fmc/core/fmc_values.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_records.h"
#include "navdb/loaders.h"
#include "navdb/nav_tables.h"
#include "navdb/procedures.h"
#include "sim/module_context.h"
#include "sim/simconnect_link.h"
#include "state/state_files.h"
#include "systems/pressurisation.h"
#include "support/controls_fixture.h"
#include "support/linked_navdata.h"
#include "support/navdb_test_util.h"

namespace route_sections_test {
namespace {

namespace fs = std::filesystem;

// A data root of the demo's navigation data (linked, never written) with the supplement fixtures' airport
// files, so that route files are written into the test's own folder.
class RouteSections : public ControlsTest {
protected:
    // GoogleTest builds a new fixture object for each test, so every test starts with a folder of
    // its own.
    TempDir root;
    // The order matters. The navigation data is linked into the folder and the folder made the
    // add-on's before the loaders run, and the state sections start last. A failed ASSERT here
    // keeps the test body from running.
    void SetUp() override {
        ControlsTest::SetUp();
        ASSERT_TRUE(link_demo_navdata(root.path));
        // From here on load_state_file and save_state_file work in the test's folder, where
        // save_file and route_file expect their files.
        std::snprintf(g_addon_dir, kPathSize, "%s", root.path.c_str());
        // The && stops at the first loader that fails, so later ones are not tried on incomplete
        // tables.
        ASSERT_TRUE(load_wpnav_runways(1) && load_airports_list(1) && load_wpnav_navaids(1));
        simconnect_open_link();
        state_sections_startup();
    }
    // Route legs and procedure lists hang from global heads that outlive the fixture. Emptying
    // each list and kind keeps one test's routes out of the next.
    void TearDown() override {
        for (int32_t list = 0; list < kRouteLists; ++list) leg_list_free(list);
        for (int32_t kind = 0; kind < kProcedureKinds; ++kind) procedure_list_free_kind(kind);
    }
    // Saved states lie directly in the root and route files in the FLTPLAN folder, the places that
    // the state file functions use for mode 0 and for the other modes.
    fs::path save_file(const char* name) const { return fs::path(root.path) / (std::string(name) + ".Save"); }
    fs::path route_file(const char* name) const {
        return fs::path(root.path) / "navdata/FLTPLAN" / (std::string(name) + ".Route");
    }
    // Mode 0 writes a saved state, 1 and 2 a route file for RTE 1 or RTE 2. Binary mode keeps the
    // line ends as given. The unnamed stream is destroyed at the end of its statement, so the text
    // is flushed and the file closed before it is loaded. Each call overwrites the last file "s".
    int32_t load(const std::string& text, int32_t mode = 0) {
        const fs::path file = mode == 0 ? save_file("s") : route_file("s");
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return load_state_file("s", mode);
    }
    // Read in binary, so that comparisons see the carriage returns. A file that can't be opened
    // gives an empty string, not an error.
    static std::string bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Counts by walking the next links, so discontinuities count as legs and a route without a
    // head gives 0.
    static int legs(int32_t route) {
        int n = 0;
        for (const FlightPlanLeg* l = g_route_heads[route]; l; l = l->next) ++n;
        return n;
    }
    // Gives the first record's name and transition joined by a dot, such as "CEDAR1.34R". The
    // second route's kinds lie 10 above the first's: the SID is 0 and 10, the STAR 6 and 16.
    static std::string selected(int32_t kind) {
        const ProcedureLeg* p = g_selected_procedures[kind][0];
        return p ? std::string(p->name) + "." + p->transition : "";
    }
    // Numbers the sections without a gap from the given start, so a test makes a gap by joining
    // two calls: 0 and 1, then 3 and 4.
    static std::string leg_sections(const char* section, int from, int count) {
        std::string out;
        for (int n = from; n < from + count; ++n)
            out += "[" + std::string(section) + "." + std::to_string(n) + "]\r\nname=FIX" + std::to_string(n) + "\r\n";
        return out;
    }
};

// Only names are stored in a file, so each choice is looked up again in the lists loaded for its
// airport. A runway in the header narrows the search: CEDAR1 with 34R gives that runway's version,
// while PUGET1 with 34R finds none. A chosen approach and a visual approach exclude each other,
// and the instrument approach wins only if it is really found.
TEST_F(RouteSections, ProceduresAreChosenAgainByNameFromTheReloadedLists) {
    const struct {
        const char* runway;
        const char* sid;
        const char* origin_approach;
        std::string chosen_sid;
        int32_t origin_vfr;
    } cases[] = {
        {"34R", "CEDAR1", "", "CEDAR1.34R", 2},
        {"34R", "PUGET1", "", "", 2},            // a SID of another runway
        {"", "PUGET1", "", "PUGET1.16L", 2},     // without a runway, the first of that name
        {"16L", "cedar1", "", "", 2},            // names compare exactly
        {"16L", "CEDAR1", "I16L", "CEDAR1.16L", -1},   // an approach chosen: no visual approach
        {"16L", "CEDAR1", "I99", "CEDAR1.16L", 2},     // not in the list: nothing chosen
    };
    for (const auto& c : cases) {
        // Runway, SID and origin approach change from case to case. The rest stays the same, and
        // every text asks for visual approaches at both ends.
        const std::string text = std::string("[RTE1]\r\nORIGIN_AIRPORT=KSEA\r\nDEST_AIRPORT=KPDX\r\nRUNWAY=") + c.runway +
                                 "\r\nSID=" + c.sid + "\r\nSIDTrans=YKM\r\nOriginAPPR=" + c.origin_approach +
                                 "\r\nOriginVFR=2\r\nOriginVFR_dist=5.5\r\nOriginVFR_angle=3\r\nDestinationSTAR=COLUM1"
                                 "\r\nDestinationAPPR=I10R\r\nDestinationVFR=1\r\nDestinationVFR_dist=4\r\n";
        ASSERT_EQ(load(text), 1);
        EXPECT_EQ(selected(0), c.chosen_sid) << c.runway << " " << c.sid;
        // Only the case with I16L expects an approach here; I99 also begins with I, so the visual
        // index is tested as well.
        EXPECT_EQ(selected(4), c.origin_approach[0] == 'I' && c.origin_vfr < 0 ? "I16L.16L" : "") << c.origin_approach;
        EXPECT_EQ(selected(6), "COLUM1.10R");
        EXPECT_EQ(selected(8), "I10R.10R");
        EXPECT_EQ(g_vfr_runway_index[0][0][0], c.origin_vfr) << c.origin_approach;
        EXPECT_DOUBLE_EQ(g_vfr_rwy_ext[0][0][0], c.origin_vfr < 0 ? -1.0 : 5.5);
        // The file asks for visual approach 1 at the destination, but I10R was found, so both the
        // index and the extension are reset to -1.
        EXPECT_EQ(g_vfr_runway_index[0][1][0], -1);   // the destination's approach is chosen
        EXPECT_DOUBLE_EQ(g_vfr_rwy_ext[0][1][0], -1.0);
        EXPECT_EQ(g_selected_procedures[10][0], nullptr);   // RTE 2's header is missing: nothing
    }
    // These look at the last case's load. KSEA fills six entries, from 16C to 34R, and the blank
    // designator after them marks the end of the list.
    EXPECT_STREQ(g_origin_idents[0], "KSEA");
    EXPECT_NEAR(g_origin_runway_data[0].airport_lat, 47.45, 0.05);
    EXPECT_STREQ(g_origin_runways[0][0].designator, "16C");
    EXPECT_STREQ(g_origin_runways[0][5].designator, "34R");
    EXPECT_STREQ(g_origin_runways[0][6].designator, "");
    EXPECT_STREQ(g_dest_runways[0][2].designator, "10R");
}

// A header value too long for its field is dropped whole: KSEAX does not become KSEA. Without an
// origin there is no runway list, no SID and no visual approach at that end, yet the destination
// loads as usual.
TEST_F(RouteSections, HeadersOutsideTheirFieldsAndBothVisualIndexesZero) {
    ASSERT_EQ(load("[RTE1]\r\nORIGIN_AIRPORT=KSEAX\r\nDEST_AIRPORT=KPDX\r\nRUNWAY=16LXX\r\nSID=CEDAR1\r\n"
                   "OriginVFR=0\r\nOriginVFR_dist=3\r\nDestinationVFR=0\r\nDestinationVFR_dist=4\r\n"),
              1);
    EXPECT_STREQ(g_origin_idents[0], "");   // too long for the slot: empty
    EXPECT_STREQ(g_dep_runway[0], "");
    EXPECT_EQ(selected(0), "");
    EXPECT_STREQ(g_origin_runways[0][0].designator, "");
    EXPECT_EQ(g_vfr_runway_index[0][0][0], -1);   // no origin: no visual approach there
    // Index 0 is the list's first runway, kept.
    EXPECT_EQ(g_vfr_runway_index[0][1][0], 0);
    EXPECT_DOUBLE_EQ(g_vfr_rwy_ext[0][1][0], 4.0);
}

// A second table row for the same runway must not become a second entry in the route's list. Its
// ILS goes into the ils2 fields of the entry already there.
TEST_F(RouteSections, ARunwayMetTwiceGivesItsEntryTheSecondIls) {
    // Begins as a copy of the first row only to have a complete record; the loop then replaces it
    // with KSEA's 16L.
    RunwayRecord twin = g_runways[0];
    for (int32_t i = 0; i < g_runway_count; ++i)
        if (!std::strcmp(g_runways[i].airport_ident, "KSEA") && !std::strcmp(g_runways[i].designator, "16L")) twin = g_runways[i];
    std::strcpy(twin.ils_freq, "111.55");
    twin.ils_course = 164;
    // Added behind the existing rows, so the original is met first and the copy second. The count
    // has to grow with it.
    g_runways[g_runway_count++] = twin;
    ASSERT_EQ(load("[RTE1]\r\nORIGIN_AIRPORT=KSEA\r\n"), 1);
    int entries = 0;
    for (const RunwayRecord& r : g_origin_runways[0]) {
        // Counts the filled entries. A seventh would mean that the copy had been listed by itself.
        entries += r.designator[0] != 0;
        if (!std::strcmp(r.designator, "16L")) {
            EXPECT_STREQ(r.ils2_freq, "111.55");
            EXPECT_EQ(r.ils2_course, 164);
        }
    }
    EXPECT_EQ(entries, 6);
}

// Reading goes on by number until a section gives no leg. With sections 0, 1, 3 and 4 it ends
// after two legs, and of 257 sections the last is left out. A section with only a VIA and no name
// ends the route as a missing one does, even if more follow.
TEST_F(RouteSections, LegsAreReadUpToTheFirstMissingSectionAndAtMost256) {
    const struct {
        std::string sections;
        int legs;
    } cases[] = {
        {leg_sections("RTE1", 0, 2) + leg_sections("RTE1", 3, 2), 2},
        {leg_sections("RTE1", 0, 257), 256},
        {"[RTE1.0]\r\ntype=-2\r\n" + leg_sections("RTE1", 1, 1), 2},   // a discontinuity goes on
        {"[RTE1.0]\r\nRouteName=V23\r\n" + leg_sections("RTE1", 1, 1), 0},
    };
    for (const auto& c : cases) {
        // Running out of sections or reaching the limit is not an error: the load still returns 1.
        ASSERT_EQ(load("[RTE1]\r\nORIGIN_AIRPORT=KSEA\r\n" + c.sections), 1);
        EXPECT_EQ(legs(0), c.legs);
    }
}

// RTE 1 has no Pre_ keys and gets no FROM leg; RTE 2 has them and gets one. The point is then that
// a saved state, once loaded, saves to the same bytes again.
TEST_F(RouteSections, ASavedStateKeepsBothRoutesAndTheirFromLegs) {
    const std::string rte2 =
        "[RTE2]\r\nORIGIN_AIRPORT=KSEA\r\nDEST_AIRPORT=KPDX\r\nRUNWAY=16L\r\nSID=OLYMP2\r\nDestinationSTAR=COLUM1\r\n"
        "DestinationAPPR=I10R\r\nPre_Name=RW16L\r\nPre_Latitude=47.46385\r\nPre_Longitude=-122.308\r\n"
        "Pre_Heading=100\r\n"
        "[RTE2.0]\r\nRouteName=OLYMP2\r\ntype=0\r\nname=OLM\r\nLatitude=46.97\r\nLongitude=-122.9\r\n"
        "[RTE2.1]\r\ntype=-2\r\n"
        "[RTE2.2]\r\nRouteName=V23\r\nname=LEWIS\r\nLatitude=46.3\r\nLongitude=-122.9\r\nMAP=1\r\n";
    ASSERT_EQ(load("[RTE1]\r\nORIGIN_AIRPORT=KPDX\r\n" + leg_sections("RTE1", 0, 3) + rte2), 1);
    EXPECT_EQ(legs(0), 3);
    EXPECT_EQ(legs(1), 3);
    EXPECT_EQ(g_from_legs[0], nullptr);
    ASSERT_NE(g_from_legs[1], nullptr);
    // The file's latitude 47.46385 is 0.000051 degrees, or 0.003 NM, from the threshold's
    // 47.463799. The leg therefore takes the runway's heading, 165, and not the file's 100.
    EXPECT_EQ(g_from_legs[1]->is_departure_runway, 1);   // within 0.01 NM of the 16L threshold
    EXPECT_DOUBLE_EQ(g_from_legs[1]->course, 165);
    EXPECT_EQ(selected(10), "OLYMP2.16L");
    EXPECT_EQ(selected(16), "COLUM1.10R");

    // Save, load, save. The first save already holds the derived values, so it is compared with
    // the second one and not with the text typed above.
    ASSERT_TRUE(save_state_file("a", 0));
    ASSERT_EQ(load_state_file("a", 0), 1);
    ASSERT_TRUE(save_state_file("b", 0));
    const std::string a = bytes(save_file("a")), b = bytes(save_file("b"));
    EXPECT_EQ(a, b);
    // Neither type nor name1 stood in the typed section. The reader worked them out and the writer
    // stores them.
    EXPECT_NE(a.find("[RTE2.2]\r\nRouteName=V23\r\ntype=2\r\nname=LEWIS\r\nname1=LEWIS\r\n"), std::string::npos);
    EXPECT_NE(a.find("Pre_IsDepartureRunway=1\r\nPre_Latitude=47.463799\r\n"), std::string::npos);
}

// Mode 2 puts the file's [RTE] on RTE 2 and must leave RTE 1 alone; mode 1 is the reverse. The
// globals are given other values first, so each check shows whether the load changed them.
TEST_F(RouteSections, ARouteFileLoadsOneRouteWithItsCduValues) {
    // RTE 1 as it was before, and a FROM leg on RTE 2 that the file's route drops.
    ASSERT_EQ(load("[RTE1]\r\nORIGIN_AIRPORT=KPDX\r\n" + leg_sections("RTE1", 0, 2) +
                   "[RTE2]\r\nPre_Latitude=47\r\nPre_Longitude=-122\r\n"),
              1);
    // Makes sure there is a FROM leg to drop; otherwise the null check after the load would prove
    // nothing.
    ASSERT_NE(g_from_legs[1], nullptr);
    // The level stays at this 6000, while the altitude is replaced by 17000. The two are therefore
    // set independently of each other.
    g_transition_altitude = 5000;
    g_transition_level = 6000;
    g_flt_alt = 20000;
    g_press_state = PressState::kCruise;
    // Three legs have names beginning with RW and none has a MAP key, so the load has to choose
    // the missed-approach point itself. The cost index of 501 is refused and reads as -1.
    const std::string route =
        "[RTE]\r\nORIGIN_AIRPORT=KSEA\r\nDEST_AIRPORT=KPDX\r\nRUNWAY=16L\r\nSID=CEDAR1\r\n"
        "[RTE.0]\r\nname=RW09\r\n[RTE.1]\r\nname=CEDAR\r\n[RTE.2]\r\nname=RW27L\r\n[RTE.3]\r\nname=RW37\r\n"
        "[CDU]\r\nCRZ_ALT=35000\r\nCOST_INDEX=501\r\n";
    ASSERT_EQ(load(route, 2), 1);
    EXPECT_STREQ(g_origin_idents[0], "KPDX");
    EXPECT_EQ(legs(0), 2);
    EXPECT_EQ(legs(1), 4);
    EXPECT_EQ(g_from_legs[1], nullptr);
    // The origins of the two routes are two slots apart: RTE 1 uses index 0 and RTE 2 index 2.
    EXPECT_STREQ(g_origin_idents[2], "KSEA");
    EXPECT_EQ(selected(10), "CEDAR1.16L");
    EXPECT_EQ(g_cruise_alt, 35000);
    EXPECT_EQ(g_flt_alt, 35000);   // the pressurisation's flight altitude follows, and climbs again
    EXPECT_EQ(g_press_state, PressState::kClimb);
    EXPECT_EQ(g_cost_index, -1);
    EXPECT_EQ(g_transition_altitude, 17000);   // the Supplemental file's
    EXPECT_EQ(g_transition_level, 6000);       // KPDX gives no valid level
    // The whole list is counted, because a mark on the right leg alone would not show that the
    // later runway legs were left unmarked.
    int marked = 0;
    for (const FlightPlanLeg* l = g_route_heads[1]; l; l = l->next) marked += l->map ? 1 : 0;
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(g_route_heads[1]->map, 1);   // the first runway leg, RW09

    // A file whose route marks its own point keeps it; CRZ_ALT -1000 and COST_INDEX -1 leave the values.
    ASSERT_EQ(load("[RTE]\r\n[RTE.0]\r\nname=RW09\r\n[RTE.1]\r\nname=RW27L\r\nMAP=1\r\n[CDU]\r\nCRZ_ALT=-1000\r\n", 1), 1);
    // The MAP key on the second leg keeps the load from choosing for itself, so the first runway
    // leg stays unmarked.
    EXPECT_EQ(g_route_heads[0]->map, 0);
    EXPECT_EQ(g_route_heads[0]->next->map, 1);
    EXPECT_EQ(g_cruise_alt, 35000);

    // Written back: the route and the CDU section only, without a FROM leg.
    g_cost_index = 40;
    // Saves RTE 2, still the KSEA route with four legs, since the load just before went to RTE 1.
    // The file calls it [RTE] without a number, so it can be loaded into either route.
    ASSERT_TRUE(save_state_file("w", 2));
    const std::string w = bytes(route_file("w"));
    EXPECT_EQ(w.rfind("[RTE]\r\nORIGIN_AIRPORT=KSEA\r\n", 0), 0u);
    EXPECT_EQ(w.find("Pre_"), std::string::npos);
    EXPECT_NE(w.find("[RTE.3]\r\n"), std::string::npos);
    EXPECT_NE(w.find("[CDU]\r\nCRZ_ALT=35000\r\nCOST_INDEX=40\r\n"), std::string::npos);
    EXPECT_EQ(w.find("[General]"), std::string::npos);
}

// One line per leg, as scripts/make_route_fixtures.py writes the legs a load of its route file must give.
std::string dump(int32_t route) {
    std::string out;
    int n = 0;
    for (const FlightPlanLeg* l = g_route_heads[route]; l; l = l->next, ++n) {
        // The dash stays for a leg that isn't a hold and for a hold without a record, so the
        // record is never read through a null pointer.
        char hold[128] = "-";
        if (l->type == LegType::kHold && l->hold)
            std::snprintf(hold, sizeof hold, "%s/%g/%g/%s/%g/%g/%d", l->hold->quad, l->hold->radial, l->hold->inbound_crs,
                          l->hold->dir, l->hold->leg_time, l->hold->leg_dist, l->hold->efc_time);
        // Only the first two weather layers are in the line; a difference in a later layer does
        // not show in the comparison.
        const LegWeather &w0 = l->weather[0], &w1 = l->weather[1];
        char line[1024];
        // This format is compared byte for byte with the .legs fixture. A change to a field, its
        // order or its precision needs the same change in the script and a new fixture.
        std::snprintf(line, sizeof line,
                      "%d %d via=%s name=%s name1=%s pos=%.6f,%.6f over=%d path=%d hdg=%g turn=%d alt=%d/%d/%d "
                      "spd=%d/%d/%d/%d/%g cond=%d/%d dist=%g/%g navaid=%.6f,%.6f fa=%.6f,%.6f centre=%.6f,%.6f "
                      "wx0=%d/%d/%d/%d/%d wx1=%d/%d/%d/%d/%d map=%d hold=%s\n",
                      n, static_cast<int>(l->type), l->route_name, l->name, l->name1, l->lat, l->lon, l->cross_this_point,
                      static_cast<int>(l->leg_type), l->heading, l->turn_dir, static_cast<int>(l->alt_kind), l->alt1,
                      l->alt2, l->speed_constraint, static_cast<int>(l->speed_kind), l->speed_in_knots, l->speed_kt,
                      l->speed_mach, static_cast<int>(l->condition), l->condition_alt, l->dist, l->dist2, l->ref_lat,
                      l->ref_lon, l->fa_coor_lat, l->fa_coor_lon, l->center_lat, l->center_lon, w0.alt, w0.wind_dir,
                      w0.wind_speed, w0.oat, w0.manual, w1.alt, w1.wind_dir, w1.wind_speed, w1.oat, w1.manual, l->map,
                      hold);
        out += line;
    }
    return out;
}

// The legs are checked against the expected list twice: after the fixture is loaded, and after the
// route has been written and loaded again. The second check shows that the writer loses nothing
// that dump prints.
TEST_F(RouteSections, TheFixtureRouteFileGivesItsLegsAndKeepsThemThroughTheWriter) {
    const fs::path fixtures = fs::path(source_dir()) / "tests/fixtures/state/routes";
    const std::string expected = bytes(fixtures / "KSEAKPDX.legs");
    // A missing fixture reads as no text, so this stops the test with a hint instead of a long
    // comparison failure.
    ASSERT_NE(expected, "") << "scripts/make_route_fixtures.py writes it";
    ASSERT_EQ(load(bytes(fixtures / "KSEAKPDX.Route"), 1), 1);
    EXPECT_EQ(dump(0), expected);
    EXPECT_EQ(selected(0), "OLYMP2.16L");
    EXPECT_EQ(g_cruise_alt, 35000);
    EXPECT_EQ(g_cost_index, 45);

    // Saved under the fixture's name but in the test's own folder, so the source tree is left as
    // it is.
    ASSERT_TRUE(save_state_file("KSEAKPDX", 1));
    const std::string written = bytes(route_file("KSEAKPDX"));
    EXPECT_NE(written.find("[RTE.7]\r\nRouteName=COLUM1\r\ntype=4\r\n"), std::string::npos);
    EXPECT_NE(written.find("Altitude=5000A9000B\r\nCondition=0\r\n"), std::string::npos);   // the arc's, put in order
    EXPECT_NE(written.find("Hold_Radial=45.\r\nHold_InboundCRS=225.\r\nHold_DIR=R\r\nHold_LEG_TIME=1.00\r\n"),
              std::string::npos);
    ASSERT_EQ(load_state_file("KSEAKPDX", 1), 1);
    EXPECT_EQ(dump(0), expected);
}

}  // namespace
}  // namespace route_sections_test
