/*
 * Defines the one zero-initialised record shared by systems' steps and mirror.
 */
#include "systems/mirror_inputs.h"
#include "base/load_values.h"

MirrorInputs g_mirror_inputs;

LOAD_VALUES(g_mirror_inputs)
