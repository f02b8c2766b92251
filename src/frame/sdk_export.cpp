#include "frame/sdk_export.h"

void sdk_export_state() {}
void sdk_timer_tick(plat::Window, uint32_t, uintptr_t, uint32_t) {}
