// The CDUs' share of the FMC step.
#pragma once

// Runs the deferred EXEC and the key queues on the FMC power as the last frame left it, takes both FMCs' and
// CDUs' power, forces the MENU page of a failed FMC, sets the lamps, follows the CDU windows and gives the
// release clicks, in that order.
void cdu_keys_step();
