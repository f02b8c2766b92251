// Terrain tiles of any bytes. The input: 16 bytes of a position (two doubles), a byte (bit 0: the position is
// taken as it is, else folded into the first two rows of the tile), then the tile W180N90's first bytes (a
// file that short leaves every later sample unread). What must hold: every elevation is a number within what
// four 16-bit samples of metres can make, linear extrapolation at the tile's edges included, and the
// simulator stand-in's own reader of the same tiles reads what the module reads.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "host/terrain_tiles.h"
#include "sim/module_context.h"
#include "surveillance/surveillance.h"
#include "surveillance/terrain/dem_tiles.h"

namespace {

// Four samples of at most 32,768 m, extrapolated half a block beyond the last one.
constexpr double kMostFeet = 4.0 * 32768.0 * 3.28084;

double fold(double v, double low, double span) {
    if (!std::isfinite(v)) return low;
    return low + std::fabs(std::fmod(v, span));
}

void check_point(host::TerrainTiles& host_tiles, LatLon p) {
    for (int32_t user = 0; user < kDemUsers; ++user) {
        const double e = dem_elevation_at(user, 3, p);
        FUZZ_CHECK(std::isfinite(e));
        FUZZ_CHECK(std::fabs(e) <= kMostFeet);
    }
    const double module = dem_elevation_at(0, 0, p), host = host_tiles.elevation_ft(p.lat, p.lon);
    FUZZ_CHECK(std::isfinite(host));
    FUZZ_CHECK(std::fabs(host - module) <= 1e-6 * (1.0 + std::fabs(module)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (fuzz::save_module_state(&g_dem_handles), true);
    (void)ready;
    fuzz::restore_module_state();
    fuzz::Reader in{data, size};
    double lat = 0, lon = 0;
    if (!in.take(&lat, 8) || !in.take(&lon, 8)) return 0;
    const uint8_t flags = in.byte();
    static const std::string root = fuzz::scratch_dir() + "/JexaData";
    std::snprintf(g_navdata_root, sizeof g_navdata_root, "%s", root.c_str());
    fuzz::write_file(root + "/EGPWS/DEM/W180N90.DEM", in.p, in.left);
    dem_open_tiles();
    host::TerrainTiles host_tiles;
    host_tiles.open(root + "/EGPWS/DEM");

    const bool raw = flags & 1;
    check_point(host_tiles,
                raw ? LatLon{lat, lon} : LatLon{90.0 - fold(lat, 0.0, 2.0 / 120.0), fold(lon, -180.0, 40.0)});
    for (double la : {90.0, 89.999, 89.99, 40.0})
        for (double lo : {-180.0, -179.99, -160.0, -140.0}) check_point(host_tiles, LatLon{la, lo});
    dem_close_tiles();
    return 0;
}
