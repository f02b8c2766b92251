/*
 * Clicking an app button does nothing, and the outcome keeps its defaults.
 */
#include "efb/efb_main_homes.h"

#include "efb/efb_units.h"


void efb_click_app_buttons(EfbUnit*, int32_t, EfbClickOutcome*) {}
