/*
 * Reads a column-by-column grid of 16-bit angles into memory and interpolates between its points;
 * until load has succeeded, at answers 0.
 */
#include "host/magvar_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace fm {

namespace {
constexpr long kHeader = 136;
constexpr int kColumns = 360, kRows = 181;
}  // namespace

bool MagvarGrid::load(const char* path) {
    // Dropped first, so a failed reload leaves no old grid behind.
    values_.clear();
    FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    std::vector<uint8_t> bytes(static_cast<size_t>(kColumns) * kRows * 2);
    bool ok = std::fseek(f, kHeader, SEEK_SET) == 0 && std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
    std::fclose(f);
    if (!ok) return false;
    values_.resize(static_cast<size_t>(kColumns) * kRows);
    // The low byte comes first. Joining the bytes by hand gives the same values on any host, and
    // the last cast restores the sign: FF FF becomes -1.
    for (size_t i = 0; i < values_.size(); ++i)
        values_[i] = static_cast<int16_t>(static_cast<uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)));
    return true;
}

double MagvarGrid::at(double lat_deg, double lon_deg) const {
    if (values_.empty() || !std::isfinite(lat_deg) || !std::isfinite(lon_deg)) return 0.0;
    double y = std::clamp(lat_deg, -90.0, 90.0) + 90.0;
    // Longitude wraps into 0 to 360: -0.5 becomes 359.5, halfway between columns 359 and 0.
    double x = std::fmod(std::fmod(lon_deg, 360.0) + 360.0, 360.0);
    // The cap keeps row i0 + 1 in the grid: at the north pole y is 180, i0 is 179 and fy is 1, so
    // row 180 counts fully.
    int i0 = std::min(kRows - 2, static_cast<int>(y)), j0 = static_cast<int>(x) % kColumns;
    int j1 = (j0 + 1) % kColumns;
    double fy = y - i0, fx = x - std::floor(x);
    auto v = [&](int j, int i) { return values_[static_cast<size_t>(j) * kRows + i] * 360.0 / 65536.0; };
    double a = v(j0, i0) + (v(j1, i0) - v(j0, i0)) * fx;
    double b = v(j0, i0 + 1) + (v(j1, i0 + 1) - v(j0, i0 + 1)) * fx;
    return a + (b - a) * fy;
}

}  // namespace fm
