/*
 * Holds both course windows behind one setter, which stores the degrees as given; a side other
 * than 0 means the right.
 */
#include "fmc/core/mcp_course_entries.h"
#include "base/load_values.h"

#include "fmc/core/mcp_course_records.h"

int32_t g_mcp_course_1;
int32_t g_mcp_course_2;

void mcp_course_set(int32_t side, int32_t degrees) { (side == 0 ? g_mcp_course_1 : g_mcp_course_2) = degrees; }

LOAD_VALUES(g_mcp_course_1, g_mcp_course_2)
