// The aircraft fuel file "<add-on folder>\Config.ini": a section per variant ("737-8", ...) that can preload
// the three tanks once ("LoadFuel" 1, written back to "0") and choose the cabin seat map.
#pragma once

// Reads the variant's section and applies it; the fuel step calls it once a run.
void fuel_file_apply();
