#include "surveillance/terrain/dem_tiles.h"
#include "base/load_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/paths.h"
#include "sim/module_context.h"

namespace {

constexpr std::array<std::array<int32_t, kDemHandleCount>, kDemTileCount> all_invalid() {
    std::array<std::array<int32_t, kDemHandleCount>, kDemTileCount> a{};
    for (auto& tile : a)
        for (int32_t& h : tile) h = kDemNoHandle;
    return a;
}

struct DemBand {
    double north, south;
    double west, width;   // west edge of the band's first tile, degrees per tile
    int first_tile, tiles;
    int columns, rows;
};

// Bands in lookup order: a point on a shared edge belongs to the northern band and the western tile.
constexpr DemBand kBands[] = {
    {90.0, 40.0, -180.0, 40.0, 0, 9, 4800, 6000},
    {40.0, -10.0, -180.0, 40.0, 9, 9, 4800, 6000},
    {-10.0, -60.0, -180.0, 40.0, 18, 9, 4800, 6000},
    {-60.0, -90.0, -180.0, 60.0, 27, 6, 7200, 3600},
};

constexpr const char* kTileNames[kDemTileCount] = {
    "W180N90", "W140N90", "W100N90", "W060N90", "W020N90", "E020N90", "E060N90", "E100N90", "E140N90",
    "W180N40", "W140N40", "W100N40", "W060N40", "W020N40", "E020N40", "E060N40", "E100N40", "E140N40",
    "W180S10", "W140S10", "W100S10", "W060S10", "W020S10", "E020S10", "E060S10", "E100S10", "E140S10",
    "W180S60", "W120S60", "W060S60", "W000S60", "E060S60", "E120S60",
};

constexpr double kFeetPerMetre = 3.28084;
constexpr double kSamplesPerDegree = 120.0;
constexpr double kHalfSample = 0.5 / kSamplesPerDegree;
// The raster marks sea as -9999 m. Read as a height it would drag every block it touches some 30,000 ft
// down, hiding coastal terrain from the look-ahead, so sea reads as sea level in every band.
constexpr int32_t kSeaMetres = -9999;
// The southern band holds no terrain that deep: anything below it there is sea too.
constexpr double kSouthernSeaBelowFeet = -9990.0;

double sample_feet(const uint8_t* b, bool southern) {
    const int32_t v = (b[0] << 8) | b[1];
    // The raster's signed range ends at 32,764: anything above it is a negative height.
    const int32_t metres = v > 32764 ? v - 65536 : v;
    if (metres == kSeaMetres) return 0.0;
    const double feet = metres * kFeetPerMetre;
    return southern && feet < kSouthernSeaBelowFeet ? 0.0 : feet;
}

// Two neighbouring samples of one row; those a short read did not reach stay 0 m.
void read_pair(int handle, long long offset, bool southern, double* out) {
    uint8_t bytes[4] = {};
    long got = plat::read_at(handle, bytes, sizeof bytes, offset);
    out[0] = got >= 2 ? sample_feet(bytes, southern) : 0.0;
    out[1] = got >= 4 ? sample_feet(bytes + 2, southern) : 0.0;
}

}  // namespace

std::array<std::array<int32_t, kDemHandleCount>, kDemTileCount> g_dem_handles = all_invalid();

const char* dem_tile_name(int tile) { return tile >= 0 && tile < kDemTileCount ? kTileNames[tile] : nullptr; }

void dem_open_handles() {
    char path[kPathSize + 32];
    for (int h = 0; h < kDemHandleCount; ++h)
        for (int t = 0; t < kDemTileCount; ++t) {
            if (g_dem_handles[t][h] != kDemNoHandle) continue;
            std::snprintf(path, sizeof path, "%s\\EGPWS\\DEM\\%s.DEM", navdata_root(), kTileNames[t]);
            g_dem_handles[t][h] = plat::open_read_handle(path);
        }
}

void dem_close_handles() {
    for (auto& tile : g_dem_handles)
        for (int32_t& h : tile) {
            if (h != kDemNoHandle) plat::close_read_handle(h);
            h = kDemNoHandle;
        }
}

double dem_elevation_at(int32_t user, int32_t purpose, LatLon p) {
    if (user < 0 || user >= kDemUsers || purpose < 0 || purpose >= kDemPurposes) return 0.0;
    if (!std::isfinite(p.lat) || !std::isfinite(p.lon)) return 0.0;
    for (const DemBand& band : kBands) {
        if (p.lat > band.north || p.lat < band.south) continue;
        for (int i = 0; i < band.tiles; ++i) {
            const double west = band.west + i * band.width;
            if (p.lon < west || p.lon > west + band.width) continue;
            const double first_lat = band.north - kHalfSample, first_lon = west + kHalfSample;
            const int r = std::clamp(static_cast<int>((first_lat - p.lat) * kSamplesPerDegree), 0, band.rows - 2);
            const int c = std::clamp(static_cast<int>((p.lon - first_lon) * kSamplesPerDegree), 0, band.columns - 2);
            double top[2] = {}, bottom[2] = {};
            const int handle = g_dem_handles[band.first_tile + i][user * kDemPurposes + purpose];
            if (handle != kDemNoHandle) {
                const bool southern = band.rows == 3600;
                read_pair(handle, (static_cast<long long>(r) * band.columns + c) * 2, southern, top);
                read_pair(handle, (static_cast<long long>(r + 1) * band.columns + c) * 2, southern, bottom);
            }
            const double lat_r = first_lat - r / kSamplesPerDegree, lat_r1 = lat_r - 1.0 / kSamplesPerDegree;
            const double lon_c = first_lon + c / kSamplesPerDegree, lon_c1 = lon_c + 1.0 / kSamplesPerDegree;
            const double t = (p.lon - lon_c1) / (lon_c - lon_c1);
            const double upper = (top[0] - top[1]) * t + top[1];
            const double lower = (bottom[0] - bottom[1]) * t + bottom[1];
            const double u = (p.lat - lat_r1) / (lat_r - lat_r1);
            return u * (upper - lower) + lower;
        }
        return 0.0;
    }
    return 0.0;
}

LOAD_VALUES(g_dem_handles)
