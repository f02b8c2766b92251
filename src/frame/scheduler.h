// The per-frame scheduler: the gate, the frame staging and the chain of every subsystem's step.
#pragma once
#include <cstdint>

#include "sim/module_context.h"

extern int32_t g_vc_refresh_countdown;
extern uint8_t g_vc_refresh_armed;
extern uint32_t g_frame_tick_ms;
extern int64_t g_active_updates;   // every active update, for the host's summary

// Called with each chain step's text before the step runs, when set (tests).
extern void (*g_chain_observer)(const char* step);

void module_frame_update();
