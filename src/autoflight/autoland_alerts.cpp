#include "autoflight/autoland_alerts.h"

uint8_t g_no_autoland_alert, g_land2_alert;
