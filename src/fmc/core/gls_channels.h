// The GLS channel each side's receiver is tuned to, as the FMC's autotune sets it; the ND and PFD show it.
// Records only.
#pragma once

extern char g_gls_channel[2][6];
