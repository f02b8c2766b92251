// Electrical metering display and maintenance page.
#pragma once

extern char g_elec_maint_text[27];

// Advances the ELEC maintenance page: only on the ground with DC meters at 7 and AC meters at 6.
void elec_maint_button_step();
