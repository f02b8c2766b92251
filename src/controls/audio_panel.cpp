#include "controls/panel_commands.h"

// The audio control panel handlers are not built yet: their ids reach the panel and do nothing.
void audio_panel_command(int32_t, double, double, double) {}
