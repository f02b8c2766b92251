#include "animation/vc_windows.h"

double g_window_open[2];
