/*
 * Carries a control command from the sender to its handler. send_control_command packs it into a
 * window message; dispatch_control_command looks up the panel for the id, and a panel that keeps
 * its commands as rows passes them to run_command_rows.
 */
#include "controls/bus/command_bus.h"

#include <cmath>
#include <cstring>

#include "controls/bus/command_rows.h"
#include "controls/bus/panel_commands.h"
#include "sim/registered_messages.h"
#include "sim/module_context.h"
#include "sim/module_context_ops.h"
#include "platform/win.h"
#include "base/numeric.h"

uint8_t command_play_flag(double play) { return play == 0.0 ? 0 : 1; }

int32_t command_int(double value) {
    // The range is tested first because casting a double that does not fit is undefined in C++.
    if (!fits_i32(value)) return INT32_MIN;
    return static_cast<int32_t>(value);
}

void send_control_command(int32_t id, double play, double value, double value2) {
    const plat::Window sim = sim_window_refind();
    if (!sim || !g_msg_command) return;
    uint8_t buffer[kCommandMessageSize] = {};
    ControlCommand c{};
    c.id = id;
    c.play = play;
    c.value = value;
    c.value2 = value2;
    std::memcpy(buffer, &c, sizeof c);
    plat::CopyData data{g_msg_command, kCommandMessageSize, buffer};
    // The send is synchronous, so the buffer and the record may live on this stack frame.
    plat::send_message(sim, plat::kWmCopyData, 0, reinterpret_cast<intptr_t>(&data));
}

void dispatch_control_command(int32_t id, double play, double value, double value2) {
    if (static_cast<uint32_t>(id) >= static_cast<uint32_t>(kCommandCount)) return;
    if (PanelCommand route = command_route(id)) route(id, play, value, value2);
}

void run_command_rows(std::span<const CommandRow> rows, int32_t id, double play, double value, double value2) {
    const CommandInput in{id, play, command_play_flag(play), command_int(value), value, value2};
    for (const CommandRow& row : rows)
        if (row.holds(id)) {
            // The search ends at the first row holding the id, even if that row has no call.
            if (row.call) row.call(row, in);
            return;
        }
}
