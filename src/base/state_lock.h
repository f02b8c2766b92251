// One module-wide lock: held by the main thread whenever the simulator calls into the module, and by every
// other thread while it touches records the main thread also uses. Re-entered when an event the module sends
// comes straight back into one of its handlers.
#pragma once
#include <mutex>

#include "platform/win.h"

extern std::recursive_mutex g_state_mutex;
// Joins a thread that may be waiting for the state lock. The caller holds the lock once, as every call of the
// simulator into the module does; it is released for the join and taken again.
void join_releasing_state_lock(plat::Thread thread);
