#include "fmc/core/predictions.h"

// No prediction runs, so no marker is placed and there is nothing to take back.
void prediction_markers_reset() {}
void step_markers_clear() {}
