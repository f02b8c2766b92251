// The failure scheduler: 112 slots programmed by the manager program or a failure message.
#pragma once
#include <cstdint>

constexpr int kFailureSlotCount = 112;

// One scheduled failure; the timer counts frames (18 per second).
struct FailureSlot {
    int32_t index;
    int32_t mode;             // -1 done or idle, 0 off, 1 countdown, 2 watched quantity, 3 condition
    int32_t timer;
    int32_t kind;
    double value;
    double offset;
    int32_t condition;
    int32_t condition_value;
    double relative_value;
    uint8_t active;
};
extern FailureSlot g_failures[kFailureSlotCount];

// A failure slot as an outside program sends it (the timer in seconds).
#pragma pack(push, 1)
struct FailureMessage {
    int32_t index;
    int32_t mode;
    int32_t timer;
    int32_t kind;
    double value;
    double offset;
    int32_t condition;
    int32_t condition_value;
    double relative_value;
    uint8_t active;           // 1 activate, 0 clear, other values arm only
};
#pragma pack(pop)
static_assert(sizeof(FailureMessage) == 49);

// Every slot cleared, slot i with index i, no arming mode (-1) and an idle timer (-1).
void failure_slots_reset();
// Every failure effect flag of the aircraft systems to 0.
void failure_effects_clear();
void update_failure_scheduler();
void set_failure_active(int32_t index, uint8_t on);
// Writes a failure message into its slot and activates or clears it at once where the message asks.
void apply_failure_message(const FailureMessage& message);
