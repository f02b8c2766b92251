// Cockpit sounds by event word (the WAV file's name without folder, prefix and extension, for example
// "ParkingBrakeSet"). Every sound plays by one rule: when its buffer exists, sound is enabled and the
// caller's play flag is set, it rewinds to 0 and plays once or looping.
#pragma once
#include <cstdint>

void sound_play(const char* event_word, uint8_t play_flag);
void sound_play_looping(const char* event_word, uint8_t play_flag);
void sound_stop(const char* event_word);
// The play cursor of a sound (0 when it stands at its start, or when the sound does not exist).
uint32_t sound_play_cursor(const char* event_word);
