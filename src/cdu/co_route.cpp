/*
 * Keeps a name per route; only a to z are capitalised, and the result is always terminated.
 */
#include "cdu/co_route.h"
#include "base/load_values.h"

#include <cstring>

char g_co_route_name[2][25];

void co_route_name_from_file(int32_t route, const char* name) {
    char* co = g_co_route_name[route];
    size_t n = strnlen(name, 23);
    for (size_t i = 0; i < n; ++i) co[i] = (name[i] >= 'a' && name[i] <= 'z') ? char(name[i] - 32) : name[i];
    co[n] = 0;
}

LOAD_VALUES(g_co_route_name)
