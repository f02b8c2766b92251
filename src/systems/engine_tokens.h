// The simulator's per-engine token numbers, engine 1 then engine 2.
#pragma once
#include <cstdint>

#include "sim/token_ids.h"

// Lookup tables from a zero-based engine index to the simulator's token id, so per-engine code can
// run one body for both engines; being inline constexpr, they can be included from several sources
// without clashing.
inline constexpr int32_t kN1Token[2] = {kTokEngine1N1, kTokEngine2N1};
inline constexpr int32_t kN2Token[2] = {kTokEngine1N2, kTokEngine2N2};
inline constexpr int32_t kEgtToken[2] = {kTokEngine1Egt, kTokEngine2Egt};
inline constexpr int32_t kFuelFlowToken[2] = {kTokEngine1FuelFlow, kTokEngine2FuelFlow};
inline constexpr int32_t kRunningToken[2] = {kTokEngine1Running, kTokEngine2Running};
inline constexpr int32_t kStarterToken[2] = {kTokEngine1Starter, kTokEngine2Starter};
inline constexpr int32_t kThrottleToken[2] = {kTokThrottle1, kTokThrottle2};
