// The PFD's display-data step: once per frame, the heading scale's heading per side, the track and the TRU
// box, the VNAV path alert timer, and the latched mode annunciations.
#pragma once
#include <cstdint>

#include "displays/pfd/pfd_records.h"

void update_pfd_display_data();
// One frame of the annunciation latch from the autoflight's codes.
void pfd_fma_latch(const int32_t (&source)[kFmaColumns]);
