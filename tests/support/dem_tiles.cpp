/*
 * Builds big-endian height files at full tile size with samples only where the blocks put them.
 * The constructor makes the folder and points the module's root at it, `write_tile` fills it, and
 * `open` then opens the tiles. The destructor body closes them before the member `dir_` is
 * destroyed.
 */
#include "support/dem_tiles.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "surveillance/surveillance.h"
#include "surveillance/terrain/dem_tiles.h"

namespace dem_test {

namespace {

// Writes two neighbouring samples high byte first, so 0x0102 is stored as 01 02 on any host.
void put(std::fstream& f, long long offset, uint16_t a, uint16_t b) {
    const char bytes[4] = {static_cast<char>(a >> 8), static_cast<char>(a & 0xFF), static_cast<char>(b >> 8),
                           static_cast<char>(b & 0xFF)};
    f.seekp(offset);
    f.write(bytes, 4);
}

}  // namespace

DemRoot::DemRoot() {
    std::filesystem::create_directories(dir_.path + "/EGPWS/DEM");
    set_navdata_root(dir_.path);
}

DemRoot::~DemRoot() { dem_close_tiles(); }

void DemRoot::write_tile(const char* name, const std::vector<Block>& blocks, long long bytes) {
    const bool southern = std::strstr(name, "S60") != nullptr;
    const long long columns = southern ? 7200 : 4800;
    if (bytes < 0) bytes = southern ? kSouthernTileBytes : kNorthernTileBytes;
    const std::string file = dir_.path + "/EGPWS/DEM/" + name + ".DEM";
    { std::ofstream create(file, std::ios::binary); }
    std::filesystem::resize_file(file, static_cast<uintmax_t>(bytes));
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    for (const Block& b : blocks) {
        // Samples take two bytes and run row by row: with 4800 columns, row 1, column 2 starts at
        // (4800 + 2) * 2 = 9604, and its lower pair at 19204.
        put(f, (b.row * columns + b.column) * 2, b.top_left, b.top_right);
        put(f, ((b.row + 1) * columns + b.column) * 2, b.bottom_left, b.bottom_right);
    }
    f.close();
    // A block written past the size asked for made the file longer: cut it back.
    std::filesystem::resize_file(file, static_cast<uintmax_t>(bytes));
}

void DemRoot::open() { dem_open_tiles(); }

}  // namespace dem_test
