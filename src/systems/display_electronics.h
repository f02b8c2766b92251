// The display electronics units: which is ready, which display units are blank and which format each half of
// each display unit shows, from the source switch, the two display selectors, power and failures.
#pragma once

void display_electronics_step();
