#include "sound/sound_play.h"

// No sound buffers exist until the sound table loads them.
void sound_play(const char*, uint8_t) {}
void sound_play_looping(const char*, uint8_t) {}
void sound_stop(const char*) {}
uint32_t sound_play_cursor(const char*) { return 0; }
