// Electrical metering display and maintenance page.
#pragma once

extern char g_elec_maint_text[27];
