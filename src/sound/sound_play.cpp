/*
 * Resolves an event word to a slot and the slot to its buffer, then plays, stops, reads or adjusts
 * that buffer. The word versions forward to the slot versions, which hold the behaviour. An
 * unknown word becomes slot -1, for which sound_buffer gives null, so the request passes without
 * effect.
 */
#include "sound/sound_play.h"
#include "base/load_values.h"

#include "sim/simconnect_link.h"
#include "sound/sound_buffer.h"
#include "sound/sound_table.h"

namespace {

void play_by_rule(int32_t slot, uint8_t play_flag, int32_t loop) {
    // Read once, so that the null test and the play see the same pointer even if another thread
    // changes the slot.
    plat::audio::Buffer buffer = sound_buffer(slot);
    if (buffer && g_sound_enabled != 0 && play_flag) sound_play(buffer, loop);
}

}  // namespace

void sound_play(const char* event_word, uint8_t play_flag) { sound_play_slot(sound_slot(event_word), play_flag); }

void sound_play_looping(const char* event_word, uint8_t play_flag) {
    sound_play_slot_looping(sound_slot(event_word), play_flag);
}

void sound_stop(const char* event_word) { sound_stop_slot(sound_slot(event_word)); }
void sound_set_volume_of(const char* event_word, int32_t volume) {
    sound_set_slot_volume(sound_slot(event_word), volume);
}

void (*g_sound_play_observer)(int32_t slot, uint8_t play_flag) = nullptr;

void sound_play_slot(int32_t slot, uint8_t play_flag) {
    if (g_sound_play_observer) g_sound_play_observer(slot, play_flag);
    play_by_rule(slot, play_flag, sound_slot_looping(slot) ? 1 : 0);
}

void sound_play_slot_looping(int32_t slot, uint8_t play_flag) {
    if (g_sound_play_observer) g_sound_play_observer(slot, play_flag);
    // Loops whatever the table says of the slot.
    play_by_rule(slot, play_flag, 1);
}

void sound_stop_slot(int32_t slot) { sound_stop(sound_buffer(slot)); }

uint32_t sound_slot_position(int32_t slot) { return sound_play_position(sound_buffer(slot)); }

void sound_set_slot_volume(int32_t slot, int32_t volume) { sound_set_volume(sound_buffer(slot), volume); }

LOAD_VALUES(g_sound_play_observer)
