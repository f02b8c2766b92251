// The shapes that recur across the cockpit's controls, each built once: countdown timers (-1 idle), the
// timer-only momentary button, the spring return with its recorded click, the guarded switch's guard, and
// stepping, toggling and setting a byte position with its click.
#pragma once
#include <cstdint>

constexpr int32_t kTimerIdle = -1;
constexpr int32_t kReleaseUpdates = 12;  // momentary controls and spring-loaded positions
constexpr int32_t kGuardUpdates = 18;    // guarded switches' covers

// Lowers a running timer (0 or more) by one; true in the update in which it reaches 0.
bool countdown_step(int32_t& timer);

// A timer-only momentary control (press-to-test lights, small push buttons): pressed while its release
// timer is positive. The press records the play flag so that the release click follows only a clicked press.
struct MomentaryButton {
    int32_t timer = kTimerIdle;
    uint8_t play = 0;
};
// value 0 presses: a press that finds the button idle records the play flag and clicks; every press holds
// the button for hold updates. Any other value releases: a running timer is cut to 2.
void momentary_press(MomentaryButton& b, uint8_t play, int32_t value, const char* click,
                     int32_t hold = kReleaseUpdates);
// The owner's count: the release click plays at the update in which the timer reaches 0 (none when null).
void momentary_step(MomentaryButton& b, const char* release_click);
inline bool momentary_lit(const MomentaryButton& b) { return b.timer > 0; }
// A release of a held control: a running timer becomes 2.
inline void momentary_release(int32_t& timer) {
    if (timer > 0) timer = 2;
}

// A spring-loaded position (or a guard's cover): the updates left and the play flag of the move.
struct SpringReturn {
    int32_t timer = kTimerIdle;
    uint8_t play = 0;
};
inline void spring_start(SpringReturn& s, uint8_t play, int32_t updates = kReleaseUpdates) {
    s.play = play;
    s.timer = updates;
}
// The owner's count for controls that act once the timer is negative: lowers a running timer and answers
// whether it has run out (negative).
bool spring_step(SpringReturn& s);
// Returns a sprung switch to its rest position, with the return click when the move was clicked.
bool spring_return(uint8_t& position, uint8_t rest, const SpringReturn& s, const char* click);

// A guarded switch: the shown state (the save-key variable) is 0 while the cover is closed and otherwise the
// lever's position 1..n; the lever keeps its position under the closed cover.
struct GuardedSwitch {
    uint8_t lever;
    SpringReturn guard;
};
// Opens the cover onto the lever: the guard-open click, shown = lever.
void guard_open(uint8_t& shown, const GuardedSwitch& g, uint8_t play, const char* click);
// Closes an open cover when the lever stands at normal, with the close click of the recorded play flag.
bool guard_close(uint8_t& shown, const GuardedSwitch& g, uint8_t normal, const char* click);

// One step of a byte position within 0..top (dir -1 down, +1 up): nothing and no click at the bound.
bool position_step(uint8_t& position, int dir, uint8_t top, uint8_t play, const char* click);
// A set by integer value: compared unsigned, above top or equal to the position does nothing.
bool position_set(uint8_t& position, int32_t value, uint8_t top, uint8_t play, const char* click);
// Flips a two-position switch with the click of the new position.
void toggle_switch(uint8_t& state, uint8_t play, const char* on_click, const char* off_click);
// The integer set of a two-position switch: 0 or 1 that differs from the state runs the toggle.
bool toggle_set(uint8_t& state, int32_t value, uint8_t play, const char* on_click, const char* off_click);

// A push button with a pressed byte: the press marks it and holds it; the owner's step clears the byte with
// the release click of the recorded play flag when the timer reaches 0.
struct LatchedButton {
    uint8_t pressed = 0;
    MomentaryButton release;
};
// value 0: the click unless already pressed, then held for hold updates; true for a press. Else a release.
bool latched_press(LatchedButton& b, uint8_t play, int32_t value, const char* click,
                   int32_t hold = kReleaseUpdates);
void latched_step(LatchedButton& b, const char* release_click);   // no click when null

// Knob acceleration: each click adds 3 (4 in the virtual cockpit) and the owner's step caps the counter and
// lowers it by one while it is 0 or more.
int32_t knob_accelerate(int32_t& counter);
void knob_accel_step(int32_t& counter, int32_t cap);
// Steps an index cyclically through 0..count-1.
uint8_t wrap_step(uint8_t& index, int dir, int count);
// A momentary button kept pressed by a flag until its owner releases it once the timer has run out.
struct PressedButton {
    uint8_t pressed;
    int32_t timer = kTimerIdle;
    uint8_t play;   // recorded for the release click
};
// Press: records the play flag, loads the timer and marks the button; true when it was not pressed before
// (the caller clicks).
bool pressed_button_press(PressedButton& b, uint8_t play, int32_t hold = kReleaseUpdates);
// The owner's count: lowers the timer and, once it is negative with the button pressed, clears the flag;
// true when the release click is due (recorded play flag set).
bool pressed_button_release_step(PressedButton& b);

// A lit push button: its state byte holds the light (0..2) and +3 while held.
struct LitButton {
    uint8_t state;
    int32_t timer = kTimerIdle;
    uint8_t play;
};
// Press: timer loaded, play flag recorded, +3 unless already held; true when the +3 was added (click).
bool lit_button_press(LitButton& b, uint8_t play, int32_t hold = kReleaseUpdates);
// The owner's count: lowers the timer and, in an update where it is already negative with the button held,
// takes the 3 off; true when the release click is due.
bool lit_button_release_step(LitButton& b);

// Knob acceleration: a click adds to the counter and the step follows the new value.
int32_t knob_accel_click(int32_t& counter, int32_t add);
