// Routes and their edits.
#pragma once

// Rebuilds the active route's legs after a state load.
void rebuild_active_route();
// The pressurisation's landing altitude from the active route's destination.
void landing_altitude_for_pressurisation();
