// The LEGS page's position entry forms, accepted and rejected, with their positions and the SELECT DESIRED
// hand-off for an ambiguous place.
#include <cmath>

#include "fmc/route/waypoint_entry.h"
#include "legs_fixture.h"

namespace {

// Gives these tests the legs fixture's helpers, add for route legs and fix for database fixes.
class WaypointEntry : public LegsTest {};

// NaN can mark an unchecked coordinate because it is never a position; it has to be tested with
// isnan, since NaN compares unequal even to itself.
constexpr double kNone = NAN;

// One entry text with the database and route it is parsed against, and the outcome expected from
// it.
struct EntryCase {
    const char* text;
    int abc_fixes;         // fixes named ABC added to the database
    bool route_leg;        // RTE 1 holds a leg ABCD12 at 47N 122W
    int32_t result;
    double lat, lon;       // NaN: not checked
    bool opened;
};

// The rows also pin the order of the checks. ABC361/10 is not in the database when ABC is unknown
// but invalid when it exists, so the place is looked up before the bearing is judged. ABC999/10
// with two fixes is invalid without opening the choice, so the bearing is judged before the pilot
// is asked.
TEST_F(WaypointEntry, FormsAcceptedAndRejected) {
    // Ten nautical miles due north are ten minutes of latitude, so 47 becomes about 47.1667 with
    // the longitude unchanged.
    const double north_10 = 47.0 + 10.0 / 60.0;
    // Minutes are divided by 60 and south and west are negative: S4730.5 is -(47 + 30.5 / 60) =
    // -47.508333. Minutes above 59 are taken as they are, so N4799 is 47 + 99 / 60 = 48.65.
    const EntryCase cases[] = {
        {"N47W008", 0, false, kEntryDone, 47.0, -8.0, false},
        {"S4730.5E00830", 0, false, kEntryDone, -47.508333, 8.5, false},
        {"N4730E008", 0, false, kEntryDone, 47.5, 8.0, false},
        {"N47W00830", 0, false, kEntryDone, 47.0, -8.5, false},
        {"N90E180", 0, false, kEntryDone, 90.0, 180.0, false},
        {"S90W180", 0, false, kEntryDone, -90.0, -180.0, false},
        {"N91W000", 0, false, kEntryInvalid, kNone, kNone, false},
        {"N00W181", 0, false, kEntryInvalid, kNone, kNone, false},
        {"N4799W008", 0, false, kEntryDone, 48.65, -8.0, false},
        {"N47", 0, false, kEntryInvalid, kNone, kNone, false},
        {"4730N", 0, false, kEntryInvalid, kNone, kNone, false},
        {"ABC360/10", 1, false, kEntryDone, north_10, -122.0, false},
        {"ABC360.0/10.0", 1, false, kEntryDone, north_10, -122.0, false},
        {"ABC361/10", 1, false, kEntryInvalid, kNone, kNone, false},
        {"ABC361/10", 0, false, kEntryNotInDatabase, kNone, kNone, false},
        {"ABC090/10", 2, false, kEntryDone, kNone, kNone, true},
        {"ABC999/10", 2, false, kEntryInvalid, kNone, kNone, false},
        {"ABC123/1234", 1, false, kEntryInvalid, kNone, kNone, false},
        {"ABC12/10", 1, false, kEntryInvalid, kNone, kNone, false},
        {"ABC/10", 1, false, kEntryInvalid, kNone, kNone, false},
        {"ABC", 1, false, kEntryInvalid, kNone, kNone, false},
        {"", 1, false, kEntryInvalid, kNone, kNone, false},
        {"ABCD12360/10", 0, true, kEntryDone, north_10, -122.0, false},
        {"ABCD12090/567", 0, true, kEntryDone, kNone, kNone, false},
        {"ABCD12090.5/56.7", 0, true, kEntryDone, kNone, kNone, false},
        {"ABCD12090/5", 0, false, kEntryInvalid, kNone, kNone, false},
        {"ABCD12361/5", 0, true, kEntryInvalid, kNone, kNone, false},
        {"ABCDE090/F180", 0, false, kEntryInvalid, kNone, kNone, false},
        {"A090.5/B180", 0, false, kEntryInvalid, kNone, kNone, false},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.text);
        // The leg list and the fix table are global, so each row starts by emptying both; a
        // leftover ABC would make the next row ambiguous.
        leg_list_free(kRte1);
        g_fix_count = 0;
        // Fixes of the same name lie one degree of latitude apart, so two of them are separate
        // places and force a choice.
        for (int i = 0; i < c.abc_fixes; ++i) fix("ABC", 47.0 + i, -122.0);
        if (c.route_leg) add(kRte1, "ABCD12", 47.0, -122.0);
        LatLon reference = kUnsetPosition;
        bool opened = false;
        g_select_origin[0] = 0;
        // Unset first, so that a position left by the row before cannot satisfy this row's check.
        g_entry_position[0] = kUnsetPosition;
        // The arguments 0 and 2 come back as the index of the entry globals and as the stored
        // entry line.
        EXPECT_EQ(parse_waypoint_entry(0, c.text, &reference, 2, kRte1, &opened), c.result);
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(g_select_origin[0], c.opened ? kSelectForLegsPlaceBearing : 0);
        if (!std::isnan(c.lat)) {
            EXPECT_NEAR(g_entry_position[0].lat, c.lat, 1e-4);
            EXPECT_NEAR(g_entry_position[0].lon, c.lon, 1e-4);
        }
        // The line is recorded for rejected entries too, as this check runs for every row.
        EXPECT_EQ(g_entry_line[0], 2);
        EXPECT_DOUBLE_EQ(reference.lat, g_position.lat) << "an unset reference becomes the aircraft's";
    }
}

