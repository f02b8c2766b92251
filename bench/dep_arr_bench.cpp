// The landing runway's map file read in the frame the runway changes: 32 sections of five keys through the
// profile functions (target 1 ms); and one DEP/ARR choice with its recount on the demo procedures (a SID into
// a route, target 50 us).
#include <benchmark/benchmark.h>

#include <sys/time.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "cdu/keys/cdu_selections.h"
#include "cdu/screen/cdu_screen.h"
#include "fmc/core/runway_data.h"
#include "fmc/route/dep_arr.h"
#include "fmc/route/departures.h"
#include "fmc/route/route_legs.h"
#include "fmc/route/route_mod.h"
#include "navdb/loaders.h"
#include "navdb/procedure_reader.h"
#include "support/navdb_test_util.h"

namespace {

void BM_LandingMapRead(benchmark::State& state) {
    TempDir dir;
    std::string text;
    for (int k = 0; k < 32; ++k) {
        char s[256];
        std::snprintf(s, sizeof s,
                      "[Runway.%d]\nPrimaryID=%02d\nSecondaryID=X%02d\nPosition=47.%03d,-122.3\nHeading=%d\nLength=3000\n"
                      "PrimaryOffset=100\nSecondaryOffset=0\n",
                      k, k + 1, k, k, k * 10);
        text += s;
    }
    write_crlf(dir.path, "navdata/MAP/KBEN.map", text);
    // Installed with the navigation data long before the flight, not written a moment ago.
    const std::string file = dir.path + "/navdata/MAP/KBEN.map";
    const struct timeval hour_ago[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
    utimes(file.c_str(), hour_ago);
    set_navdata_root(dir.path);
    for (auto _ : state) {
        LatLon t = kUnsetPosition;
        double course = 0.0;
        benchmark::DoNotOptimize(landing_map_refine("KBEN", "32", &t, &course));
    }
}
BENCHMARK(BM_LandingMapRead)->Unit(benchmark::kMicrosecond);

void BM_SidChoiceWithRecount(benchmark::State& state) {
    set_navdata_root(source_dir() + "/data/Documents/Prepar3D v5 Add-ons/JexaData");
    load_wpnav_fixes(1);
    clear_runway_table();
    load_wpnav_runways(1);
    load_airports_list(1);
    std::snprintf(g_origin_idents[0], 5, "KSEA");
    std::snprintf(g_dest_idents[0], 5, "KPDX");
    int32_t n = 0;
    for (int32_t i = 0; i < g_runway_count && n < kRouteRunwayListSize; ++i)
        if (!std::strcmp(g_runways[i].airport_ident, "KSEA")) g_origin_runways[0][n++] = g_runways[i];
    procedure_load_request(kRequestRoute1);
    g_dep_arr_mode[0] = kDepRte1;
    std::snprintf(g_cdu_lsk_text[0][0], sizeof g_cdu_lsk_text[0][0], "CEDAR1");
    for (auto _ : state) {
        g_dep_arr_flags[0][0] = 0;
        departures_lsk_left(0, 0);
    }
    route_clear(1);
}
BENCHMARK(BM_SidChoiceWithRecount)->Unit(benchmark::kMicrosecond);

}  // namespace
