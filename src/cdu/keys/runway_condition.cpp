#include "cdu/keys/runway_condition.h"

int32_t g_runway_condition = 1;
