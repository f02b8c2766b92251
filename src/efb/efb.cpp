#include "efb/efb.h"

void efb_start() {}
void efb_stop() {}
void efb_load_resources() {}
void efb_free_resources() {}
void efb_sync_with_aircraft() {}
void count_airport_map_files() {}
