// The terrain elevation tiles: 33 headerless rasters of big-endian 16-bit metres at 30 arc seconds, read
// straight from disk with no cache. Every consumer reads through handles of its own (user = side, purpose =
// what it samples), so concurrent lookups never share a file position and take no lock.
#pragma once
#include <array>
#include <cstdint>

#include "base/geodesy.h"

constexpr int kDemTileCount = 33;
constexpr int kDemUsers = 2;
constexpr int kDemPurposes = 4;   // 0 ND grid, 1 look-ahead grid, 2 vertical profile, 3 obstacle ground
constexpr int kDemHandleCount = kDemUsers * kDemPurposes;
constexpr int32_t kDemNoHandle = -1;

// Handle number user x 4 + purpose of each tile; kDemNoHandle for a tile that did not open.
extern std::array<std::array<int32_t, kDemHandleCount>, kDemTileCount> g_dem_handles;

// The tile's file name without folder or extension ("W180N90"), tiles in lookup order; null past the last.
const char* dem_tile_name(int tile);
// Opens every handle still invalid under "<g_navdata_root>\EGPWS\DEM"; missing tiles stay invalid, silently.
void dem_open_handles();
void dem_close_handles();
// Feet, bilinear between the four samples around the point; 0.0 for a user or purpose out of range, a point
// off the globe or not finite, or a tile that did not open. Samples a short read missed count as 0 m.
double dem_elevation_at(int32_t user, int32_t purpose, LatLon p);
