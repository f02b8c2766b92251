// The shared world navigation database for the benchmarks: linked under a temporary root and loaded once
// (fixes, runways, airports, navaids); false when it is not on this machine.
#pragma once
#include <cstdio>
#include <filesystem>
#include <string>

#include "navdb/loaders.h"
#include "sim/module_context.h"

inline bool load_world_navdata(const char* root_name) {
    namespace fs = std::filesystem;
    static int loaded = -1;
    if (loaded >= 0) return loaded == 1;
    loaded = 0;
    for (const char* up : {"/..", "/../.."}) {
        const std::string d = std::string(JEXA_SOURCE_DIR) + up + "/shared/data/world-navdata/Permanent";
        if (!fs::exists(d + "/wpNavFIX.txt")) continue;
        const std::string r = (fs::temp_directory_path() / root_name).string();
        fs::create_directories(r + "/navdata");
        std::error_code ec;
        fs::remove(r + "/navdata/Permanent", ec);
        fs::create_directory_symlink(d, r + "/navdata/Permanent");
        std::snprintf(g_navdata_root, sizeof g_navdata_root, "%s", r.c_str());
        clear_runway_table();
        loaded = load_wpnav_fixes(1) && load_wpnav_runways(1) && load_airports_list(1) && load_wpnav_navaids(1);
        break;
    }
    return loaded == 1;
}
