// The state rules of the cockpit's momentary, sprung and guarded controls and of its knobs, each built once.
// They play no sound: each answers whether its click is due, and the caller plays it with the play flag.
#pragma once
#include <cstdint>

#include "base/countdown.h"
#include "base/frame_rate.h"

constexpr int32_t kReleaseUpdates = 12;  // momentary controls and spring-loaded positions
constexpr int32_t kGuardUpdates = kFramesPerSecond;  // guarded switches' covers

// A spring-loaded position (or a guard's cover): the updates left and the play flag of the move.
struct SpringReturn {
    int32_t timer = kTimerIdle;
    uint8_t play = 0;
};
inline void spring_start(SpringReturn& s, uint8_t play, int32_t updates = kReleaseUpdates) {
    s.play = play;
    s.timer = updates;
}
// The owner's count for controls that act once the timer is negative.
inline bool spring_step(SpringReturn& s) { return timer_run_out(s.timer); }
// Puts a sprung switch back to its rest position; true when it moved (its return click is due).
inline bool spring_back(uint8_t& position, uint8_t rest) {
    if (position == rest) return false;
    position = rest;
    return true;
}

// A guard's cover drops onto its switch: the shown state becomes 0 when `closes` and the cover is open; true
// when it dropped (the close click is due, with the play flag recorded at the opening).
inline bool cover_drop(uint8_t& shown, bool closes) {
    if (!closes || shown == 0) return false;
    shown = 0;
    return true;
}

// A guarded switch brought back from a saved state: `value` is what it showed (0 under the closed cover). A
// closed cover keeps the lever at its guarded position; an open one puts the lever at the value and lets the
// cover fall by itself, silently, once the guard's time has run (only where the lever stands guarded).
inline void guard_restore(uint8_t& shown, uint8_t& lever, int32_t& timer, uint8_t& play, int32_t value,
                          uint8_t guarded) {
    shown = static_cast<uint8_t>(value);
    if (value == 0) {
        lever = guarded;
        return;
    }
    lever = static_cast<uint8_t>(value);
    play = 0;
    timer = kGuardUpdates;
}

// A push button: held for a number of updates after its press; `pressed` is the mark the owner keeps while it
// is held (1; a lit button keeps its light 0..2 in the byte and adds 3), `play` the press's play flag for the
// release click. A timer-only button leaves the byte alone: it is held while its timer is positive.
struct PushButton {
    uint8_t pressed = 0;
    int32_t timer = kTimerIdle;
    uint8_t play = 0;
};
constexpr uint8_t kPressMark = 1, kLitPressMark = 3;

inline bool button_held(const PushButton& b) { return b.timer > 0; }
// A release of a held control: a running timer becomes 2.
inline void momentary_release(int32_t& timer) {
    if (timer > 0) timer = 2;
}
// A press of a timer-only button: one that finds it idle records the play flag (true: the press click is due);
// every press holds it for `hold` updates.
bool button_hold(PushButton& b, uint8_t play, int32_t hold = kReleaseUpdates);
// A press of a marked button: records the play flag, holds it for `hold` updates and adds the mark unless it
// is there; true when it added it (the press click is due).
bool button_press(PushButton& b, uint8_t play, uint8_t mark = kPressMark, int32_t hold = kReleaseUpdates);
// Takes the mark off if it is there; true when it did.
bool button_let_go(PushButton& b, uint8_t mark = kPressMark);
// The owner's count of a marked button that lets go once its hold has run out; true when the mark came off
// after a clicked press (the release click is due).
inline bool button_release_step(PushButton& b) { return timer_run_out(b.timer) && button_let_go(b) && b.play != 0; }
// A lit button lets go one update later.
inline bool lit_button_release_step(PushButton& b) {
    return timer_was_out(b.timer) && button_let_go(b, kLitPressMark) && b.play != 0;
}

// Byte positions: one step within 0..top (dir -1 down, +1 up), nothing at the bound; a set by integer value,
// compared unsigned, above top or equal to the position does nothing; true when the position moved.
bool step_within(uint8_t& position, int dir, uint8_t top);
bool set_within(uint8_t& position, int32_t value, uint8_t top);
// Steps an index cyclically through 0..count-1.
uint8_t wrap_step(uint8_t& index, int dir, int count);

// Knob acceleration: a click adds to the counter and the caller follows the new value; the owner's step caps
// the counter and lowers it by one while it is 0 or more.
inline int32_t knob_accel_click(int32_t& counter, int32_t add) { return counter += add; }
void knob_accel_step(int32_t& counter, int32_t cap);
