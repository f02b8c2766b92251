// The pushback the manager program asks for, as the manager exchange copies it each frame, and where it
// began. Records only: the FMC steers the pushback from them.
#pragma once
#include <cstdint>

struct PushbackRecord {
    double distance;     // requested, metres
    int32_t kind;        // 0 straight, 1 turn left, 2 turn right
    int32_t turn;        // turn angle, degrees
    int32_t sim_state;   // PushbackState (sim/sim_mirror.h), as the manager program's block holds it
    uint8_t reserved[4];
};
static_assert(sizeof(PushbackRecord) == 24);

extern PushbackRecord g_pushback;
extern double g_pushback_start[2];       // latitude, longitude where the pushback began; -200 none
