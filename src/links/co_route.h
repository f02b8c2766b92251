// The company route name per route (RTE 1, RTE 2), loaded with a company route file. Records only.
#pragma once

extern char g_co_route_name[2][25];
