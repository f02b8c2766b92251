// The failure scheduler's slots, effects and exchanges with the manager program and failure messages.
#pragma once
#include <cstdint>

#include "systems/failures.h"

// Every slot cleared, slot i with index i, no arming mode (-1) and an idle timer (-1).
void failure_slots_reset();
// Every failure effect flag of the aircraft systems to 0.
void failure_effects_clear();
void update_failure_scheduler();
// Index 0..111 (anything else does nothing): the effect flag and the slot's active byte := on, mode -1.
void set_failure_active(int32_t index, uint8_t on);
// A failure message from another program: an index outside 0..111 is ignored.
void apply_failure_message(const FailureMessage& message);
// The failure half of the manager exchange over the block's 112 entries: with the manager's request flag
// set the entries arm or clear the slots, otherwise each entry is written back from its slot.
void manager_failure_exchange(uint8_t* entries, uint8_t request_flag);
