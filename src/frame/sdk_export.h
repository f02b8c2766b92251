// The cockpit state exported to the SDK blocks every update, and from the 250 ms timer while stalled.
#pragma once
#include <cstdint>

#include "platform/win.h"

void sdk_export_state();
void sdk_timer_tick(plat::Window window, uint32_t msg, uintptr_t id, uint32_t time_ms);
