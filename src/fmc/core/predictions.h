// The predictions' route markers, as the route edits reset them.
#pragma once

// Top of climb, top of descent, the destination runway, the marker lists and the approach reference.
void prediction_markers_reset();
// The step points, level-offs and speed changes after a new cruise altitude or step size.
void step_markers_clear();
