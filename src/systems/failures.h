// The failure scheduler: 112 slots programmed by the manager program or a failure message.
#pragma once
#include <cstdint>

constexpr int kFailureSlotCount = 112;

// Every slot cleared, slot i with index i, no arming mode (-1) and an idle timer (-1).
void failure_slots_reset();
// Every failure effect flag of the aircraft systems to 0.
void failure_effects_clear();
void update_failure_scheduler();
void set_failure_active(int32_t index, uint8_t on);
