#include "controls/ground_items.h"

void ground_items_startup_reset(bool) {}
