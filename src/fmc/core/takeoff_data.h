// Takeoff speeds the FMC computes; -1.0 while not computed.
#pragma once

extern double g_v2;
