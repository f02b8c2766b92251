// The terrain and weather-radar data behind the map pictures, per side (0 captain, 1 first officer), as the
// display sweeps drive it: the terrain sampler's state words and grid.
#pragma once
#include <atomic>
#include <cstdint>

#include "base/geodesy.h"
#include "navdb/nav_tables.h"   // kObstacleCapacity
#include "platform/win.h"

// Per side: idle, sampling asked for, sampling, or samples ready (set by the sampler).
enum class TerrainState : int32_t { kIdle = 0, kRequested = 1, kSampling = 2, kSamplesReady = 3 };
extern std::atomic<TerrainState> g_terrain_sample_state[2];
extern uint8_t g_terrain_resample[2];   // new samples needed; cleared when sampling starts

constexpr int kTerrainGridSize = 50;
constexpr int kLookaheadGridSize = 33;
constexpr int kTerrainSamplerKinds = 2;   // 0 the ND grid, 1 the look-ahead grid

// One sample point. The current fields are the samplers' and the classification's; the previous copies are
// what the picture already shows, so that a sweep can reveal the new picture over the old.
struct TerrainCell {
    uint8_t sampled;
    uint8_t prev_sampled;
    LatLon position;   // -200, -200 when cleared
    LatLon prev_position;
    double elevation;   // feet
    double prev_elevation;
    int32_t stamp;   // the 1000 ms timer's tick when last classified
    int32_t prev_stamp;
    uint8_t visible;   // inside the side's ND map area (ND grid only)
    uint8_t prev_visible;
    uint8_t level;   // colour level: 0 none, 1..5 altitude bands, 6 sea, 7 peaks top, 8 caution, 9 warning
    uint8_t prev_level;
    uint8_t alert;   // look-ahead grid only: 1 caution, 2 warning, written by the look-ahead search
    uint8_t prev_alert;
};

constexpr TerrainCell kClearedTerrainCell{0, 0, kUnsetPosition, kUnsetPosition, 0.0, 0.0, 0, 0, 0, 0, 0, 0, 0, 0};

// Row 0 northernmost, column 0 westernmost, aligned with magnetic north at the grid's centre.
extern TerrainCell g_terrain_grid[2][kTerrainGridSize][kTerrainGridSize];
extern TerrainCell g_terrain_lookahead_grid[2][kLookaheadGridSize][kLookaheadGridSize];
extern LatLon g_terrain_grid_centre[2];   // where the side's ND grid was last sampled; unset without terrain
extern LatLon g_lookahead_centre[2];      // where the side's look-ahead grid was last sampled
// By side and kind: the sampler runs; the sampler is asked to stop.
extern std::atomic<uint8_t> g_terrain_sampler_running[2][kTerrainSamplerKinds];
extern std::atomic<uint8_t> g_terrain_sampler_stop[2][kTerrainSamplerKinds];
// Feet: the highest and lowest visible terrain of the side's last classification that saw any.
extern double g_terrain_highest[2], g_terrain_lowest[2];

// Colour level of each EGPWS obstacle (8 caution, 9 warning, else 0), by g_obstacles' index, and the copy the
// picture already shows.
extern uint8_t g_obstacle_level[kObstacleCapacity];
extern uint8_t g_obstacle_prev_level[kObstacleCapacity];

// What a sampler thread samples; the thread reads the global record of its side and kind.
struct TerrainSampleRequest {
    uint8_t display_unit;    // 0 or 1 the captain's inboard or outboard unit, 2 or 3 the first officer's
    uint8_t control_panel;   // the EFIS control panel whose range applies
    uint8_t kind;            // 0 ND grid, 1 look-ahead, 2 vertical profile (own sampler)
    double span_nm;          // the ND grid's width, taken from the range selector when the sampler starts
    plat::Thread thread;     // the sampler last started with it, until it is found finished
};
extern TerrainSampleRequest g_terrain_grid_requests[2];
extern TerrainSampleRequest g_lookahead_requests[2];
