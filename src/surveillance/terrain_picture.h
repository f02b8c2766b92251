// The terrain picture's shapes: which rectangles of which colour level a side's sampled grids, obstacles and
// the self-test's pattern give on the map, in the map's own frame about the aircraft symbol (x right, y down,
// NM scaled to frame units). The displays own the map's geometry and the painting; this unit owns what the
// samples say. Also the terrain display thread's request step, which starts the side's ND grid sampler.
#pragma once
#include <cstdint>
#include <vector>

#include "base/geodesy.h"

constexpr int kTerrainLevels = 10;   // 0 none .. 9 warning

struct TerrainRect {
    float x, y, w, h;
};

// What the displays say of the map the picture lies on.
struct TerrainPictureFrame {
    LatLon own;            // the aircraft, the frame's origin
    double px_per_nm;      // map radius over its range
    double cell_px;        // one ND grid cell
    double lookahead_px;   // one look-ahead cell (0.5 NM)
    double test_width;     // the self-test pattern's width and height
    double test_height;
};

struct TerrainShapes {
    std::vector<TerrainRect> level[kTerrainLevels];
    int32_t stamp;   // the first ND cell's stamp of the samples drawn
    void clear();
};

// The normal picture of buffer b (0 the current samples, 1 the previous copies) of the side, north up about
// the aircraft by the magnetic bearing at the aircraft: runs of equal level along each row end at the left
// edge of the cell that ends them, so the last column is never drawn; obstacles of level 8 or 9 as squares
// sized by their height (at least 1,000 ft, at least 10 units half-size); the look-ahead grid's caution and
// warning runs.
void terrain_picture_shapes(int32_t side, int32_t buffer, const TerrainPictureFrame& frame, TerrainShapes* out);
// The self-test's three by three squares: 6, 5, none; 9, 4, 8; 1, 3, 2 from the top, above the aircraft.
void terrain_test_pattern_shapes(const TerrainPictureFrame& frame, TerrainShapes* out);
// The GPWS self-test timer's share: the pattern shows from 1 to 684, and from 1 to 683 whatever the
// selections; below 1 the normal picture.
bool terrain_test_timer_forces(int32_t timer);
bool terrain_test_timer_pattern(int32_t timer);

// The terrain display thread's ND grid request for the side, under the state lock: with terrain shown, not
// inhibited and the simulation at most at normal rate, a requested grid starts sampling about the aircraft;
// otherwise the side is marked for resampling and its grid cleared (while its sampler is idle).
void terrain_nd_request_step(int32_t side);
