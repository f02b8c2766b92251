#include "fmc/core/fmc_steps.h"

// This step leaves its values as they stand.
void init_ref_names_upkeep() {}
