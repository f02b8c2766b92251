// Terrain tiles for tests: true-size sparse tile files (only the blocks written take disk) under a temporary
// navigation-data root, and the tile handles opened on it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "support/navdb_test_util.h"

namespace dem_test {

// Raw samples as the file holds them after the byte swap: metres, 32,765 and above negative.
struct Block {
    int32_t row, column;
    uint16_t top_left, top_right, bottom_left, bottom_right;
};

constexpr long long kNorthernTileBytes = 4800LL * 6000 * 2;
constexpr long long kSouthernTileBytes = 7200LL * 3600 * 2;

// A root whose EGPWS\DEM folder holds the tiles written; the module's root points at it while it lives, and
// its tiles are open once `open` ran, closed again at destruction.
class DemRoot {
public:
    DemRoot();
    ~DemRoot();
    // The tile `name` ("W180N90") of `bytes` (its true size unless told) with each block's four samples.
    void write_tile(const char* name, const std::vector<Block>& blocks, long long bytes = -1);
    void open();
    const std::string& path() const { return dir_.path; }

private:
    TempDir dir_;
};

// The blocks of rows [row0, row1) and columns [column0, column1), each 2 x 2 block one raw height given by
// `height(row, column)` at its top-left sample.
template <typename Height>
std::vector<Block> uniform_blocks(int32_t row0, int32_t row1, int32_t column0, int32_t column1, Height height) {
    std::vector<Block> blocks;
    for (int32_t r = row0; r < row1; r += 2)
        for (int32_t c = column0; c < column1; c += 2) {
            const auto v = static_cast<uint16_t>(height(r, c));
            blocks.push_back({r, c, v, v, v, v});
        }
    return blocks;
}

// The raw sample for metres (negative heights as the raster stores them).
constexpr uint16_t raw(int32_t metres) { return static_cast<uint16_t>(metres & 0xFFFF); }

}  // namespace dem_test
