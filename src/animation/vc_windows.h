// The virtual cockpit's sliding windows, as last sent to "VC_CAPT_Window_VAL" and "VC_FO_Window_VAL".
#pragma once

extern double g_window_open[2];   // captain, first officer: 0 closed .. 50 fully open
