#include "controls/control_models.h"

bool countdown_step(int32_t& timer) {
    if (timer < 0) return false;
    --timer;
    return timer == 0;
}

bool momentary_press(MomentaryButton& b, uint8_t play, int32_t ticks) {
    bool fresh = b.pressed == 0;
    b.play = play;
    b.timer = ticks;
    b.pressed = 1;
    return fresh;
}

void release_timer_shorten(int32_t& timer) {
    if (timer > 0) timer = 2;
}

bool momentary_release_step(MomentaryButton& b) {
    if (b.timer >= 0) --b.timer;
    if (b.timer >= 0 || b.pressed == 0) return false;
    b.pressed = 0;
    return b.play != 0;
}

bool lit_button_press(LitButton& b, uint8_t play, int32_t ticks) {
    b.timer = ticks;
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

void knob_accel_step(int32_t& counter) {
    if (counter > 10) {
        counter = 10;
        return;
    }
    if (counter >= 0) --counter;
}

void wrap_index(uint8_t& index, int32_t n, int32_t direction) {
    if (direction < 0) {
        index = index == 0 ? static_cast<uint8_t>(n - 1) : static_cast<uint8_t>(index - 1);
        return;
    }
    index = index + 1 >= n ? 0 : static_cast<uint8_t>(index + 1);
}
