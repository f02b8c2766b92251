// One module-wide lock: held by the main thread whenever the simulator calls into the module, and by every
// other thread while it touches records the main thread also uses. Re-entered when an event the module sends
// comes straight back into one of its handlers.
#pragma once
#include <mutex>

extern std::recursive_mutex g_state_mutex;
