// SimConnect messages through the link's dispatch: a series of messages, each a two-byte length and that
// many bytes (the message as the simulator sends it, its id at byte 8).
#include <cstring>
#include <vector>

#include "fuzz_support.h"
#include "sim/simconnect_link.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::begin_module_input(false);
    fuzz::Reader in{data, size};
    uint16_t n;
    while (in.take(&n, 2)) {
        size_t len = n < in.left ? n : in.left;
        // Exactly the received bytes on the heap, so that a read past them is caught.
        std::vector<uint8_t> message(in.p, in.p + len);
        in.p += len;
        in.left -= len;
        simconnect_dispatch(reinterpret_cast<const plat::sc::Recv*>(message.data()), static_cast<uint32_t>(len), nullptr);
        FUZZ_CHECK(std::memchr(g_sim_title, 0, sizeof g_sim_title) != nullptr);
        FUZZ_CHECK(std::memchr(g_sim_atc_id, 0, sizeof g_sim_atc_id) != nullptr);
    }
    fuzz::end_module_input();
    return 0;
}
