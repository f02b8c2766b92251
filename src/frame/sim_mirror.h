// The simulator-variable mirror: the module's copies of simulator values, refreshed once per active update
// before any system step. Every other unit reads these records, never the simulator directly.
#pragma once
#include <cstdint>

#include "platform/gauge.h"

using TokenVar = plat::TokenVar;

// All token records in refresh order; a token refreshed twice or three times has a record per refresh.
constexpr int kTokenRefreshCount = 207;
extern const int32_t kTokenRefreshOrder[kTokenRefreshCount];
extern TokenVar g_token_vars[kTokenRefreshCount];

// The first (or the n-th) record of a token; null for a token the mirror does not keep.
TokenVar* token_record(int32_t token, int nth = 0);
// Current value of the token's first record (0.0 when not kept).
double tok(int32_t token);

// Named records.
extern TokenVar& g_tok_tick18;        // token 1, the simulator's 18 Hz tick
extern TokenVar& g_tok_on_ground;     // 60
extern TokenVar& g_tok_cas;           // 61
extern TokenVar& g_tok_altitude;      // 73, feet
extern TokenVar& g_tok_heading;       // 82
extern TokenVar& g_tok_oat;           // 341
extern TokenVar& g_tok_ground_speed;  // 832, knots
extern TokenVar& g_tok_eng1_n1;       // 624
extern TokenVar& g_tok_eng2_n1;       // 643
extern TokenVar& g_tok_eng1_n2;       // 625
extern TokenVar& g_tok_eng2_n2;       // 644
extern TokenVar& g_tok_radio_altitude; // 614

extern double g_sim_rate;             // 1.0 at normal speed
extern double g_gross_weight_kg;

// previous = current, then the simulator writes the current value.
void refresh_token(TokenVar& var);
void read_sim_variables();
