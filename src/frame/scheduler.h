// The per-frame scheduler: the gate, the frame staging and the chain of every subsystem's step.
#pragma once
#include <cstdint>

extern int32_t g_frame_count;      // counted frames; advances only on a new tick, not paused, stalled or slewing
extern int32_t g_update_count;     // active updates, counted up to 100
extern int32_t g_vc_refresh_countdown;
extern uint8_t g_vc_refresh_armed;
extern uint8_t g_on_ground_prev[2];
extern int32_t g_ground_frames[2];
extern int32_t g_air_frames[2];
extern uint8_t g_touchdown_latch;
extern uint8_t g_engine_start_seeded[2];
extern uint32_t g_frame_tick_ms;
extern int64_t g_active_updates;   // every active update, for the host's summary

// Called with each chain step's text before the step runs, when set (tests).
extern void (*g_chain_observer)(const char* step);

void module_frame_update();
