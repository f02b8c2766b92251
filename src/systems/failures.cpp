#include "systems/failures.h"

void failure_slots_reset() {}
void failure_effects_clear() {}
void update_failure_scheduler() {}
void set_failure_active(int32_t, uint8_t) {}
