// A route leg as the keys of its section and the route's FROM leg as its Pre_ keys: what a leg keeps through a
// write and a read, and what the reader derives from a hand-written section.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include "controls/state_sections/route_leg_keys.h"
#include "fmc/route/route_legs.h"
#include "navdb/nav_tables.h"
#include "state/ini_doc.h"

namespace route_legs_test {
namespace {

using Keys = std::initializer_list<std::pair<const char*, const char*>>;

// A document of one section, freed with the test.
struct Doc {
    // It starts null because ini_doc_set and leg_write take the current document and return the
    // one to go on with. Their result has to be stored here each time, or the destructor closes
    // the wrong one.
    IniNode* doc = nullptr;
    // Keys are set one after another in list order, all in the one section. The section must be
    // the one that read asks for, "RTE1.0".
    Doc(const char* section, Keys keys) {
        for (const auto& [k, v] : keys) doc = ini_doc_set(section, k, v, doc);
    }
    // Used by the tests that let leg_write or from_leg_write fill the document.
    Doc() = default;
    // Pass a Doc by reference: a copy would hold the same nodes, and its destructor would close
    // them a second time.
    ~Doc() { ini_doc_close("", doc, 0); }
};

// A leg together with its hold record. The leg has only a raw pointer to that record, so this
// wrapper is what releases it when a test ends or a check stops it early.
struct Leg {
    FlightPlanLeg leg{};
    Leg() { leg_init(&leg, true); }
    // Released with std::free, so a test that makes its own record must take it from malloc or
    // calloc. Freeing null does nothing, which covers legs without a hold.
    ~Leg() { std::free(leg.hold); }
    // Tests reach the fields through the arrow and use .leg where a function wants the structure
    // itself.
    FlightPlanLeg* operator->() { return &leg; }
};

// The section and index are fixed, so only the keys and the previous leg vary between cases. The
// previous leg matters for the heading; null means that there is none.
void read(const Doc& d, Leg& out, const FlightPlanLeg* previous = nullptr) {
    leg_read(d.doc, "RTE1.0", 0, previous, &out.leg);
}

// The leg is filled by hand, written to a section and read into a second leg, which starts from
// leg_init. A value that came through must have passed through its key or been derived by the
// reader.
TEST(RouteLegs, ALegKeepsItsFieldsThroughItsSection) {
    Leg in;
    std::strcpy(in->route_name, "OLYMP2");
    in->type = LegType::kHold;
    // calloc matches the std::free in Leg's destructor and clears the record before its fields are
    // set.
    in->hold = static_cast<HoldRecord*>(std::calloc(1, sizeof(HoldRecord)));
    std::strcpy(in->hold->quad, "NE");
    in->hold->radial = 45;
    in->hold->inbound_crs = 225.5;
    std::strcpy(in->hold->dir, "L");
    in->hold->leg_time = 1.25;
    in->hold->leg_dist = 4.5;
    in->hold->efc_time = 1230;
    std::strcpy(in->name, "OLM");
    std::strcpy(in->name1, "OLM");
    in->waypoint_type = WaypointType::kStar;
    // Both coordinates have exactly ten digits, as many as the writer keeps, so the exact
    // comparison after the read can hold.
    in->lat = 46.97166667;
    in->lon = -122.9016667;
    in->cross_this_point = 1;
    // This path kind lets the heading 165.5 survive the read. On a plain leg the reader would put
    // -1 in its place.
    in->leg_type = LegClass::kRadiusToFix;
    in->heading = 165.5;
    in->turn_dir = in->turn_direction = 1;
    in->speed_constraint = 1;
    in->speed_kind = SpeedConstraint::kAtOrBelow;
    in->speed_kt = 250;
    in->alt_kind = AltitudeConstraint::kWindow;
    in->alt1 = 9000;
    in->alt2 = 5000;
    std::strcpy(in->frequence, "OLM");
    std::strcpy(in->frequence_id, "OLM");
    in->dist = 12.5;
    // It differs from dist, so the writer has to give it a key of its own.
    in->dist2 = 3.25;
    in->slope = -3.0;
    // In order: altitude, wind direction, wind speed, temperature and the manual flag. Layer 0 is
    // left alone and must come back with its altitude still -1000.
    in->weather[1] = {30000, 270, 85, -45, 1};
    in->alt_of_oat = 35000;
    in->alt_ota = -52;
    in->manual_oat = 1;
    in->flt_phase = LegPhase::kDescent;
    in->map = 1;
    in->center_lat = 47.0;
    in->center_lon = -122.5;
    in->first_star_point = 1;
    in->segments[0][0].lat = 46.5;
    in->segments[0][0].lon = -122.75;
    in->segments[0][0].course = 164.0;
    // The table is global and other tests fill it too, so the row is cleared before use. The
    // reader looks up the text in frequence here to find the reference position.
    g_navaids[0] = {};
    std::strcpy(g_navaids[0].ident, "OLM");
    // Slightly off the leg's own latitude of 46.97166667, so a ref_lat of 46.97 can only have come
    // from the table.
    g_navaids[0].position = {46.97, -122.9};
    g_navaid_count = 1;

    Doc d;
    d.doc = leg_write(d.doc, "RTE1.0", in.leg);
    Leg out;
    read(d, out);
    const FlightPlanLeg& a = in.leg;
    const FlightPlanLeg& b = out.leg;
    EXPECT_STREQ(b.route_name, a.route_name);
    EXPECT_EQ(b.type, a.type);
    EXPECT_STREQ(b.name, a.name);
    EXPECT_STREQ(b.name1, a.name1);
    // Only the start of the key is fixed here, the ident and a plus sign; what follows is left
    // open.
    EXPECT_EQ(std::string(b.key).rfind("OLM+", 0), 0u) << b.key;
    EXPECT_EQ(b.waypoint_type, a.waypoint_type);
    EXPECT_DOUBLE_EQ(b.lat, a.lat);
    EXPECT_DOUBLE_EQ(b.lon, a.lon);
    EXPECT_EQ(b.cross_this_point, 1);
    EXPECT_EQ(b.leg_type, a.leg_type);
    EXPECT_DOUBLE_EQ(b.heading, a.heading);   // a leg with a path of its own keeps its course
    EXPECT_EQ(b.turn_dir, 1);
    EXPECT_EQ(b.turn_direction, 1);
    EXPECT_EQ(b.speed_constraint, 1);
    EXPECT_EQ(b.speed_kind, a.speed_kind);
    EXPECT_EQ(b.speed_kt, 250);
    EXPECT_EQ(b.alt_kind, a.alt_kind);
    EXPECT_EQ(b.alt1, 9000);
    EXPECT_EQ(b.alt2, 5000);
    EXPECT_STREQ(b.frequence, "OLM");
    EXPECT_STREQ(b.frequence_id, "OLM");
    EXPECT_DOUBLE_EQ(b.ref_lat, 46.97);   // the navaid's own position
    EXPECT_DOUBLE_EQ(b.dist, 12.5);
    EXPECT_DOUBLE_EQ(b.dist2, 3.25);      // a second distance of its own
    EXPECT_DOUBLE_EQ(b.slope, -3.0);
    EXPECT_EQ(b.weather[1].alt, 30000);
    EXPECT_EQ(b.weather[1].wind_dir, 270);
    EXPECT_EQ(b.weather[1].wind_speed, 85);
    EXPECT_EQ(b.weather[1].oat, -45);
    EXPECT_EQ(b.weather[1].manual, 1);
    EXPECT_EQ(b.weather[0].alt, -1000);
    EXPECT_EQ(b.alt_of_oat, 35000);
    EXPECT_EQ(b.alt_ota, -52);
    EXPECT_EQ(b.manual_oat, 1);
    EXPECT_EQ(b.flt_phase, a.flt_phase);
    EXPECT_EQ(b.map, 1);
    EXPECT_DOUBLE_EQ(b.center_lat, 47.0);
    EXPECT_DOUBLE_EQ(b.center_lon, -122.5);
    EXPECT_EQ(b.first_star_point, 1);
    // The flag beside first_star_point was not set, so it shows that the two are not mixed up.
    EXPECT_EQ(b.last_sid_point, 0);
    EXPECT_DOUBLE_EQ(b.segments[0][0].lat, 46.5);
    EXPECT_DOUBLE_EQ(b.segments[0][0].lon, -122.75);
    EXPECT_DOUBLE_EQ(b.segments[0][0].course, 164.0);
    ASSERT_NE(b.hold, nullptr);
    // The reader must make a record of its own. Were the pointer shared, both Leg destructors
    // would free the same memory.
    ASSERT_NE(b.hold, a.hold);
    EXPECT_STREQ(b.hold->quad, "NE");
    EXPECT_DOUBLE_EQ(b.hold->radial, 45);
    EXPECT_DOUBLE_EQ(b.hold->inbound_crs, 225.5);   // not rounded to a whole degree
    EXPECT_STREQ(b.hold->dir, "L");
    EXPECT_DOUBLE_EQ(b.hold->leg_time, 1.25);
    EXPECT_DOUBLE_EQ(b.hold->leg_dist, 4.5);
    EXPECT_EQ(b.hold->efc_time, 1230);
}

// Each table gives raw keys, as a person might type them, and the fields that the reader must work
// out. The type follows from the VIA and the name where the type key is absent or out of range.
TEST(RouteLegs, AHandWrittenSectionGivesTheDerivedFields) {
    // Type and VIA.
    const struct {
        // An initializer_list only refers to its array. Bracing the cases directly into the table
        // keeps those arrays alive as long as the table.
        Keys keys;
        LegType type;
        const char* via;
    } types[] = {
        {{{"name", "OLM"}}, LegType::kFix, "DIRECT"},
        {{{"RouteName", "V23"}, {"name", "OLM"}}, LegType::kAirway, "V23"},
        {{{"RouteName", "V23"}, {"type", "12"}, {"name", "OLM"}}, LegType::kAirway, "V23"},
        {{{"RouteName", "DIRECT"}, {"type", "-3"}, {"name", "OLM"}}, LegType::kFix, "DIRECT"},
        {{{"type", "-2"}}, LegType::kDiscontinuity, ""},
        {{{"RouteName", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}, {"name", "OLM"}}, LegType::kAirway, "ABCDEFGHIJKLMNOPQRS"},
    };
    // Type "12" with VIA V23 falls back to an airway, and "-3" with DIRECT to a fix. Type "-2" is
    // accepted without a name, since a discontinuity has no fix. The 26-letter VIA is cut to its
    // first 19 letters.
    for (const auto& c : types) {
        Doc d("RTE1.0", c.keys);
        Leg l;
        read(d, l);
        EXPECT_EQ(l->type, c.type) << c.via;
        EXPECT_STREQ(l->route_name, c.via);
    }
    // Altitude constraint key and text together.
    const struct {
        const char* constraint;
        const char* altitude;
        AltitudeConstraint kind;
        int32_t below;
    } altitudes[] = {{"0", "12000", AltitudeConstraint::kNone, -1000},
                     {"1", "12000", AltitudeConstraint::kAt, 12000},
                     {"1", "", AltitudeConstraint::kNone, -1000},
                     {"7", "12000", AltitudeConstraint::kNone, -1000}};
    // The key decides whether the altitude counts at all: "12000" with constraint "0", or with the
    // unknown "7", leaves alt1 at -1000. With "1" the text is parsed and gives kAt at 12000.
    for (const auto& c : altitudes) {
        Doc d("RTE1.0", {{"name", "OLM"}, {"AltitudeConstraint", c.constraint}, {"Altitude", c.altitude}});
        Leg l;
        read(d, l);
        EXPECT_EQ(l->alt_kind, c.kind) << c.constraint << " " << c.altitude;
        EXPECT_EQ(l->alt1, c.below) << c.constraint << " " << c.altitude;
    }
}

// The default leg time depends on the constraint altitude: 15000 gives 1.5 minutes, while 10000
// and 14000 give 1.0. The step to the longer time therefore lies above 14000. A direction is kept
// only in its one-letter form, so "LEFT" becomes "R" and not "L".
TEST(RouteLegs, HoldsTakeTheirDefaultsFromTheAltitude) {
    const struct {
        const char* altitude;
        const char* dir;
        double minutes;
        const char* kept_dir;
    } cases[] = {{"15000", "LEFT", 1.5, "R"}, {"10000", "L", 1.0, "L"}, {"14000B", "", 1.0, "R"}};
    for (const auto& c : cases) {
        Doc d("RTE1.0",
              {{"RouteName", "DIRECT"}, {"type", "8"}, {"name", "OLM"}, {"AltitudeConstraint", "1"}, {"Altitude", c.altitude}, {"Hold_DIR", c.dir}});
        Leg l;
        read(d, l);
        // An ASSERT and not an EXPECT, because the next lines go through the pointer.
        ASSERT_NE(l->hold, nullptr) << c.altitude;
        EXPECT_DOUBLE_EQ(l->hold->leg_time, c.minutes) << c.altitude;
        EXPECT_STREQ(l->hold->dir, c.kept_dir) << c.altitude;
        // Hold distance and expect-further-clearance time have no default worked out for them; -1
        // marks both as not given.
        EXPECT_DOUBLE_EQ(l->hold->leg_dist, -1.0);
        EXPECT_EQ(l->hold->efc_time, -1);
        // No key in the section asks for this: a hold makes its fix a point to be crossed.
        EXPECT_EQ(l->cross_this_point, 1);
    }
    // A hold leg the route kept without its record is written as a leg to the fix.
    Leg bare;
    // The type says hold but the pointer stays null, so the writer has no record to take the hold
    // keys from.
    bare->type = LegType::kHold;
    std::strcpy(bare->route_name, "DIRECT");
    std::strcpy(bare->name, "OLM");
    Doc d;
    d.doc = leg_write(d.doc, "RTE1.0", bare.leg);
    Leg out;
    read(d, out);
    EXPECT_EQ(out->type, LegType::kFix);
    EXPECT_EQ(out->hold, nullptr);
}

// The altitude decides whether a layer is read. At -1000 its other keys are passed over and the
// starting values remain; 0 is a real altitude, so layer 2 is read in full.
TEST(RouteLegs, WeatherWithoutAnAltitudeIsNotRead) {
    Doc d("RTE1.0", {{"name", "OLM"}, {"Weather.0.Alt", "-1000"}, {"Weather.0.WindDIR", "100"},
                     {"Weather.0.WindSPD", "20"}, {"Weather.0.OAT", "5"}, {"Weather.0.ManualInput", "3"},
                     {"Weather.2.Alt", "0"}, {"Weather.2.WindDIR", "100"}, {"Weather.2.WindSPD", "99999"},
                     {"Weather.2.OAT", "-5"}});
    Leg l;
    read(d, l);
    EXPECT_EQ(l->weather[0].wind_dir, -1);
    EXPECT_EQ(l->weather[0].wind_speed, -1);
    EXPECT_EQ(l->weather[0].oat, -1000);
    // The starting value, not the file's "3" brought into range.
    EXPECT_EQ(l->weather[0].manual, 1);
    EXPECT_EQ(l->weather[2].alt, 0);
    EXPECT_EQ(l->weather[2].wind_dir, 100);
    EXPECT_EQ(l->weather[2].wind_speed, 32767);   // held to its 16 bits
    EXPECT_EQ(l->weather[2].oat, -5);
}

// The heading stays in three cases: the previous leg ends in an intercept, the leg is itself a
// condition point, or its path kind flies a course, such as LegType 2. Otherwise it becomes -1. A
// kept heading of 0 stays 0, so zero must not be used as the sign for no course.
TEST(RouteLegs, CoursesOnlyStayWhereAPathFliesThem) {
    Leg fix, intercept;
    fix->condition_point = 0;
    intercept->condition_point = 1;
    // The two previous legs differ in both condition fields: one is an ordinary fix, the other a
    // condition point that ends in an intercept.
    intercept->condition = LabelKind::kIntercept;
    const struct {
        Keys keys;
        // Points at one of the legs declared above, or is null for the first leg of a route.
        const FlightPlanLeg* previous;
        double heading;
    } cases[] = {
        {{{"name", "OLM"}, {"Heading", "90"}}, nullptr, -1},
        {{{"name", "OLM"}, {"Heading", "90"}}, &fix.leg, -1},
        {{{"name", "OLM"}, {"Heading", "0"}}, &fix.leg, -1},
        {{{"name", "OLM"}, {"Heading", "90"}}, &intercept.leg, 90},
        {{{"name", "OLM"}, {"Heading", "90"}, {"ConditionPoint", "1"}}, &fix.leg, 90},
        {{{"name", "OLM"}, {"Heading", "0"}, {"ConditionPoint", "1"}}, &fix.leg, 0},   // a course of 000
        {{{"name", "OLM"}, {"Heading", "90"}, {"LegType", "2"}}, &fix.leg, 90},
        {{{"name", "OLM"}, {"Heading", "90"}, {"LegType", "1"}}, &fix.leg, -1},
    };
    for (const auto& c : cases) {
        Doc d("RTE1.0", c.keys);
        Leg l;
        read(d, l, c.previous);
        EXPECT_DOUBLE_EQ(l->heading, c.heading);
    }
}

// A shown name of seven characters is kept, one of eight is replaced by the ident. The navaid's
// position is used only if the leg has a position itself: the second case names the same frequency
// as the first, but without coordinates ref_lat stays at -200.
TEST(RouteLegs, ShownNamesAndNavaidPositions) {
    std::strcpy(g_navaids[0].ident, "OLM");
    std::strcpy(g_navaids[0].freq, "113.40");
    g_navaids[0].position = {46.97, -122.9};
    g_navaid_count = 1;
    const struct {
        Keys keys;
        const char* shown;
        double ref_lat;
    } cases[] = {
        {{{"name", "OLM"}, {"name1", "OLM"}, {"frequence", "113.4"}, {"Latitude", "47"}, {"Longitude", "-122"}},
         "OLM", 46.97},
        {{{"name", "OLM"}, {"name1", "OLM"}, {"frequence", "113.4"}}, "OLM", -200},   // no position of its own
        {{{"name", "OLM"}, {"name1", "ABCDEFG"}, {"frequence", "1134567"}, {"Latitude", "47"}, {"Longitude", "-122"}},
         "ABCDEFG", -200},
        {{{"name", "OLM"}, {"name1", "ABCDEFGH"}}, "OLM", -200},   // made anew from the ident
        {{{"name", "OLM"}}, "OLM", -200},
    };
    for (const auto& c : cases) {
        Doc d("RTE1.0", c.keys);
        Leg l;
        read(d, l);
        EXPECT_STREQ(l->name1, c.shown);
        EXPECT_DOUBLE_EQ(l->ref_lat, c.ref_lat) << c.shown;
    }
}

// Without a Dist2 key the path kind decides: LegType 3 copies Dist, so 5 gives 5, and a plain leg
// gets 0. A Dist2 key wins over both, as 2 does in the last case. The arc's centre is likewise
// read only where the path is an arc.
TEST(RouteLegs, TheSecondDistanceOfOlderFilesFollowsThePathKind) {
    const struct {
        Keys keys;
        double dist, dist2, centre;
    } cases[] = {
        {{{"name", "A"}, {"Dist", "5"}}, 5, 0, -200},
        {{{"name", "A"}, {"Dist", "5"}, {"LegType", "3"}, {"CenterLatitude", "47"}}, 5, 5, 47},
        {{{"name", "A"}, {"Dist", "5"}, {"CenterLatitude", "47"}}, 5, 0, -200},   // no arc on a plain leg
        {{{"name", "A"}, {"Dist", "5"}, {"Dist2", "2"}, {"LegType", "3"}}, 5, 2, -200},
    };
    for (const auto& c : cases) {
        Doc d("RTE1.0", c.keys);
        Leg l;
        read(d, l);
        EXPECT_DOUBLE_EQ(l->dist, c.dist);
        EXPECT_DOUBLE_EQ(l->dist2, c.dist2);
        EXPECT_DOUBLE_EQ(l->center_lat, c.centre);
    }
}

// The writer leaves Dist2 out when the reader would arrive at the same value anyway. An arc with 5
// and 5 needs only Dist, one with 5 and 3 needs both. With dist unset at -1, a second distance of
// 3 comes back in both fields, and with neither given both read as 0.
TEST(RouteLegs, ASecondDistanceIsWrittenOnlyWhereDistAloneWouldLoseIt) {
    const struct {
        double dist, dist2;
        LegClass path;
        bool dist2_key;
        double read_dist, read_dist2;
    } cases[] = {
        {5, 0, LegClass::kFix, false, 5, 0},
        {5, 5, LegClass::kDmeArc, false, 5, 5},
        {5, 3, LegClass::kDmeArc, true, 5, 3},
        {-1, 3, LegClass::kFix, true, 3, 3},   // the second distance alone
        {-1, 0, LegClass::kFix, false, 0, 0},
    };
    for (const auto& c : cases) {
        Leg in;
        std::strcpy(in->name, "A");
        in->dist = c.dist;
        in->dist2 = c.dist2;
        in->leg_type = c.path;
        Doc d;
        d.doc = leg_write(d.doc, "RTE1.0", in.leg);
        char t[64];
        // Looks at the document before it is read back, because the reader fills in a missing
        // second distance and would hide whether the key was there. The first character tells the
        // two apart.
        ini_doc_get("RTE1.0", "Dist2", t, "", d.doc);
        EXPECT_EQ(t[0] != 0, c.dist2_key) << c.dist << " " << c.dist2;
        Leg out;
        read(d, out);
        EXPECT_DOUBLE_EQ(out->dist, c.read_dist) << c.dist << " " << c.dist2;
        EXPECT_DOUBLE_EQ(out->dist2, c.read_dist2) << c.dist << " " << c.dist2;
    }
}

// The FROM leg is moved onto the departure runway only if origin and runway match a table entry
// and the leg lies very near its threshold. Then it takes the threshold's position and the
// runway's heading, 165 in place of 170; otherwise its own values stay.
TEST(RouteLegs, TheFromLegKeepsItsKeysAndSnapsToTheRunway) {
    // A reference to the table row itself, so the cases below can work out their latitudes from
    // the threshold just stored.
    RunwayRecord& r = g_runways[0];
    r = {};
    std::strcpy(r.airport_ident, "KSEA");
    std::strcpy(r.designator, "16L");
    r.heading = 165;
    r.threshold = {47.463806, -122.307967};
    g_runway_count = 1;
    // One minute of latitude is one nautical mile, hence the division by 60: about 0.0000833
    // degrees. The case with three times this, 0.015 NM, is too far to snap, so the limit lies
    // between the two.
    const double near = 0.005 / 60.0;   // 0.005 NM north of the threshold
    const struct {
        const char* origin;
        const char* runway;
        double lat;
        uint8_t on_runway;
        double lat_after, course;
    } cases[] = {
        {"KSEA", "16L", r.threshold.lat + near, 1, r.threshold.lat, 165},
        {"KSEA", "16L", r.threshold.lat + 3 * near, 0, r.threshold.lat + 3 * near, 170},
        {"KSEA", "", r.threshold.lat + near, 0, r.threshold.lat + near, 170},
        {"KSEA", "16R", r.threshold.lat + near, 0, r.threshold.lat + near, 170},
    };
    for (const auto& c : cases) {
        Leg in;
        in->type = LegType::kFix;
        std::strcpy(in->name, "KSEA");
        in->lat = c.lat;
        // The same longitude as the threshold, so the distance is the latitude offset alone.
        in->lon = r.threshold.lon;
        in->course = 170;
        in->speed_kt = 230;
        in->speed_kind = SpeedConstraint::kAtOrBelow;
        in->alt_kind = AltitudeConstraint::kNone;
        // An altitude with kind kNone: the FROM leg form still writes it, as the plain "4000", and
        // plain text reads as kAt.
        in->alt1 = 4000;
        Doc d;
        d.doc = from_leg_write(d.doc, "RTE1", in.leg);
        char t[64];
        // The FROM leg has no section of its own; its Pre_ keys stand in the route's header
        // section, "RTE1".
        ini_doc_get("RTE1", "Pre_Name", t, "", d.doc);
        EXPECT_STREQ(t, "KSEA");
        Leg out;
        // The origin and runway are passed in and not looked up in the document, so a case can
        // name a runway the table lacks, such as 16R.
        from_leg_read(d.doc, "RTE1", 0, c.origin, c.runway, &out.leg);
        EXPECT_EQ(out->type, LegType::kFix);
        EXPECT_STREQ(out->name1, "KSEA");
        EXPECT_EQ(out->is_departure_runway, c.on_runway) << c.runway;
        EXPECT_NEAR(out->lat, c.lat_after, 1e-8) << c.runway;   // ten digits written
        EXPECT_DOUBLE_EQ(out->course, c.course) << c.runway;
        // The speed is read whatever the present flag; the flag stays the file's.
        EXPECT_EQ(out->speed_constraint, 0);
        EXPECT_EQ(out->speed_kind, SpeedConstraint::kAtOrBelow);
        EXPECT_EQ(out->speed_kt, 230);
        EXPECT_EQ(out->alt_kind, AltitudeConstraint::kAt);   // the plain altitude written for kind 0
        EXPECT_EQ(out->alt1, 4000);
    }
}

}  // namespace
}  // namespace route_legs_test
