// The user's key assignments: one per command id, as the manager program keeps them.
#pragma once
#include <cstdint>

#include "links/key_assignment_table.h"

// Commands that a held key sends again at each auto-repeat (knobs, rockers, test switches held down).
bool key_command_repeats(int32_t id);
