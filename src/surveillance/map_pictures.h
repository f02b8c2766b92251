// What the display sweeps hand to the terrain picture at a sweep's end.
#pragma once
#include <cstdint>

// The side's newly sampled terrain values become the displayed ones; sides above 1 are ignored.
void terrain_commit_samples(int32_t side);
// Marks the visible map cells of both sides and gives each a colour level.
void terrain_classify_cells();
// The terrain sampler's state at a sweep's end: new samples requested, or idle once the samples are taken.
void terrain_sampling_request(int32_t side);
void terrain_sampling_idle(int32_t side);
// A restarted sweep on the unit showing the side's map: new samples needed and every cell unset.
void terrain_resample_all(int32_t side);
