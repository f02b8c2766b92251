// The required navigation performance, NM: the crew's entry, else the FMC's default. Records only.
#pragma once

extern double g_rnp;
