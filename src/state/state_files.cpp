#include "state/state_files.h"

uint8_t g_trim_from_state = 0;
