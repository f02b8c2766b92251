#include "state/state_files.h"

void save_state_file(const char*, int32_t) {}
int32_t load_state_file(const char*, int32_t) { return 0; }

int32_t load_state_thread(LoadRequest request) {
    load_state_file(request.name, request.mode);
    return 0;
}
