// Loads of the map on the loader thread while the runway scan reads it every update: the
// module's own loader thread runs beside the test's updates.
#include <gtest/gtest.h>

#include "raas_fixture.h"

namespace {

TEST(RaasLoaderThread, LoadsDuringScans) {
    RaasRig rig;
    write_raw(rig.root.path, "navdata/MAP/TST2.map", test_map_text());
    rig.place(2000.0, 270.0, 0.0);
    const char* idents[] = {"TEST", "TST2", "NONE"};
    for (int i = 0; i < 300; ++i) {
        if (i % 7 == 0) std::snprintf(g_gpws_ref_airport, sizeof g_gpws_ref_airport, "%s", idents[(i / 7) % 3]);
        airport_map_update();   // never waits for the load it started
    }
    std::snprintf(g_gpws_ref_airport, sizeof g_gpws_ref_airport, "TST2");
    for (int i = 0; i < 50; ++i) {
        RaasRig::wait_for_load();
        airport_map_update();
    }
    RaasRig::wait_for_load();
    EXPECT_STREQ(g_airport_map_request, "TST2");
    EXPECT_STREQ(g_airport_map.ident, "TST2");
    EXPECT_EQ(g_airport_map.runways, 2);
    EXPECT_EQ(g_airport_map_state, 1);
    EXPECT_EQ(g_raas_on_runway, 1);
}

}  // namespace
