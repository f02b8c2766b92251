// Cockpit sounds by event word (the WAV file's name without folder, prefix and extension, for example
// "ParkingBrakeSet") or by slot (sound_slot, for the elements of a family). Every sound plays by one rule:
// when its buffer exists, sound is enabled and the caller's play flag is set, it rewinds to 0 and plays.
#pragma once
#include <cstdint>

// Once, or looping for the sounds the table marks as loops.
void sound_play(const char* event_word, uint8_t play_flag);
void sound_play_looping(const char* event_word, uint8_t play_flag);
void sound_stop(const char* event_word);
// Hundredths of a decibel, -10000..0.
void sound_set_volume_of(const char* event_word, int32_t volume);

void sound_play_slot(int32_t slot, uint8_t play_flag);
void sound_play_slot_looping(int32_t slot, uint8_t play_flag);
void sound_stop_slot(int32_t slot);
// The still-playing test: the play cursor, 0 once ended, never played or not loaded.
uint32_t sound_slot_position(int32_t slot);
// Hundredths of a decibel, -10000..0.
void sound_set_slot_volume(int32_t slot, int32_t volume);

// A test's view of what the controls ask to play: called with each slot and play flag before the rule
// applies; null in the module.
extern void (*g_sound_play_observer)(int32_t slot, uint8_t play_flag);
