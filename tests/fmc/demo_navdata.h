// The demo region's navigation data (airports, runways, navaids, fixes, airways V23, V4 and J589) loaded as
// the start-up loads it.
#pragma once
#include <gtest/gtest.h>

#include "navdb/loaders.h"
#include "support/navdb_test_util.h"

inline void load_demo_navdata() {
    set_navdata_root(source_dir() + "/data/Documents/Prepar3D v5 Add-ons/JexaData");
    ASSERT_TRUE(load_wpnav_fixes(1));
    clear_runway_table();
    ASSERT_TRUE(load_wpnav_runways(1));
    ASSERT_TRUE(load_airports_list(1));
    ASSERT_TRUE(load_wpnav_navaids(1));
    ASSERT_TRUE(load_wpnav_airways(1));
}
