#include "sound/sound_state.h"

uint8_t g_sound_started = 0;
uint8_t g_sound_shut_down = 0;
plat::Thread g_sound_start_thread = nullptr;
