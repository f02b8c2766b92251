// The company route name per route (RTE 1, RTE 2): typed on the RTE page or loaded with a company route file.
#pragma once
#include <cstdint>

extern char g_co_route_name[2][25];

// The name of a loaded company route file, in capitals and cut to 23 characters; route 0 is RTE 1.
void co_route_name_from_file(int32_t route, const char* name);
