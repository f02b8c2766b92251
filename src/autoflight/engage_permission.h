// Whether an autopilot channel may engage or stay engaged, and the approach's second-channel terms: the rules
// the autoflight step applies each update and the MCP's CMD buttons at a press.
#pragma once
#include <cstdint>

// Returns 0 when the channel (0 A, 1 B) may engage (kind 0) or stay engaged (kind 1), else an inhibit code.
int32_t autopilot_engage_check(int32_t kind, int32_t channel);
// The electrical split that lets a second channel engage in an approach and makes autoland available.
bool dual_channel_power();
// Both receivers of one kind (ILS or GLS) on one tuning: a second channel may join the approach.
bool dual_capable();
