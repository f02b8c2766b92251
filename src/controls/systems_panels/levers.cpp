/*
 * Defines the tiller angle shown in the cockpit and hands it to LOAD_VALUES.
 */
#include "controls/systems_panels/levers.h"
#include "base/load_values.h"

double g_tiller_angle;

LOAD_VALUES(g_tiller_angle)
