// The user's key assignments: one per command id, as the manager program keeps them and the manager exchange
// copies them in; the keyboard hook reads them.
#pragma once
#include <cstdint>

#include "controls/bus/command_bus.h"   // kCommandCount

#pragma pack(push, 1)
struct KeyAssignment {
    uint8_t unused[32];
    char name[255];
    uint8_t pad0[5];
    int16_t enabled;
    uint8_t pad1[2];
    int32_t virtual_key;
    int32_t modifiers;   // shift 1, ctrl 2, alt 4
};
#pragma pack(pop)
static_assert(sizeof(KeyAssignment) == 304);
static_assert(__builtin_offsetof(KeyAssignment, enabled) == 292);
static_assert(__builtin_offsetof(KeyAssignment, virtual_key) == 296);

constexpr int kKeyTableOffset = 8;   // in the manager block, after two int32

extern KeyAssignment g_key_assignments[kCommandCount];
