/*
 * Storage for the step position that each CDU keeps for itself.
 */
#include "cdu/plan_step.h"
#include "base/load_values.h"

int32_t g_plan_step[2];

LOAD_VALUES(g_plan_step)
