// The cockpit controls' shapes with their clicks: the rules are those of base/control_primitives.h, and these
// wrappers play the click each rule says is due.
#pragma once
#include <cstdint>

#include "base/control_primitives.h"
#include "controls/guarded_switch.h"
#include "controls/panel_steps.h"

// A timer-only momentary control (press-to-test lights, small push buttons): pressed while its release
// timer is positive. value 0 presses: a press that finds the button idle records the play flag and clicks;
// every press holds the button for hold updates. Any other value releases: a running timer is cut to 2.
void momentary_press(PushButton& b, uint8_t play, int32_t value, const char* click, int32_t hold = kReleaseUpdates);

// Returns a sprung switch to its rest position, with the return click when the move was clicked.
bool spring_return(uint8_t& position, uint8_t rest, const SpringReturn& s, const char* click);

// Opens the cover onto the lever: the guard-open click, shown = lever.
void guard_open(uint8_t& shown, const GuardedSwitch& g, uint8_t play, const char* click);
// Drops an open cover when `closes`, with the close click of the play flag recorded at the opening.
bool guard_drop(uint8_t& shown, bool closes, const SpringReturn& guard, const char* click);
// Closes an open cover when the lever stands at normal.
inline bool guard_close(uint8_t& shown, const GuardedSwitch& g, uint8_t normal, const char* click) {
    return guard_drop(shown, g.lever == normal, g.guard, click);
}

// One step of a byte position within 0..top (dir -1 down, +1 up): nothing and no click at the bound.
bool position_step(uint8_t& position, int dir, uint8_t top, uint8_t play, const char* click);
// A set by integer value: compared unsigned, above top or equal to the position does nothing.
bool position_set(uint8_t& position, int32_t value, uint8_t top, uint8_t play, const char* click);
// Flips a two-position switch with the click of the new position.
void toggle_switch(uint8_t& state, uint8_t play, const char* on_click, const char* off_click);
// The integer set of a two-position switch: 0 or 1 that differs from the state runs the toggle.
bool toggle_set(uint8_t& state, int32_t value, uint8_t play, const char* on_click, const char* off_click);

// A command on a marked push button: any value but 0 releases it (false); 0 presses it (true), with the click
// at `click_play` when the press added the mark.
bool button_command(PushButton& b, uint8_t play, int32_t value, const char* click, uint8_t click_play,
                    uint8_t mark = kPressMark, int32_t hold = kReleaseUpdates);
// A push button with a pressed byte: value 0 presses, with the click unless already pressed, then holds it for
// hold updates (true); any other value releases. The owner's step clears the byte with the release click of
// the recorded play flag when the timer reaches 0.
inline bool latched_press(PushButton& b, uint8_t play, int32_t value, const char* click,
                          int32_t hold = kReleaseUpdates) {
    return button_command(b, play, value, click, play, kPressMark, hold);
}
void latched_step(PushButton& b, const char* release_click);   // no click when null
// The same count for a button whose release click plays only when it was still pressed.
void pressed_step(PushButton& b, const char* release_click);

// Knob acceleration: each click adds 3 (4 in the virtual cockpit).
int32_t knob_accelerate(int32_t& counter);
