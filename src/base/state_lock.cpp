/*
 * Joins a thread with the state lock released, since one waiting for it could never end.
 */
#include "base/state_lock.h"
#include "base/load_values.h"

std::recursive_mutex g_state_mutex;

void join_releasing_state_lock(plat::Thread thread) {
    g_state_mutex.unlock();
    plat::thread_join(thread);
    g_state_mutex.lock();
}

LOAD_VALUES(g_state_mutex)
