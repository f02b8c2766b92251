#include "controls/command_bus.h"

#include <cstring>

#include "frame/message_hook.h"
#include "frame/startup.h"
#include "platform/win.h"

void send_control_command(int32_t id, double play, double value, double value2) {
    g_sim_hwnd = plat::find_window("FS98MAIN", nullptr);
    if (!g_sim_hwnd || !g_msg_command) return;
    // The receiver reads 32 bytes of a declared 34; the last two are zero.
    uint8_t buffer[34] = {};
    ControlCommand c{id, {}, play, value, value2};
    std::memcpy(buffer, &c, sizeof c);
    plat::CopyData data{g_msg_command, sizeof buffer, buffer};
    plat::send_message(g_sim_hwnd, plat::kWmCopyData, 0, reinterpret_cast<intptr_t>(&data));
}

// Commands reach no control until the dispatcher exists.
void dispatch_control_command(int32_t, double, double, double) {}
