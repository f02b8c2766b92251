#include "sound/sound_start.h"

uint32_t sound_start_thread(void*) { return 0; }
void sound_start_poll() {}
