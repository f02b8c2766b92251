/*
 * Joins the control rules of the primitives to their sounds. In most functions the primitive
 * changes the state and reports whether anything happened, and that result decides the click, so a
 * refused step or set stays silent. A press records its play flag in the button, and the step
 * functions use that flag for the release click later.
 */
#include "controls/control_models.h"

#include "sim/simconnect_link.h"
#include "sound/sound_play.h"

void momentary_press(PushButton& b, uint8_t play, int32_t value, const char* click, int32_t hold) {
    if (value != 0) {
        momentary_release(b.timer);
        return;
    }
    if (button_hold(b, play, hold)) sound_play(click, play);
}

// The countdown runs first, so a null release_click silences the release without stopping the
// timer.
void momentary_step(PushButton& b, const char* release_click) {
    if (countdown_step(b.timer) && release_click) sound_play(release_click, b.play);
}

bool spring_return(uint8_t& position, uint8_t rest, const SpringReturn& s, const char* click) {
    if (!spring_back(position, rest)) return false;
    sound_play(click, s.play);
    return true;
}

void guard_open(uint8_t& shown, const GuardedSwitch& g, uint8_t play, const char* click) {
    sound_play(click, play);
    shown = g.lever;
}

bool guard_drop(uint8_t& shown, bool closes, const SpringReturn& guard, const char* click) {
    if (!cover_drop(shown, closes)) return false;
    sound_play(click, guard.play);
    return true;
}

bool position_step(uint8_t& position, int dir, uint8_t top, uint8_t play, const char* click) {
    if (!step_within(position, dir, top)) return false;
    sound_play(click, play);
    return true;
}

bool position_set(uint8_t& position, int32_t value, uint8_t top, uint8_t play, const char* click) {
    if (!set_within(position, value, top)) return false;
    sound_play(click, play);
    return true;
}

void toggle_switch(uint8_t& state, uint8_t play, const char* on_click, const char* off_click) {
    state = state ? 0 : 1;
    sound_play(state ? on_click : off_click, play);
}

bool toggle_set(uint8_t& state, int32_t value, uint8_t play, const char* on_click, const char* off_click) {
    // As unsigned, -1 becomes 4294967295, so negative values are refused together with 2 and
    // above.
    if (static_cast<uint32_t>(value) > 1 || value == state) return false;
    toggle_switch(state, play, on_click, off_click);
    return true;
}

bool button_command(PushButton& b, uint8_t play, int32_t value, const char* click, uint8_t click_play, uint8_t mark,
                    int32_t hold) {
    if (value != 0) {
        momentary_release(b.timer);
        return false;
    }
    if (button_press(b, play, mark, hold)) sound_play(click, click_play);
    // True even when the button was already down and no click was due, so callers run their action
    // on every press command.
    return true;
}

void latched_step(PushButton& b, const char* release_click) {
    if (!countdown_step(b.timer)) return;
    button_let_go(b);
    if (release_click) sound_play(release_click, b.play);
}

void pressed_step(PushButton& b, const char* release_click) {
    // The pressed byte is cleared only when the countdown ends; if it was already clear by then,
    // no click plays.
    if (countdown_step(b.timer) && button_let_go(b)) sound_play(release_click, b.play);
}

int32_t knob_accelerate(int32_t& counter) {
    return knob_accel_click(counter, g_view_mode == ViewMode::kVirtualCockpit ? 4 : 3);
}
