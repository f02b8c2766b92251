/*
 * Holds the sound start and shutdown flags and the start thread's handle.
 */
#include "sound/sound_state.h"
#include "base/load_values.h"

uint8_t g_sound_started = 0;
uint8_t g_sound_shut_down = 0;
plat::Thread g_sound_start_thread = nullptr;

LOAD_VALUES(g_sound_shut_down, g_sound_start_thread, g_sound_started)
