// The manager exchange with a block the manager program wrote: the input is a series of writes into the
// block (four bytes of offset, a byte of length, the bytes) each followed by a byte of how many updates
// (0-3) run the exchange. The block starts each input as the module left it after start-up.
#include <cstring>
#include <vector>

#include "fuzz_support.h"
#include "gauges/key_assignments.h"
#include "links/manager_exchange.h"
#include "links/shared_blocks.h"
#include "systems/failures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::begin_module_input(true);
    FUZZ_CHECK(g_manager_view != nullptr);
    static std::vector<uint8_t> initial(g_manager_view, g_manager_view + kManagerRecordSize);
    std::memcpy(g_manager_view, initial.data(), kManagerRecordSize);

    fuzz::Reader in{data, size};
    uint32_t offset;
    while (in.take(&offset, 4)) {
        offset %= kManagerRecordSize;
        size_t n = in.byte();
        if (n > in.left) n = in.left;
        if (n > kManagerRecordSize - offset) n = kManagerRecordSize - offset;
        std::memcpy(g_manager_view + offset, in.p, n);
        in.p += n;
        in.left -= n;
        for (int u = in.byte() % 4; u > 0; --u) manager_exchange();
        for (const KeyAssignment& k : g_key_assignments) FUZZ_CHECK(std::memchr(k.name, 0, sizeof k.name) != nullptr);
        for (int i = 0; i < kFailureSlotCount; ++i) FUZZ_CHECK(g_failures[i].index == i);
    }
    fuzz::end_module_input();
    return 0;
}
