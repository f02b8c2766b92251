// Cockpit sounds by event word (the WAV file's name without folder, prefix and extension, for example
// "ParkingBrakeSet"). Every sound plays by one rule: when its buffer exists, sound is enabled and the
// caller's play flag is set, it rewinds to 0 and plays once or looping.
#pragma once
#include <cstdint>

void sound_play(const char* event_word, uint8_t play_flag);
void sound_play_looping(const char* event_word, uint8_t play_flag);
void sound_stop(const char* event_word);