TEST_F(WaypointEntry, NamesAndTheWaitingBearingOfAnAmbiguousPlace) {
    LatLon reference = kUnsetPosition;
    // The last argument may be null when the caller does not need to know whether the choice page
    // was opened.
    parse_waypoint_entry(0, "N47W008", &reference, 0, kRte1, nullptr);
    EXPECT_STREQ(g_entry_name[0], "N47W008") << "the whole-degree form keeps the entry";
    parse_waypoint_entry(0, "N4730W00830", &reference, 0, kRte1, nullptr);
    EXPECT_STREQ(g_entry_name[0], "WPT01");

    fix("ABC", 47.0, -122.0);
    // The second ABC makes the place ambiguous.
    fix("ABC", 48.0, -122.0);
    bool opened = false;
    // The entry counts as done although the place is still open: bearing and distance wait in the
    // entry globals while SELECT DESIRED asks which ABC is meant.
    EXPECT_EQ(parse_waypoint_entry(0, "ABC090/10", &reference, 1, kRte1, &opened), kEntryDone);
    EXPECT_TRUE(opened);
    EXPECT_EQ(g_cdu_page_group[0], kCduGroupInitRef);
    EXPECT_EQ(g_cdu_subpage[0][kCduGroupInitRef], kSubpageSelectDesired);
    EXPECT_DOUBLE_EQ(g_entry_bearing[0], 90.0);
    EXPECT_DOUBLE_EQ(g_entry_distance[0], 10.0);
    EXPECT_EQ(g_entry_page_follow, 1);
    // Both fixes named ABC are offered.
    EXPECT_EQ(g_select_count[0], 2);
}

// Two places, each with a bearing, give the point where the two courses meet.
TEST_F(WaypointEntry, CrossingOfTwoBearings) {
    fix("ABC", 47.0, -122.0);
    fix("DEF", 47.5, -121.5);
    // ABCD and EFGHI lie on the same spots as ABC and DEF, so the later crossing differs only in
    // the length of its names.
    fix("ABCD", 47.0, -122.0);
    fix("EFGHI", 47.5, -121.5);
    LatLon reference = kUnsetPosition;
    // Course 090 from 47N 122W runs east and course 180 from 47.5N 121.5W runs south, so they meet
    // near 47N 121.5W. The tolerance of 0.01 leaves room for the great circle's bend.
    EXPECT_EQ(parse_waypoint_entry(0, "ABC090/DEF180", &reference, 0, kRte1, nullptr), kEntryDone);
    EXPECT_NEAR(g_entry_position[0].lon, -121.5, 0.01);
    EXPECT_NEAR(g_entry_position[0].lat, 47.0, 0.01);
    EXPECT_STREQ(g_entry_name[0], "ABC");
    EXPECT_STREQ(g_entry_text[0], "ABC090");
    EXPECT_STREQ(g_entry_text2[0], "DEF180");
    EXPECT_STREQ(g_entry_place2[0], "DEF");

    EXPECT_EQ(parse_waypoint_entry(0, "ABCD090/EFGHI180", &reference, 0, kRte1, nullptr), kEntryDone);
    // From the same places 270 leads west and 000 leads north, so neither course reaches the
    // other.
    EXPECT_EQ(parse_waypoint_entry(0, "ABC270/DEF000", &reference, 0, kRte1, nullptr), kEntryInvalid)
        << "courses away from each other do not cross";
    EXPECT_EQ(parse_waypoint_entry(0, "ABC090/XYZ180", &reference, 0, kRte1, nullptr), kEntryNotInDatabase);
    // A second DEF makes the second place ambiguous while ABC stays unique.
    fix("DEF", 40.0, -121.5);
    bool opened = false;
    // Unlike the place, bearing and distance form, an ambiguous crossing has its own result and
    // its own select origin.
    EXPECT_EQ(parse_waypoint_entry(0, "ABC090/DEF180", &reference, 0, kRte1, &opened), kEntryCrossingChoice);
    EXPECT_TRUE(opened);
    EXPECT_EQ(g_select_origin[0], kSelectForLegsCrossSecond);
    EXPECT_NEAR(g_entry_position[0].lat, 47.0, 1e-9) << "the first place waits in the entry record";
}

// A first argument of 2 and a list index of 4 are both refused before anything is written.
TEST_F(WaypointEntry, BadArgumentsTouchNothing) {
    std::snprintf(g_entry_text[0], sizeof g_entry_text[0], "KEEP");
    LatLon reference = kUnsetPosition;
    EXPECT_EQ(parse_waypoint_entry(2, "N47W008", &reference, 0, kRte1, nullptr), kEntryBadArguments);
    EXPECT_EQ(parse_waypoint_entry(0, "N47W008", &reference, 0, 4, nullptr), kEntryBadArguments);
    EXPECT_STREQ(g_entry_text[0], "KEEP");
    // An accepted call would have replaced the unset reference with the aircraft's position.
    EXPECT_DOUBLE_EQ(reference.lat, kUnsetCoord);
}

}  // namespace
