#include "fmc/route/route.h"

// The state files carry no route legs, so a load leaves nothing to rebuild, and the landing altitude stays the
// pressurisation panel's own.
void rebuild_active_route() {}
void landing_altitude_for_pressurisation() {}
