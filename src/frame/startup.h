// Module start-up: the simulator window, the folder paths, hooks, shared memory, links and data loads.
#pragma once
#include <cstdint>

#include "sim/module_context.h"

void module_startup();
