// An aircraft near the test airport of tests/fixtures/surveillance with the map file copied into a fresh data
// root, and the updates that move it.
#pragma once
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "controls/warning_panel_records.h"
#include "frame/shutdown.h"
#include "sim/magvar.h"
#include "state/option_files.h"
#include "sim/module_context.h"
#include "sim/sim_mirror.h"
#include "sim/sim_position.h"
#include "sound/sound_table.h"
#include "state/options.h"
#include "support/navdb_test_util.h"
#include "support/sound_recorder/sound_recorder.h"
#include "surveillance/airport_map.h"
#include "surveillance/nearest_airport.h"
#include "surveillance/raas.h"
#include "surveillance/surveillance.h"
#include "systems/irs_model.h"

inline std::string test_map_text() {
    std::ifstream in(source_dir() + "/tests/fixtures/surveillance/TEST.map", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// 09R/27L of the test airport runs east from its west end, 1500 m west of the centre at 47.0 N, 122.0 W.
inline LatLon west_end() {
    const LatLon centre{47.0, -122.0};
    return gc_destination(&centre, 90.0, -1500.0 / 1852.0);
}

struct RaasRig {
    TempDir root;
    RaasRig() {
        module_reset();
        set_option_defaults();
        write_raw(root.path, "navdata/MAP/TEST.map", test_map_text());
        set_navdata_root(root.path);
        std::memset(g_magvar_grid, 0, sizeof g_magvar_grid);
        g_frame_count = 20;
        g_raas_delay = -1;
        std::snprintf(g_gpws_ref_airport, sizeof g_gpws_ref_airport, "TEST");
        g_gpws_ref_position = west_end();
        g_nearest_runway_elevation = 400;
        g_tok_on_ground.value.n = 1.0;
        g_sound_requests.clear();
    }
    // On the runway's line, `metres` east of the west end, heading magnetic (no variation).
    void place(double metres, double heading, double knots) {
        LatLon w = west_end();
        g_sim_position = gc_destination(&w, 90.0, metres / 1852.0);
        g_irs_position[0] = g_sim_position;
        g_irs_heading = heading;
        g_irs_track = heading;
        g_tok_ground_speed.value.n = knots;
    }
    void update(int times = 1) {
        for (int i = 0; i < times; ++i) {
            airport_map_update();
            wait_for_load();
        }
    }
    static void wait_for_load() {
        for (int i = 0; i < 2000 && g_airport_map_loading.load(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The words spoken since the request at `from`, by their file names without the prefix.
    static std::vector<std::string> words(size_t from = 0) {
        std::vector<std::string> out;
        std::vector<std::string> all = sound_words();
        for (size_t i = from; i < all.size(); ++i)
            if (all[i].rfind("RAAS_", 0) == 0) out.push_back(all[i].substr(5));
        return out;
    }
};
