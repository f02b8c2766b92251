// The registered messages outside programs send to the simulator window, through the module's call-window
// hook: control commands, failure records, quick-save names and multicrew states. The input is a series of
// messages: a byte choosing the message (command, failure, quick-save, multicrew, or an unregistered one),
// a byte of payload length, then the payload.
#include <vector>

#include "fuzz_support.h"
#include "links/message_hook.h"
#include "systems/failures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::begin_module_input(false);
    fuzz::Reader in{data, size};
    while (in.left >= 2) {
        uint8_t which = in.byte();
        size_t n = in.byte();
        if (n > in.left) n = in.left;
        // Exactly the sent bytes on the heap, so that a read past them is caught.
        std::vector<uint8_t> payload(in.p, in.p + n);
        in.p += n;
        in.left -= n;
        const uint32_t kinds[5] = {g_msg_command, g_msg_failure, g_msg_qv, g_msg_multicrew, 0xC0FFu};
        plat::CopyData cd{kinds[which % 5], static_cast<uint32_t>(n), payload.empty() ? nullptr : payload.data()};
        plat::send_message(fuzz::sim_window(), plat::kWmCopyData, 0, reinterpret_cast<intptr_t>(&cd));
        for (int i = 0; i < kFailureSlotCount; ++i) FUZZ_CHECK(g_failures[i].index == i);
    }
    fuzz::end_module_input();
    return 0;
}
