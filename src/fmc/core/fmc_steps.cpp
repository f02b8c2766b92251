#include "fmc/core/fmc_steps.h"

