/*
 * Holds the one shared array of ground vehicles, all gone at load.
 */
#include "systems/exterior_items.h"
#include "base/load_values.h"

ExteriorItem g_exterior_items[kExteriorItemCount];

LOAD_VALUES(g_exterior_items)
