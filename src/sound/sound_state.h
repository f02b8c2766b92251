// Where the cockpit sound stands: started once the aircraft is named, shut down with the module.
#pragma once
#include <cstdint>

#include "platform/win.h"

extern uint8_t g_sound_started;
extern uint8_t g_sound_shut_down;
extern plat::Thread g_sound_start_thread;   // joined at shutdown, before the sound device goes
