// The generator drive disconnect switches, one guarded switch per engine (0 engine 1, 1 engine 2). The
// visible state, the cover timer and the click flag are the electrical panel's (g_drive_disc_guard: 0 cover
// closed, 1 open at normal, 2 pushed); the switch keeps a lever memory apart from it, and the cover opens
// onto the remembered lever.
#pragma once
#include <cstdint>

extern uint8_t g_gen_drive_lever[2];  // 1 normal, 2 pushed

void ctl_gen_drive_disconnect_click(uint8_t play, int32_t side);
// position = value + 1: 1 normal, 2 pushed; a non-zero second value operates the switch under a closed cover.
void ctl_gen_drive_disconnect_set(uint8_t play, int32_t side, int32_t position, int32_t cover_open);
