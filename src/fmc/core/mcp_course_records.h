// The MCP's course windows, as the course knobs, the CDU's NAV tuning, the radio autotuning and the start-up
// synchronisation set them through the FMC's course operation.
// Records and types only: the layers below the FMC read them.
#pragma once
#include <cstdint>

extern int32_t g_mcp_course_1;
extern int32_t g_mcp_course_2;
