// Each unit's airport map: the request, the loader thread's read of the map file and its hand-over.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>

#include "base/state_lock.h"
#include "efb/apps/map/efb_map.h"
#include "efb/efb_units.h"
#include "support/efb_rig.h"
#include "support/navdb_test_util.h"

namespace efb_map_load {

// Reads the file in binary so line ends reach the loader unchanged. A file that can't be opened
// gives an empty string.
std::string fixture(const char* name) {
    std::ifstream in(source_dir() + "/tests/fixtures/efb/map/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Counts by following the links, so a test can hold the stored count against what the list really
// contains. A null head counts as zero.
template <typename Node>
int32_t length(const Node* head) {
    int32_t n = 0;
    for (const Node* p = head; p; p = p->next) ++n;
    return n;
}

// The tests start a load, join the loader and then read the unit's map fields directly; nothing is
// drawn except in the last test, which runs whole frames. Because the test holds the state lock, a
// started load can't finish until the join, and that makes the moments in between predictable.
class EfbMapLoad : public EfbRig {
protected:
    // Held as the simulator's thread holds it: a loader waits for it, and a join lets it go.
    std::unique_lock<std::recursive_mutex> lock{g_state_mutex};
    TempDir root;
    void SetUp() override {
        EfbRig::SetUp();
        write_raw(root.path, "navdata/MAP/FULL.map", fixture("FULL.map"));
        // Idents are at most five characters: the fixture is the airport DECL3.
        write_raw(root.path, "navdata/MAP/DECL3.map", fixture("DECLARED3.map"));
        set_navdata_root(root.path);
    }
    // After this returns, the map, the airport's name and its centre can be read at once. An ident
    // that starts no load is fine too: the join then has nothing to wait for.
    static void load(const char* ident, int32_t u = 0) {
        const double at[2] = {47.0, 8.0};
        efb_start_airport_map_load(u, ident, "TEST FIELD", at);
        efb_map_threads_join();
    }
};

TEST_F(EfbMapLoad, TheFullMapFillsEveryListInFileOrder) {
    load("FULL");
    const AirportMap& m = unit().map_data;
    // The flag must be back at zero, or the unit's next request would be dropped.
    EXPECT_EQ(unit().map_loading.load(), 0);
    EXPECT_STREQ(m.ident, "FULL");
    EXPECT_STREQ(unit().map_airport_name, "TEST FIELD");
    EXPECT_EQ(unit().map_airport_centre.lat, 47.0);
    // The stored count and the list's length are checked separately, and the links below are
    // followed without null checks, so a wrong length has to end the test here.
    ASSERT_EQ(m.runways, 2);
    ASSERT_EQ(length(m.runway_list), 2);
    const MapRunway& r = *m.runway_list;
    EXPECT_STREQ(r.primary_id, "09L-");
    EXPECT_STREQ(r.secondary_id, "27R");
    EXPECT_EQ(r.closed, 0);
    EXPECT_EQ(r.primary_offset, 300.0);
    EXPECT_EQ(r.secondary_blast_pad, 45.0);
    EXPECT_EQ(r.primary_overrun, 120.0);
    EXPECT_EQ(r.next->closed, 1);
    EXPECT_EQ(r.next->primary_offset, 100.0);
    EXPECT_EQ(r.next->primary_blast_pad, 30.0);
    EXPECT_EQ(r.next->secondary_overrun, 60.0);
    // The list is linked both ways, so the backward link is checked as well.
    EXPECT_EQ(r.next->prev, &r);
    // The shortest runway, 1800 m, sets the first range.
    EXPECT_NEAR(unit().map_range, 0.9 * 1800.0 / 1852.0, 1e-12);

    ASSERT_EQ(m.points, 5);
    ASSERT_EQ(length(m.taxiway_list), 5);
    const MapTaxiway* t = m.taxiway_list;
    EXPECT_STREQ(t->name, "ALPHA TWENTY CH");
    // In the file a hold code belongs to a point. The loader carries it over to the end of the
    // taxiway that uses the point, so it is read here without looking the point up.
    EXPECT_EQ(t->start_hold_short, 2);
    EXPECT_EQ(t->next->end_hold_short, 4);
    // The order of types is the order of sections in the file, which shows that the list was
    // appended to and not built in reverse.
    const int32_t types[] = {1, 2, 4, 6, 1};
    int32_t i = 0;
    for (const MapTaxiway* p = t; p; p = p->next, ++i) EXPECT_EQ(p->type, types[i]) << i;
    const MapTaxiway* last = t->next->next->next->next;
    // The index from the file is kept even though there are just five points. The position is what
    // marks the end as missing, with -200 in both coordinates, while the other end of the same
    // taxiway is still filled in.
    EXPECT_EQ(last->end_index, 9);   // no such point
    EXPECT_EQ(last->end_lat, -200.0);
    EXPECT_EQ(last->end_lon, -200.0);
    EXPECT_EQ(last->start_lat, 47.003);

    // Two aprons: three corners behind the first one's head, four behind the second's.
    ASSERT_EQ(m.aprons, 2);
    // Aprons are a list of lists: next_apron goes from head to head, next_corner runs through one
    // apron. The head is itself the first corner, so counting starts at the head.
    const MapApronPoint* a = m.apron_list;
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->next_apron, nullptr);
    EXPECT_EQ(a->next_apron->prev_apron, a);
    EXPECT_EQ(a->next_apron->next_apron, nullptr);
    int32_t corners[2] = {0, 0};
    for (int32_t k = 0; k < 2; ++k, a = a->next_apron)
        for (const MapApronPoint* c = a; c; c = c->next_corner) ++corners[k];
    EXPECT_EQ(corners[0], 3);
    EXPECT_EQ(corners[1], 4);
    // The third corner of the first apron, reached through its own chain, shows that the corners
    // keep their order too.
    EXPECT_EQ(m.apron_list->next_corner->next_corner->lon, 8.003);

    EXPECT_EQ(length(m.helipad_list), 1);
    ASSERT_EQ(length(m.parking_list), 8);
    const MapParking* p = m.parking_list;
    // Seven steps from the first lead to the eighth and last parking.
    for (int32_t k = 0; k < 7; ++k) p = p->next;
    EXPECT_STREQ(p->name, "PARKING 7");
    EXPECT_EQ(p->type, 8);
    EXPECT_STREQ(m.parking_list->next->next->name, "STAND 3");
    EXPECT_EQ(m.parking_list->next->next->type, 10);
}

TEST_F(EfbMapLoad, TheFirstRangeComesFromTheShortestRunway) {
    write_raw(root.path, "navdata/MAP/SHORT.map",
              "[Airport]\nRunways=2\n[Runway.0]\nLength=1000\nWidth=30\nHeading=0\nPosition=47,8\n"
              "[Runway.1]\nLength=2000\nWidth=30\nHeading=0\nPosition=47,8\n");
    write_raw(root.path, "navdata/MAP/LONG.map",
              "[Airport]\nRunways=1\n[Runway.0]\nLength=99000\nWidth=30\nHeading=0\nPosition=47,8\n");
    // Counts that no list may have: negative ones, one far over the limit, and three aprons that
    // pass it together although each is under it.
    write_raw(root.path, "navdata/MAP/HUGE.map",
              "[Airport]\nRunways=-5\nPoints=99999999\nHelipads=-1\nAprons=3\n"
              "[Apron.0]\nPoints=40000\n[Apron.1]\nPoints=40000\n[Apron.2]\nPoints=40000\n");
    // The start value is 4 NM, and 0.9 x 4 = 3.6. An undescribed runway gives 0.9 x -1 / 1852,
    // below zero, and is raised to 0.2. HUGE has to stay the last case, since the checks after the
    // loop read the map it leaves.
    struct Case {
        const char* ident;
        int32_t runways;
        double range;
    } cases[] = {
        {"SHORT", 2, 0.9 * 1000.0 / 1852.0},   // 0.486
        {"LONG", 1, 3.6},                      // a runway past 4 NM leaves the start value
        {"DECL3", 3, 0.2},                 // the undescribed runways' -1 m holds it to the limit
        {"NONE", 0, 3.6},                      // no file: an empty map
        {"HUGE", 0, 3.6},
    };
    for (const Case& k : cases) {
        load(k.ident);
        const AirportMap& m = unit().map_data;
        EXPECT_EQ(m.runways, k.runways) << k.ident;
        EXPECT_EQ(length(m.runway_list), k.runways) << k.ident;
        EXPECT_NEAR(unit().map_range, k.range, 1e-12) << k.ident;
        // The ident is recorded even when there is no file for it.
        EXPECT_STREQ(m.ident, k.ident);
    }
    // What the last map holds: counts held to what a list may have, negative ones to none.
    EXPECT_EQ(unit().map_data.points, 65535);
    // Walks the whole list, so the count and the nodes must have been cut to the same number.
    EXPECT_EQ(length(unit().map_data.point_list), 65535);
    EXPECT_EQ(unit().map_data.helipads, 0);
    // The aprons' corners together, as one list, the same most: the third apron is left without any.
    int32_t corners = 0, aprons = 0;
    for (const MapApronPoint* a = unit().map_data.apron_list; a; a = a->next_apron, ++aprons)
        for (const MapApronPoint* c = a; c; c = c->next_corner) ++corners;
    // The limit is shared: the first apron takes 40000, the second the remaining 65535 - 40000 =
    // 25535, and the third gets none and is not linked in.
    EXPECT_EQ(corners, 65535);
    EXPECT_EQ(aprons, 2);

    load("DECL3");
    // The third runway is counted in the file's header but has no section of its own. It still
    // gets a node, filled with the values that stand for unknown: -1 for length and heading, -200
    // for the position.
    const MapRunway* r = unit().map_data.runway_list->next->next;
    EXPECT_EQ(r->length, -1.0);
    EXPECT_EQ(r->heading, -1.0);
    EXPECT_EQ(r->lat, -200.0);
    // Loaded straight after a map with runways, so the null list shows that the old one was
    // dropped and not left behind.
    load("NONE");
    EXPECT_EQ(unit().map_data.runway_list, nullptr);
    EXPECT_EQ(unit().map_data.lat, -200.0);
}

TEST_F(EfbMapLoad, OnlyAPlainIdentNamesAFile) {
    // Puts a real map one folder up. If the ident went into the path as it is, "../FULL" would
    // find this file and load two runways.
    write_raw(root.path, "navdata/FULL.map", fixture("FULL.map"));
    for (const char* ident : {"../FULL", "FU.LL", "FULL\\", "F ULL"}) {
        // Fills the map first, so that the zero runways afterwards come from the refused ident and
        // not from an already empty map.
        load("FULL");
        load(ident);
        EXPECT_EQ(unit().map_data.runways, 0) << ident;
        EXPECT_EQ(unit().map_data.runway_list, nullptr) << ident;
    }
    load("FULL");
    // Unlike a malformed ident, which empties the map, an empty one starts no load.
    load("");   // no request at all: the map stays
    EXPECT_EQ(unit().map_data.runways, 2);
}

TEST_F(EfbMapLoad, ARequestDuringALoadIsDropped) {
    const double at[2] = {47.0, 8.0};
    // The loader can't complete while the test holds the lock, so the flag is certain to be 1 on
    // the next line and the second request is certain to arrive during the first.
    efb_start_airport_map_load(0, "FULL", "FIRST", at);
    EXPECT_EQ(unit().map_loading.load(), 1);
    efb_start_airport_map_load(0, "DECL3", "SECOND", at);
    efb_map_threads_join();
    // The second request must be dropped whole. If it changed the name alone, the page would show
    // one airport's map under another's name.
    EXPECT_STREQ(unit().map_data.ident, "FULL");
    EXPECT_STREQ(unit().map_airport_name, "FIRST");
    EXPECT_EQ(unit().map_data.runways, 2);
    // Each unit has its own map and its own loader.
    load("DECL3", 1);
    // Unit 1 has loaded its own map and unit 0 still has its two runways.
    EXPECT_EQ(unit(1).map_data.runways, 3);
    EXPECT_EQ(unit().map_data.runways, 2);
    // The next request replaces the map.
    load("DECL3");
    EXPECT_EQ(unit().map_data.runways, 3);
    // This map has no taxiways, so the null list shows that none of the earlier map's were carried
    // over.
    EXPECT_EQ(unit().map_data.taxiway_list, nullptr);
}

TEST_F(EfbMapLoad, TheMainMenusMapButtonLoadsTheRouteAirportNearerTheAircraft) {
    write_raw(root.path, "navdata/MAP/DEST.map", fixture("DECLARED3.map"));
    // The aircraft's distance to each end decides. At 48.5 it is 1.5 degrees from both, and the
    // tie goes to the destination. Without an aircraft position the origin is taken, and with one
    // end missing the other is taken however far away it is.
    struct Case {
        const char* origin;
        const char* destination;
        LatLon aircraft;
        const char* loaded;   // "" none: the search page instead
    } cases[] = {
        {"FULL", "DEST", LatLon{47.0, 8.0}, "FULL"},
        {"FULL", "DEST", LatLon{50.0, 8.0}, "DEST"},
        {"FULL", "DEST", LatLon{48.5, 8.0}, "DEST"},     // half way: the destination
        {"FULL", "DEST", kUnsetPosition, "FULL"},
        {"", "DEST", LatLon{47.0, 8.0}, "DEST"},
        {"FULL", "", LatLon{51.0, 8.0}, "FULL"},
        {"", "", LatLon{47.0, 8.0}, ""},
    };
    for (const Case& k : cases) {
        // Also clears the ident, which the last case relies on: it expects an empty one because no
        // load is started.
        airport_map_free(&unit().map_data);
        unit().page_id = kEfbPageMainMenu;
        // Leftover search text and count, so the last case can show that opening the search page
        // clears them.
        std::strcpy(unit().search_text, "KS");
        unit().search_count = 3;
        EfbAircraft& a = g_efb_aircraft;
        std::snprintf(a.origin, sizeof a.origin, "%s", k.origin);
        std::snprintf(a.destination, sizeof a.destination, "%s", k.destination);
        std::snprintf(a.origin_name, sizeof a.origin_name, "NEAR FIELD");
        std::snprintf(a.destination_name, sizeof a.destination_name, "FAR FIELD");
        // Emptied so that the name must come from this load and not from the case before.
        unit().map_airport_name[0] = '\0';
        a.origin_position = LatLon{47.0, 8.0};
        a.destination_position = LatLon{50.0, 8.0};
        a.position = k.aircraft;
        EXPECT_TRUE(efb_map_click(0, 1));
        efb_map_threads_join();
        EXPECT_STREQ(unit().map_data.ident, k.loaded) << k.origin << k.destination << k.aircraft.lat;
        if (k.loaded[0]) {
            // The click alone does not change the page when a load is started.
            EXPECT_EQ(unit().page_id, kEfbPageMainMenu);
            EXPECT_STREQ(unit().map_airport_name, k.loaded[0] == 'D' ? "FAR FIELD" : "NEAR FIELD");
        } else {
            EXPECT_EQ(unit().page_id, kEfbPageMapSearch);
            EXPECT_STREQ(unit().search_text, "");
            EXPECT_EQ(unit().search_count, 0);
        }
    }
}

TEST_F(EfbMapLoad, RouteButtonsAndResultRowsLoadTheirAirport) {
    std::snprintf(g_efb_aircraft.origin, sizeof g_efb_aircraft.origin, "FULL");
    g_efb_aircraft.origin_position = LatLon{47.0, 8.0};
    // Five bytes are the four letters and the terminating zero.
    std::memcpy(g_efb_aircraft.destination, "DECL", 5);
    write_raw(root.path, "navdata/MAP/DECL.map", fixture("DECLARED3.map"));
    g_efb_aircraft.destination_position = LatLon{47.5, 8.0};
    unit().page_id = kEfbPageMap;
    // Button 13 takes the destination and 12 the origin. The destination goes first, so each click
    // has to replace a different map.
    efb_map_click(0, 13);
    efb_map_threads_join();
    EXPECT_STREQ(unit().map_data.ident, "DECL");
    EXPECT_EQ(unit().map_data.runways, 3);
    efb_map_click(0, 12);
    efb_map_threads_join();
    EXPECT_STREQ(unit().map_data.ident, "FULL");

    unit().page_id = kEfbPageMapSearch;
    unit().search_count = 6;
    // A page has four rows, and row buttons start at 68. Result 5 is therefore page 1, row 1: 1 x
    // 4 + 1, button 69.
    unit().search_page = 1;
    EfbSearchResult& r = unit().search_results[5];
    std::snprintf(r.ident, sizeof r.ident, "DEST");
    std::snprintf(r.name, sizeof r.name, "SIXTH");
    r.lat = 46.0;
    r.lon = 7.0;
    write_raw(root.path, "navdata/MAP/DEST.map", fixture("DECLARED3.map"));
    // Row 3 of page 1 would be result 7, past the six there are, so the click is not taken.
    EXPECT_FALSE(efb_map_click(0, 71));   // row 3 of page 1: no result there
    EXPECT_TRUE(efb_map_click(0, 69));
    efb_map_threads_join();
    EXPECT_STREQ(unit().map_data.ident, "DEST");
    EXPECT_STREQ(unit().map_airport_name, "SIXTH");
    EXPECT_EQ(unit().map_airport_centre.lon, 7.0);
    // The results are still filled in, so the refusal below is due to the page alone.
    unit().page_id = kEfbPageMainMenu;
    EXPECT_FALSE(efb_map_click(0, 69));   // rows load only from the search page
}

TEST_F(EfbMapLoad, AClickOnAirportMapLoadsTheOriginThenOpensItsMap) {
    std::snprintf(g_efb_aircraft.origin, sizeof g_efb_aircraft.origin, "FULL");
    g_efb_aircraft.origin_position = LatLon{47.0, 8.0};
    g_efb_aircraft.position = kUnsetPosition;
    unit().page_id = kEfbPageMainMenu;
    // Goes through the rig's click and not straight to the map's handler, so the way from button
    // to page is covered as well.
    click(0, 1);
    // The loader is still waiting for the lock, so the load is under way and the page has not
    // moved yet.
    EXPECT_EQ(unit().map_loading.load(), 1);
    efb_map_threads_join();
    // The page changes in the frames after the load, not in the click or in the loader.
    frames(11);
    EXPECT_EQ(unit().page_id, kEfbPageMap);
    EXPECT_STREQ(unit().map_data.ident, "FULL");
    // Opening the page sets the view: north up, centred on the airport, and no closer than the 0.2
    // NM minimum.
    EXPECT_EQ(unit().map_north_up, 1);
    EXPECT_EQ(unit().map_centre.lat, 47.0);
    EXPECT_GE(unit().map_range, 0.2);
}

}  // namespace efb_map_load
