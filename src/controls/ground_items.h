// Doors' service panels and ground items: chocks, covers, gear pins, ground equipment.
#pragma once

// Start-up reset; with keep_placed the chocks and the probe and engine covers keep their states (a
// cold-and-dark start left from a previous run of the module).
void ground_items_startup_reset(bool keep_placed);
