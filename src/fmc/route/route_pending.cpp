#include "fmc/route/route.h"

// The routes are not built yet: there is no active route to rebuild.
void rebuild_active_route() {}
void landing_altitude_for_pressurisation() {}
