#include "systems/elec_metering.h"

char g_elec_maint_text[27];

void elec_maint_button_step() {}
