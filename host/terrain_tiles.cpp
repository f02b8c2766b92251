#include "host/terrain_tiles.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// Four bands of tiles from the north: 40 degrees wide and 6000 rows of 4800 samples, the last 60 degrees
// wide and 3600 rows of 7200. A point on a shared edge reads from the northern band and the western tile.
struct Band {
    double north, south, width;
    int first, count, columns, rows;
    const char* names[9];
};
const Band kBands[] = {
    {90, 40, 40, 0, 9, 4800, 6000,
     {"W180N90", "W140N90", "W100N90", "W060N90", "W020N90", "E020N90", "E060N90", "E100N90", "E140N90"}},
    {40, -10, 40, 9, 9, 4800, 6000,
     {"W180N40", "W140N40", "W100N40", "W060N40", "W020N40", "E020N40", "E060N40", "E100N40", "E140N40"}},
    {-10, -60, 40, 18, 9, 4800, 6000,
     {"W180S10", "W140S10", "W100S10", "W060S10", "W020S10", "E020S10", "E060S10", "E100S10", "E140S10"}},
    {-60, -90, 60, 27, 6, 7200, 3600, {"W180S60", "W120S60", "W060S60", "W000S60", "E060S60", "E120S60"}},
};
constexpr double kPerDegree = 120.0;
constexpr double kFeetPerMetre = 3.28084;

const char* tile_name(int index) {
    for (const Band& b : kBands)
        if (index >= b.first && index < b.first + b.count) return b.names[index - b.first];
    return nullptr;
}

}  // namespace

std::string terrain_tile_folder(const std::string& documents) {
    return documents + "/Prepar3D v5 Add-ons/JexaData/EGPWS/DEM";
}

void TerrainTiles::open(const std::string& folder) {
    close();
    folder_ = folder.empty() ? "." : folder;
}

void TerrainTiles::close() {
    for (int i = 0; i < kTiles; ++i) {
        if (files_[i]) std::fclose(files_[i]);
        files_[i] = nullptr;
        tried_[i] = false;
    }
    folder_.clear();
}

std::FILE* TerrainTiles::tile(int index) {
    if (!tried_[index] && is_open()) {
        tried_[index] = true;
        files_[index] = std::fopen((folder_ + "/" + tile_name(index) + ".DEM").c_str(), "rb");
    }
    return files_[index];
}

double TerrainTiles::sample_ft(int index, long long sample, bool southern) {
    std::FILE* f = tile(index);
    unsigned char b[2];
    if (!f || std::fseek(f, static_cast<long>(sample * 2), SEEK_SET) != 0 || std::fread(b, 1, 2, f) != 2) return 0.0;
    const int raw = (b[0] << 8) | b[1];
    const int metres = raw > 32764 ? raw - 65536 : raw;
    // -9999 marks the sea; in the southern band anything that deep is sea too.
    if (metres == -9999 || (southern && metres * kFeetPerMetre < -9990.0)) return 0.0;
    return metres * kFeetPerMetre;
}

double TerrainTiles::elevation_ft(double lat, double lon) {
    if (!std::isfinite(lat) || !std::isfinite(lon) || lat > 90 || lat < -90 || lon < -180 || lon > 180) return 0.0;
    for (const Band& b : kBands) {
        if (lat > b.north || lat < b.south) continue;
        const int i = std::clamp(static_cast<int>(std::ceil((lon + 180.0) / b.width)) - 1, 0, b.count - 1);
        // Samples sit at the centres of their 30-second squares; the edges extrapolate the last pair.
        const double y = (b.north - lat) * kPerDegree - 0.5, x = (lon - (-180.0 + i * b.width)) * kPerDegree - 0.5;
        const int r = std::clamp(static_cast<int>(std::floor(y)), 0, b.rows - 2);
        const int c = std::clamp(static_cast<int>(std::floor(x)), 0, b.columns - 2);
        const double fy = y - r, fx = x - c;
        const bool southern = b.rows == 3600;
        auto at = [&](int dr, int dc) {
            return sample_ft(b.first + i, static_cast<long long>(r + dr) * b.columns + c + dc, southern);
        };
        const double top = at(0, 0) + (at(0, 1) - at(0, 0)) * fx;
        const double bottom = at(1, 0) + (at(1, 1) - at(1, 0)) * fx;
        return top + (bottom - top) * fy;
    }
    return 0.0;
}

}  // namespace host
