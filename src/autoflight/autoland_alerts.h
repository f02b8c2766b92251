// The engine display's autoland alerts: NO AUTOLAND (status 3) and NO LAND 3 (status 2).
#pragma once
#include <cstdint>

extern uint8_t g_no_autoland_alert, g_land2_alert;
