// Simulator key events through the module's key-event handler: a series of (event id, value) pairs, the id
// as an offset from the first simulator event (65536) in two bytes, the value in four.
#include "controls/keys/sim_key_events.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::begin_module_input(false);
    fuzz::Reader in{data, size};
    uint16_t offset;
    int32_t value;
    while (in.take(&offset, 2) && in.take(&value, 4)) {
        uint32_t id = 65536u + offset % 2048u;
        handle_sim_key_event(id, static_cast<uint32_t>(value), nullptr);
    }
    fuzz::end_module_input();
    return 0;
}
