#include "systems/mirror_inputs.h"

MirrorInputs g_mirror_inputs;
