#include "base/state_lock.h"

std::recursive_mutex g_state_mutex;
