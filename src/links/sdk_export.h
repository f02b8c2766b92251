// The cockpit state exported to the SDK blocks every update, and from the 250 ms timer while stalled.
#pragma once
#include <cstdint>

#include "links/sdk_blocks.h"
#include "platform/win.h"

extern SdkStateBlock g_sdk_record;            // the state block as the last export filled it
extern int32_t g_sdk_panel_lighting;           // the panel lighting as last copied into the simulator-version block
extern uint8_t g_sdk_p3dv5_local[sizeof(SdkP3dv5Block)];
extern uint8_t g_sdk_qv_local[sizeof(SdkQvBlock)];
extern uint8_t g_sdk_multicrew_local[sizeof(SdkMulticrewBlock)];

void sdk_export_state();
void sdk_timer_tick(plat::Window window, uint32_t msg, uintptr_t id, uint32_t time_ms);
// Opens the SDK block and marks it attached.
void sdk_block_attach();
// Shutdown: the SDK record marked invalid and detached, every SDK block closed.
void sdk_blocks_detach();
