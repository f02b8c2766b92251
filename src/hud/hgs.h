// Head-up guidance computer and standby instrument steps.
#pragma once

void isfd_update();
void hgs_compute_data();
void hgs_mode_select();
void hgs_flags_update();
// The HGS data record zeroed, then its start-up values set (frame 10).
void hgs_reset_for_startup();
