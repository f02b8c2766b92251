// Named counters a module publishes for the simulator's side (the host prints them in its summary).
#pragma once
#include <cstdint>

namespace plat {

void publish_counter(const char* name, int64_t value);
int64_t read_counter(const char* name, int64_t fallback);

}  // namespace plat
