#include "sim/gauge_api.h"

extern "C" {
__attribute__((visibility("default"))) plat::ImportTableRecord ImportTable = {{{plat::kPanelsImportId, nullptr}, {0, nullptr}}};
}

void trigger_key_event(uint32_t event_id, uint32_t value) {
    if (g_panels && g_panels->trigger_key_event) g_panels->trigger_key_event(event_id, value);
}
