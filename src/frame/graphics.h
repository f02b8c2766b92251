// Graphics lifecycle: started at pre-initialise, stopped at disconnect.
#pragma once
#include <cstdint>

#include "frame/graphics_state.h"

int32_t start_graphics();
void stop_graphics();
// The System gauge's disconnect service: drawing threads stopped, surfaces handed back, graphics stopped.
void graphics_disconnect();
// Stops and joins every drawing thread (module shutdown, which may come without a disconnect).
void graphics_join_threads();
