// The electrical metering's share of the electrical step and its reset.
#pragma once

// Meter values from the network just solved (the electrical step calls both every update).
void elec_metering_update();
void elec_maint_page_text();
void elec_metering_reset();   // a blank maintenance line
