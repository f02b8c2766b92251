// The companion manager's part: it creates the five shared-memory blocks that the module opens.
#pragma once

namespace host {

// Removes stale blocks of the same names first; false when a block could not be made.
bool companion_create_blocks();
void companion_remove_blocks();

}  // namespace host
