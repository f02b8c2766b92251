// The tuned navaids' idents in Morse: per NAV receiver a pattern of elements built from the station's
// identifier and a worker thread that plays it once, element by element, from the dot, dash and space
// samples. The COM radio step builds the patterns, starts the workers and keeps the pause between idents.
#pragma once
#include <atomic>
#include <cstdint>

#include "platform/win.h"

constexpr int kMorsePatternSize = 100;
enum MorseElement : int32_t { kMorseEnd = 0, kMorseDot = 1, kMorseDash = 2, kMorseSpace = 3 };

// The step builds a pattern into the buffer the worker does not read and publishes it whole; the worker
// reads the published one. The fields shared with the worker are atomic.
struct MorseIdent {
    std::atomic<int32_t> position{0};   // element now playing; -1 not started
    std::atomic<int32_t> pattern[2][kMorsePatternSize];
    std::atomic<int32_t> published{0};  // the pattern buffer the worker reads
    std::atomic<int32_t> pause{0};      // updates before the next ident may start; -1 none
    std::atomic<uint8_t> running{0};
    std::atomic<uint8_t> stop{0};       // asks the worker to end at its next poll
    // The identifier's length at the last build: the simulator's text is read on the main thread only.
    std::atomic<int32_t> ident_length{0};
    plat::Thread thread = nullptr;
};
extern MorseIdent g_morse_idents[2];   // NAV 1, NAV 2

// How the worker sounds an element and asks whether it still sounds; the cockpit samples by default.
struct MorseSound {
    void (*play)(int32_t element);
    bool (*sounding)(int32_t element);
};
extern MorseSound g_morse_sound;

// The published pattern's element i (0 past the end).
int32_t morse_element(int receiver, int i);
// Rebuilds a receiver's pattern (0 NAV 1, 1 NAV 2; any other does nothing) from its station identifier.
void morse_pattern_build(int receiver);
// The COM radio step's share for one receiver: the pattern, the pause and the worker's start and stop.
void morse_ident_step(int receiver, bool listened);
// Stops and joins both workers; before the sound buffers are released.
void morse_ident_stop_all();
