// The CDU keys on the command bus: key queue, deferred EXEC and display brightness per CDU (0 CDU 1, 1 CDU 2),
// written by the dispatcher and drained by the FMC step (g_cdu_exec_pending is the deferred EXEC).
#pragma once
#include <cstdint>

constexpr int32_t kCduKeyQueueSize = 10;
constexpr int32_t kCduKeyIdFirst = 1149;   // CDU 1; CDU 2's ids are CDU 1's plus kCduKeyIdStride
constexpr int32_t kCduKeyIdStride = 72;
constexpr int32_t kCduKeySlots = 72;

extern int32_t g_cdu_key_queue[2][kCduKeyQueueSize];
extern int32_t g_cdu_key_count[2];
extern int32_t g_cdu_key_delay[2];          // -1 idle
extern uint8_t g_cdu_key_play[2][kCduKeySlots];   // line-select keys in slots 0..11 (1L..6L, 1R..6R)
extern uint8_t g_cdu_exec_pending[2];
extern uint8_t g_cdu_exec_play[2];
extern uint8_t g_cdu_brightness[2];         // detent 0..20

// One CDU key command; key is the id's offset from the CDU's first id (0..71).
void cdu_key_command(int32_t cdu, int32_t key, uint8_t play, double value);
// The slot of g_cdu_key_play that records a key's play flag: 0..11 for the line-select keys, the key's
// offset for the others.
int32_t cdu_key_play_slot(int32_t key);
// Runs a queued CDU key id with its recorded play flag, value 0 and (entry keys) the queued flag set.
void cdu_key_run_queued(int32_t cdu, int32_t id);
// Runs the EXEC key action that the dispatcher deferred, with its play flag.
void cdu_key_run_exec(int32_t cdu, uint8_t play);
// Tests watch the keys that the drain runs.
extern void (*g_cdu_key_observer)(int32_t cdu, int32_t id, uint8_t play);
