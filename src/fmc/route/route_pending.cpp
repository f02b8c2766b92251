#include "fmc/route/route.h"

// The state files carry no route legs, so a load leaves nothing to rebuild.
void rebuild_active_route() {}
