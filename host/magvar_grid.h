// The simulator's magnetic variation grid (magdec.bgl): a header, then 360 columns of 181 signed 16-bit
// values, column j longitude j degrees east, row i latitude i - 90, each value x 360/65536 degrees, east positive.
#pragma once
#include <cstdint>
#include <vector>

namespace fm {

class MagvarGrid {
public:
    // false, and no grid, when the file is missing or shorter than the whole grid.
    bool load(const char* path);
    bool loaded() const { return !values_.empty(); }
    // Degrees east, interpolated between the four grid points around the position; 0 without a grid.
    double at(double lat_deg, double lon_deg) const;

private:
    std::vector<int16_t> values_;
};

}  // namespace fm
