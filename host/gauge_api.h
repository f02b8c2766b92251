// The simulator's gauge API table that the host hands to the module through its import table.
#pragma once
#include "platform/gauge.h"

namespace host {

extern plat::GaugeApi g_gauge_api;

// The simulator's side of a key event: logged, counted, then handed to every registered handler.
int32_t send_key_event(uint32_t event_id, uint32_t value);

// A name the 3-D models declare: check_named_variable finds it from now on.
void declare_named_variable(const char* name);

}  // namespace host
