#include "hud/hgs.h"

void isfd_update() {}
void hgs_compute_data() {}
void hgs_mode_select() {}
void hgs_flags_update() {}
void hgs_reset_for_startup() {}
