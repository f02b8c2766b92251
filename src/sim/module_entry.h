// Every call into the module from outside it (the simulator's gauge services, hooks, timers, key events,
// SimConnect messages, other programs' messages) holds the state lock for its whole length, so it never runs
// beside a worker thread that touches the same records. Re-entered when a key event the module sends comes
// straight back into its handler.
#pragma once
#include <mutex>

#include "base/state_lock.h"

class ModuleEntry {
public:
    ModuleEntry() : lock_(g_state_mutex) {}
    ModuleEntry(const ModuleEntry&) = delete;
    ModuleEntry& operator=(const ModuleEntry&) = delete;

private:
    std::lock_guard<std::recursive_mutex> lock_;
};
