/*
 * Changes button, switch and knob state that the caller owns; the functions answering bool say
 * whether the press was fresh or the state changed.
 */
#include "base/control_primitives.h"

bool button_hold(PushButton& b, uint8_t play, int32_t hold) {
    const bool fresh = b.timer == kTimerIdle;
    if (fresh) b.play = play;
    b.timer = hold;
    return fresh;
}

bool button_press(PushButton& b, uint8_t play, uint8_t mark, int32_t hold) {
    b.play = play;
    b.timer = hold;
    // The play flag and the hold are renewed even when the mark is already there, so a repeated
    // press lengthens the hold without a second click.
    if (b.pressed >= mark) return false;
    b.pressed = static_cast<uint8_t>(b.pressed + mark);
    return true;
}

bool button_let_go(PushButton& b, uint8_t mark) {
    if (b.pressed < mark) return false;
    b.pressed = static_cast<uint8_t>(b.pressed - mark);
    return true;
}

bool step_within(uint8_t& position, int dir, uint8_t top) {
    if (dir < 0 ? position == 0 : position >= top) return false;
    position = static_cast<uint8_t>(position + dir);
    return true;
}

bool set_within(uint8_t& position, int32_t value, uint8_t top) {
    if (static_cast<uint32_t>(value) > top || value == position) return false;
    position = static_cast<uint8_t>(value);
    return true;
}

uint8_t wrap_step(uint8_t& index, int dir, int count) {
    // Adding count keeps the sum from going negative: index 0, dir -1 and count 5 give 4.
    index = static_cast<uint8_t>((index + dir + count) % count);
    return index;
}

void knob_accel_step(int32_t& counter, int32_t cap) {
    if (counter > cap) {
        counter = cap;
        return;
    }
    if (counter >= 0) --counter;
}
