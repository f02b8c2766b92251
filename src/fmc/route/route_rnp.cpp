#include "fmc/route/route_rnp.h"

double g_rnp;
