// The airport map file read into its record, and the loader's hand-over.
#include <gtest/gtest.h>

#include "raas_fixture.h"

namespace {

// Reads one map that mixes complete sections with faulty ones. The counts are checked before the
// lists are followed, since a null pointer further on would end the whole test program.
TEST(AirportMapFile, TheTestAirportsSections) {
    RaasRig rig;
    AirportMap m;
    ASSERT_TRUE(airport_map_read("TEST", &m));
    EXPECT_STREQ(m.ident, "TEST");
    EXPECT_DOUBLE_EQ(m.lat, 47.0);
    EXPECT_DOUBLE_EQ(m.lon, -122.0);
    // Runway.1 has no width: it is left out, and the count says what the list holds.
    ASSERT_EQ(m.runways, 2);
    const MapRunway* r = m.runway_list;
    EXPECT_STREQ(r->primary_id, "09R");
    EXPECT_STREQ(r->secondary_id, "27L");
    EXPECT_DOUBLE_EQ(r->primary_offset, 150.0);
    EXPECT_DOUBLE_EQ(r->secondary_overrun, 0.0);
    ASSERT_NE(r->next, nullptr);
    // The list is linked both ways, so leaving out a runway must join its neighbours in both
    // directions.
    EXPECT_EQ(r->next->prev, r);
    EXPECT_STREQ(r->next->primary_id, "1234");   // five characters keep four
    EXPECT_EQ(r->next->next, nullptr);

    ASSERT_EQ(m.points, 2);
    ASSERT_EQ(m.taxiways, 1);
    const MapTaxiway* t = m.taxiway_list;
    EXPECT_STREQ(t->name, "ALPHA TAXIWAY I");
    EXPECT_EQ(t->type, 2);
    EXPECT_DOUBLE_EQ(t->width, 23.0);
    EXPECT_DOUBLE_EQ(t->start_lat, 47.001);
    EXPECT_EQ(t->start_hold_short, 1);
    // The index is kept as the file gives it, but the coordinates become -200, which no real
    // latitude or longitude can be. Code using a taxiway end has to test for that value, not for
    // the index.
    EXPECT_EQ(t->end_index, 5);                  // no such point
    EXPECT_DOUBLE_EQ(t->end_lat, -200.0);
    EXPECT_DOUBLE_EQ(t->end_lon, -200.0);
    EXPECT_EQ(t->end_hold_short, 0);

    // Unlike the runway count, this one includes the apron that was left out, so the chain must be
    // followed to its null end and not by the count.
    EXPECT_EQ(m.aprons, 2);
    ASSERT_NE(m.apron_list, nullptr);           // the apron without corners is not in the chain
    EXPECT_EQ(m.apron_list->next_apron, nullptr);
    ASSERT_NE(m.apron_list->next_corner, nullptr);
    EXPECT_DOUBLE_EQ(m.apron_list->next_corner->lat, 47.004);

    EXPECT_EQ(m.helipads, 1);
    ASSERT_EQ(m.parkings, 4);
    const char* names[] = {"GATE 1", "PARKING 1", "PARKING 2", "PARKING 3"};
    int i = 0;
    for (const MapParking* p = m.parking_list; p; p = p->next, ++i) EXPECT_STREQ(p->name, names[i]) << i;
    EXPECT_EQ(i, 4);
    // Freeing also resets counts and position, which leaves the record ready for another read.
    airport_map_free(&m);
    EXPECT_EQ(m.runway_list, nullptr);
    EXPECT_EQ(m.runways, 0);
    EXPECT_DOUBLE_EQ(m.lat, -200.0);
}

TEST(AirportMapFile, BadValuesAndIdents) {
    RaasRig rig;
    // The counts rule over the sections: Runways=0 leaves a complete Runway.0 unread. A negative
    // count becomes 0 and a huge one stops at 65535. A position that is no number reads as 0, 0
    // and not as the unset -200.
    write_raw(rig.root.path, "navdata/MAP/ZERO.map",
              "[Airport]\nRunways=0\nPoints=-4\nParkings=99999999\nPosition=abc\n"
              "[Runway.0]\nLength=3000\nWidth=45\nPosition=47,-122\n");
    AirportMap m;
    ASSERT_TRUE(airport_map_read("ZERO", &m));
    EXPECT_EQ(m.runways, 0);
    EXPECT_EQ(m.runway_list, nullptr);
    EXPECT_EQ(m.points, 0);
    EXPECT_EQ(m.parkings, 65535);
    EXPECT_DOUBLE_EQ(m.lat, 0.0);
    EXPECT_DOUBLE_EQ(m.lon, 0.0);
    write_raw(rig.root.path, "navdata/MAP/EMPTY.map", "");
    // Read into the record that still holds ZERO's values, so the zero sum below shows that a read
    // replaces the old counts, the 65535 included.
    ASSERT_TRUE(airport_map_read("EMPTY", &m));   // there, with nothing in it
    EXPECT_STREQ(m.ident, "EMPTY");
    EXPECT_EQ(m.runways + m.points + m.parkings, 0);
    airport_map_free(&m);
    airport_map_free(nullptr);
    // Only letters and digits make a path.
    for (const char* ident : {"", "../TEST", "TE.ST", "TEST\\", "NONE"}) EXPECT_FALSE(airport_map_read(ident, &m)) << ident;
}

// Goes through the loader's globals instead of calling the reader. State 1 stands for a map that
// was loaded and 2 for a request whose file was not found.
TEST(AirportMapFile, AMissingFileEmptiesTheMap) {
    RaasRig rig;
    rig.place(1500.0, 270.0, 0.0);
    rig.update(2);
    ASSERT_STREQ(g_airport_map.ident, "TEST");
    EXPECT_EQ(g_airport_map_state, 1);
    EXPECT_EQ(g_airport_map.runways, 2);
    // A changed reference airport is what makes the loader ask again. NONE is a well-formed ident
    // without a file, so this is the missing-file path and not the rejected-ident one.
    std::snprintf(g_gpws_ref_airport, sizeof g_gpws_ref_airport, "NONE");
    rig.update(2);
    // The old airport's map must go, or its runways would be used at the wrong airport. The
    // request keeps the name that failed.
    EXPECT_STREQ(g_airport_map.ident, "");
    EXPECT_EQ(g_airport_map.runway_list, nullptr);
    EXPECT_EQ(g_airport_map_state, 2);
    EXPECT_STREQ(g_airport_map_request, "NONE");
}

}  // namespace
