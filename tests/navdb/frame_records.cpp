// The start-up's records that the navigation loaders read, for test programs that do not run the start-up.
#include <mutex>

#include "frame/startup.h"
#include "frame/state_lock.h"

char g_navdata_root[kPathSize];
std::recursive_mutex g_state_mutex;
