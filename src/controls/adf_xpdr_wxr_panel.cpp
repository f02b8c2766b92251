#include "controls/panel_commands.h"

// The ADF, transponder and weather radar handlers are not built yet: their ids reach the panel and do nothing.
void adf_xpdr_wxr_panel_command(int32_t, double, double, double) {}
