#include "controls/control_models.h"

#include "sim/simconnect_link.h"
#include "sound/sound_play.h"

bool countdown_step(int32_t& timer) {
    if (timer < 0) return false;
    --timer;
    return timer == 0;
}

void momentary_press(MomentaryButton& b, uint8_t play, int32_t value, const char* click, int32_t hold) {
    if (value != 0) {
        momentary_release(b.timer);
        return;
    }
    if (b.timer == kTimerIdle) {
        b.play = play;
        sound_play(click, play);
    }
    b.timer = hold;
}

void momentary_step(MomentaryButton& b, const char* release_click) {
    if (countdown_step(b.timer) && release_click) sound_play(release_click, b.play);
}

bool spring_step(SpringReturn& s) {
    if (s.timer >= 0) --s.timer;
    return s.timer < 0;
}

bool spring_return(uint8_t& position, uint8_t rest, const SpringReturn& s, const char* click) {
    if (position == rest) return false;
    position = rest;
    sound_play(click, s.play);
    return true;
}

void guard_open(uint8_t& shown, const GuardedSwitch& g, uint8_t play, const char* click) {
    sound_play(click, play);
    shown = g.lever;
}

bool guard_close(uint8_t& shown, const GuardedSwitch& g, uint8_t normal, const char* click) {
    if (shown == 0 || g.lever != normal) return false;
    shown = 0;
    sound_play(click, g.guard.play);
    return true;
}

bool position_step(uint8_t& position, int dir, uint8_t top, uint8_t play, const char* click) {
    if (dir < 0 ? position == 0 : position >= top) return false;
    position = static_cast<uint8_t>(position + dir);
    sound_play(click, play);
    return true;
}

bool position_set(uint8_t& position, int32_t value, uint8_t top, uint8_t play, const char* click) {
    if (static_cast<uint32_t>(value) > top || value == position) return false;
    position = static_cast<uint8_t>(value);
    sound_play(click, play);
    return true;
}

void toggle_switch(uint8_t& state, uint8_t play, const char* on_click, const char* off_click) {
    state = state ? 0 : 1;
    sound_play(state ? on_click : off_click, play);
}

bool toggle_set(uint8_t& state, int32_t value, uint8_t play, const char* on_click, const char* off_click) {
    if (static_cast<uint32_t>(value) > 1 || value == state) return false;
    toggle_switch(state, play, on_click, off_click);
    return true;
}

bool latched_press(LatchedButton& b, uint8_t play, int32_t value, const char* click, int32_t hold) {
    if (value != 0) {
        momentary_release(b.release.timer);
        return false;
    }
    if (!b.pressed) sound_play(click, play);
    b.release.play = play;
    b.release.timer = hold;
    b.pressed = 1;
    return true;
}

void latched_step(LatchedButton& b, const char* release_click) {
    if (!countdown_step(b.release.timer)) return;
    b.pressed = 0;
    if (release_click) sound_play(release_click, b.release.play);
}

int32_t knob_accelerate(int32_t& counter) {
    counter += g_view_mode == 2 ? 4 : 3;
    return counter;
}

void knob_accel_step(int32_t& counter, int32_t cap) {
    if (counter > cap) {
        counter = cap;
        return;
    }
    if (counter >= 0) --counter;
}

uint8_t wrap_step(uint8_t& index, int dir, int count) {
    int v = (index + dir + count) % count;
    index = static_cast<uint8_t>(v);
    return index;
}

bool pressed_button_press(PressedButton& b, uint8_t play, int32_t hold) {
    bool fresh = b.pressed == 0;
    b.play = play;
    b.timer = hold;
    b.pressed = 1;
    return fresh;
}

bool pressed_button_release_step(PressedButton& b) {
    if (b.timer >= 0) --b.timer;
    if (b.timer >= 0 || b.pressed == 0) return false;
    b.pressed = 0;
    return b.play != 0;
}

bool lit_button_press(LitButton& b, uint8_t play, int32_t hold) {
    b.timer = hold;
    b.play = play;
    if (b.state >= 3) return false;
    b.state += 3;
    return true;
}

bool lit_button_release_step(LitButton& b) {
    if (b.timer >= 0) {
        --b.timer;
        return false;
    }
    if (b.state < 3) return false;
    b.state -= 3;
    return b.play != 0;
}

int32_t knob_accel_click(int32_t& counter, int32_t add) {
    counter += add;
    return counter;
}
