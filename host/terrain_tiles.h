// The simulator's own ground: elevations from the terrain tiles the module also reads (33 headerless rasters of
// big-endian 16-bit metres at 30 arc seconds). The stand-in reads them with a reader of its own rather than
// the module's, so that a fault in either shows as a disagreement instead of passing in both.
#pragma once
#include <cstdio>
#include <string>

namespace host {

class TerrainTiles {
public:
    TerrainTiles() = default;
    ~TerrainTiles() { close(); }
    TerrainTiles(const TerrainTiles&) = delete;
    TerrainTiles& operator=(const TerrainTiles&) = delete;

    // The folder holding W180N90.DEM and its siblings; every tile opens on first use.
    void open(const std::string& folder);
    void close();
    bool is_open() const { return !folder_.empty(); }
    // Feet, bilinear between the four samples around the point; sea and a missing tile or sample read 0;
    // a point off the globe or not finite reads 0.
    double elevation_ft(double lat, double lon);

private:
    static constexpr int kTiles = 33;
    std::FILE* tile(int index);
    double sample_ft(int index, long long sample, bool southern);

    std::string folder_;
    std::FILE* files_[kTiles] = {};
    bool tried_[kTiles] = {};
};

// The folder of the tiles under a Documents folder.
std::string terrain_tile_folder(const std::string& documents);

}  // namespace host
