// The CDU keys as the command bus delivers them: what each key does at once, and the key queue, deferred EXEC
// and display brightness per CDU (0 CDU 1, 1 CDU 2) that the CDU step drains (g_cdu_exec_pending is the
// deferred EXEC).
#pragma once
#include <cstdint>

#include "cdu/keys/cdu_key_state.h"   // the key index

constexpr int32_t kCduKeyQueueSize = 10;
constexpr int32_t kCduKeyIdFirst = 1149;   // CDU 1; CDU 2's ids are CDU 1's plus kCduKeyIdStride
constexpr int32_t kCduKeyIdStride = 72;
constexpr int32_t kCduKeySlots = 72;   // ids per CDU, the BRT rocker and the brightness set included

extern int32_t g_cdu_key_queue[2][kCduKeyQueueSize];
extern int32_t g_cdu_key_count[2];
extern int32_t g_cdu_key_delay[2];          // -1 idle
// Set for a queued CLR press that no CLR press was held before: the drain runs it as the first press of a hold.
extern uint8_t g_cdu_key_queue_fresh[2][kCduKeyQueueSize];
extern uint8_t g_cdu_key_play[2][kCduKeys];   // the sound flag of each key's last press, by key index
extern uint8_t g_cdu_exec_pending[2];
extern uint8_t g_cdu_exec_play[2];
extern uint8_t g_cdu_brightness[2];         // detent 0..20, initially 20

// One CDU key command; key is the id's offset from the CDU's first id (0..71), value_zero whether the
// command's value is 0 (a line select's press), value the value as the bus converts it.
void cdu_key_command(int32_t cdu, int32_t key, uint8_t play, bool value_zero, int32_t value);
// The key index of a key by its offset from the CDU's first id; -1 for the BRT rocker and the brightness set.
int32_t cdu_key_index(int32_t key);
// Runs a queued CDU key id with its recorded play flag, value 0 and (entry keys, EXEC) the queued flag set.
void cdu_key_run_queued(int32_t cdu, int32_t id);
// A saved brightness detent (0..20, else nothing); the caller brings the CDU's display unit to it.
void cdu_brightness_restore(int32_t cdu, int32_t detent);
// Runs the EXEC key action that the dispatcher deferred, with its play flag.
void cdu_key_run_exec(int32_t cdu, uint8_t play);
// Tests watch the keys that the drain runs.
extern void (*g_cdu_key_observer)(int32_t cdu, int32_t id, uint8_t play);
