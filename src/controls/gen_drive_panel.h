// The generator drive disconnect switches, one guarded switch per engine (0 engine 1, 1 engine 2) with a
// lever memory apart from the visible state: the cover opens onto the remembered lever.
#pragma once
#include <cstdint>

#include "controls/control_models.h"

extern uint8_t g_gen_drive_switch[2];       // 0 cover closed, 1 cover open at normal, 2 pushed
extern GuardedSwitch g_gen_drive_guard[2];  // lever memory 1 normal, 2 pushed; the cover timer

void ctl_gen_drive_disconnect_click(uint8_t play, int32_t side);
// position = value + 1: 1 normal, 2 pushed; a non-zero second value operates the switch under a closed cover.
void ctl_gen_drive_disconnect_set(uint8_t play, int32_t side, int32_t position, int32_t cover_open);

// The electrical step's count of the covers.
void gen_drive_panel_timers_step();
