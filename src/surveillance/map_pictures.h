// What the display sweeps hand to the terrain picture at a sweep's end, and the terrain samplers behind it.
#pragma once
#include <cstdint>

#include "base/geodesy.h"
#include "surveillance/map_picture_records.h"

// The side's current terrain samples become the previous ones; sides above 1 are ignored. A look-ahead grid
// is taken only once its sampler has been seen finished by the frame step, so that what is taken does not
// depend on how far a running sampler got.
void terrain_commit_samples(int32_t side);
// Marks the visible ND cells of both sides and gives every cell its colour level.
void terrain_classify_cells();
// The terrain sampler's state at a sweep's end: new samples requested, or idle once the samples are taken.
void terrain_sampling_request(int32_t side);
void terrain_sampling_idle(int32_t side);
// A restarted sweep on the unit showing the side's map: new samples needed and every cell unset.
void terrain_resample_all(int32_t side);
// Both sides' ND grids cleared, cell by cell as a cleared cell reads.
void terrain_clear_nd_grids();

// The displays own the ND's map geometry: they say whether a point lies in the side's map area and which
// altimeter the side's ND reads. Until they do, no cell is visible and the side's own altimeter applies.
struct TerrainMapView {
    bool (*visible)(int32_t side, LatLon position);
    int32_t (*air_data_source)(int32_t side);
};
void terrain_set_map_view(TerrainMapView view);

// Starts the sampler of the request's side and kind (the global record, which the thread reads), stopping a
// running one first; a kind above 1 or a simulation rate above 1 does nothing.
void terrain_sampler_start(TerrainSampleRequest* request);
uint32_t terrain_sampler_thread(void* request);
// Stops and joins every sampler: the tile handles they read are closed after this.
void terrain_samplers_join();
