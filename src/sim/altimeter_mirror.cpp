#include "sim/altimeter_mirror.h"

double g_altimeter_mb[4];
double g_altimeter_inhg[4];
