#include "fmc/route/route.h"

// No active route is kept: there is nothing to rebuild and no landing altitude to pass on.
void rebuild_active_route() {}
void landing_altitude_for_pressurisation() {}
