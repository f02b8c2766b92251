// The shown names of entered waypoints, and the position forms of the RTE TO entry.
#include <cstring>

#include "fmc/route/waypoint_naming.h"
#include "route_fixture.h"

namespace {

class WaypointNaming : public RouteTest {};

// One entry, the names already on the route that it has to avoid, and the name it should get.
struct NameCase {
    const char* present;   // shown names already in RTE 1, space separated
    const char* entry;
    const char* name;
};

// The new number is one above the highest found, so ABC01 and ABC03 give ABC04 and the gap at 02
// stays. Past 99 the bearing and position forms shorten the prefix to keep five characters, as in
// WP100 and XY100, while the along-track form grows to XYZ100. Text that fits no form is copied as
// it is.
TEST_F(WaypointNaming, EachFamilyTakesItsPrefixAndTheNextNumber) {
    const NameCase cases[] = {
        {"ABC01 ABC03", "ABC/10", "ABC04"},
        {"WPT04", "N47W122", "WPT05"},
        {"WPT99", "N4725.3W12218.6", "WP100"},
        {"WPT0 WPT123 XWPT07", "S4725W12218", "WPT01"},   // only the prefix and two digits count
        {"XYZ99", "XYZ090/10", "XY100"},
        {"XYZ99", "XYZ/5", "XYZ100"},
        {"XYZ99", "XYZ/-5.5", "XYZ100"},
        {"AB05", "AB090/10", "AB06"},
        {"AB05", "AB/10", "AB06"},
        {"ABCD05", "ABCD090/B180", "ABCD06"},
        {"ABCD05", "ABCD090/BCDEF180", "ABCD01"},
        {"ABC05", "ABC090/DE180", "ABC06"},
        {"", "A123/10", "A01"},
        {"", "1234/5", "101"},
        {"", "123/5", "12301"},
        {"", "ABCDE123/2.5", "ABC01"},
        {"", "N47E12230", "N47E12230"},
        {"", "ABCDEF/10", "ABCDEF/10"},
        {"", "ABCDE090/B180", "ABCDE090/B180"},
        {"", "ABC/10.25", "ABC/10.25"},
        {"", "SEA", "SEA"},
        {"", "", ""},
        {"", "ABCDEFGHIJKLMNOPQRSTUVWX", "ABCDEFGHIJKLMNOPQRS"},   // cut to the field
    };
    for (const NameCase& c : cases) {
        leg_list_free(0);
        char names[64];
        std::snprintf(names, sizeof names, "%s", c.present);
        // strtok writes into its input, so it works on the copy in names; an empty list gives no
        // token and adds no leg.
        for (char* n = std::strtok(names, " "); n; n = std::strtok(nullptr, " ")) add(0, n);
        // Four bytes longer than the field and filled with a pattern, so a write past the field's
        // end shows up.
        char out[kWaypointNameSize + 4];
        std::memset(out, '#', sizeof out);
        make_waypoint_name(c.entry, out, 0, 0);
        EXPECT_STREQ(out, c.name) << c.entry << " with " << c.present;
        EXPECT_EQ(out[kWaypointNameSize], '#') << "nothing past the field";
    }
}

// The two lists hold different numbers, 07 in RTE 1 and 02 in its MOD copy, so the resulting name
// tells which list was read.
TEST_F(WaypointNaming, ScansTheGivenListOrWithTheSeriesFlagTheActiveOne) {
    add(kRte1, "WPT07");
    add(kRte1Mod, "WPT02");
    char out[kWaypointNameSize] = "untouched";
    make_waypoint_name("N47W122", out, 4, 0);
    EXPECT_STREQ(out, "untouched") << "a list index of 4 leaves the buffer";
    make_waypoint_name("N47W122", out, -1, 0);
    EXPECT_STREQ(out, "untouched");
    make_waypoint_name("N47W122", out, kRte1Mod, 0);
    EXPECT_STREQ(out, "WPT03");
    // The same MOD index as before, but now the 07 of the active list counts and gives WPT08
    // instead of WPT03.
    make_waypoint_name("N47W122", out, kRte1Mod, 1);
    EXPECT_STREQ(out, "WPT08") << "the series flag scans RTE 1";
}

TEST_F(WaypointNaming, TheSeriesFlagContinuesALegBearingTheEntry) {
    FlightPlanLeg* leg = add(kRte1, "ABC");
    // The leg keeps its ident ABC but shows ABC05, as if it had been named by an earlier entry.
    std::snprintf(leg->name1, sizeof leg->name1, "ABC05");
    char out[kWaypointNameSize];
    make_waypoint_name("ABC", out, kRte1, 1);
    EXPECT_STREQ(out, "ABC06");
    // A display name equal to its ident counts one up per such leg.
    add(kRte2, "XY12"), add(kRte2, "XY12");
    // Two legs give number 02 after the prefix XY. They were added to RTE 2 while the index names
    // its MOD list, so the flag redirects the scan here too.
    make_waypoint_name("XY12", out, kRte2Mod, 1);
    EXPECT_STREQ(out, "XY02");
    make_waypoint_name("XY12", out, kRte2Mod, 0);
    EXPECT_STREQ(out, "XY12") << "without the flag an ident stays";
}

TEST(RtePosition, SevenFormsAndNoOther) {
    // A latitude in whole degrees goes with a longitude in whole degrees or in minutes with a
    // decimal, so N47E12230 is refused. Minutes are divided by 60 without a limit: 4775 is 47 + 75
    // / 60 = 48.25, and W12299 is -(122 + 99 / 60) = -123.65.
    struct {
        const char* entry;
        bool ok;
        double lat, lon;
    } cases[] = {
        {"N47W122", true, 47, -122},
        {"N4730.0W12215.0", true, 47.5, -122.25},
        {"S47E12215.0", true, -47, 122.25},
        {"N4730.0E122", true, 47.5, 122},
        {"N4730.0W12215", true, 47.5, -122.25},
        {"N4730W12215.0", true, 47.5, -122.25},
        {"N4730W12215", true, 47.5, -122.25},
        {"N4775W12299", true, 48.25, -123.65},   // minutes above 59 stand
        {"N99W200", true, 99, -200},             // no range check here
        {"N47E12230", false, 0, 0},
        {"N4730W122", false, 0, 0},
        {"N47W1221", false, 0, 0},
        {"N47W122X", false, 0, 0},
        {"N4730.W12215", false, 0, 0},
        {"X47W122", false, 0, 0},
        {"N47", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const auto& c : cases) {
        // Starts at -1, -1, which no accepted row expects, so a position that was never written
        // fails the check.
        LatLon p{-1, -1};
        EXPECT_EQ(parse_rte_position(c.entry, &p), c.ok) << c.entry;
        // For a refused entry only the return value counts; the position is not checked.
        if (!c.ok) continue;
        EXPECT_NEAR(p.lat, c.lat, 1e-9) << c.entry;
        EXPECT_NEAR(p.lon, c.lon, 1e-9) << c.entry;
    }
}

}  // namespace
