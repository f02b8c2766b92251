/*
 * Holds the one table of key assignments, indexed by command id.
 */
#include "links/key_assignment_table.h"
#include "base/load_values.h"

KeyAssignment g_key_assignments[kCommandCount];

LOAD_VALUES(g_key_assignments)
