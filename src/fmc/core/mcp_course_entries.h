// The MCP's course windows set: by the crew's knobs and entries, by the tuned station's radial or the
// approach's course, and by the simulator's courses at start-up.
#pragma once
#include <cstdint>

// The course window of `side` (0 left, 1 right) shows `degrees`.
void mcp_course_set(int32_t side, int32_t degrees);
