// The recurring shapes of the cockpit controls, built once with the module's integer semantics: update
// countdowns (-1 idle), momentary buttons with release timers, lit push buttons (+3 while held), knob
// acceleration counters and wrapping animation indexes.
#pragma once
#include <cstdint>

constexpr int32_t kReleaseTicks = 12;

// Lowers a timer by one while it is 0 or more; true in the update in which it reaches 0.
bool countdown_step(int32_t& timer);

// A momentary control kept pressed by a flag: press loads the release timer, release shortens it to 2.
struct MomentaryButton {
    uint8_t pressed;
    int32_t timer = -1;
    uint8_t play;   // recorded for the release click
};
// Press: records the play flag, loads the timer and marks the button; true when it was not pressed before
// (the caller clicks).
bool momentary_press(MomentaryButton& b, uint8_t play, int32_t ticks = kReleaseTicks);
// Release: a running timer becomes 2, so that the button lets go two updates later.
void release_timer_shorten(int32_t& timer);
// Owning step: counts the timer and, once it is negative with the button pressed, clears the flag; true
// when the release click is due (recorded play flag set).
bool momentary_release_step(MomentaryButton& b);

// A lit push button: its state byte holds the light (0..2) and +3 while held.
struct LitButton {
    uint8_t state;
    int32_t timer = -1;
    uint8_t play;
};
// Press: timer loaded, play flag recorded, +3 unless already held; true when the +3 was added (click).
bool lit_button_press(LitButton& b, uint8_t play, int32_t ticks = kReleaseTicks);
// Owning step: counts the timer and, once it is negative with the button held, takes the 3 off; true when
// the release click is due.
bool lit_button_release_step(LitButton& b);

// Knob acceleration: a click adds to the counter and the step follows the new value.
int32_t knob_accel_click(int32_t& counter, int32_t add);
// Owning step: caps the counter at 10, otherwise lowers it by one while it is 0 or more.
void knob_accel_step(int32_t& counter);

// Wrapping index over n positions: -1 down, +1 up.
void wrap_index(uint8_t& index, int32_t n, int32_t direction);
