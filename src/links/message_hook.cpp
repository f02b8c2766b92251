/*
 * Receives WM_COPYDATA traffic through a call-window hook and routes each payload by its sender's
 * id to the control, failure, quick-view or multicrew handler. Installing the hook registers the
 * ids that copydata_hook later compares against, so registration comes first. A payload is read
 * only once its size covers the fields of its kind, and the message then goes on along the hook
 * chain.
 */
#include "links/message_hook.h"
#include "base/load_values.h"

#include <cstring>

#include "controls/bus/command_bus.h"
#include "sim/module_entry.h"
#include "links/partner_messages.h"
#include "systems/failures.h"
#include "sim/registered_messages.h"
#include "systems/failure_scheduler.h"

plat::Hook g_callwndproc_hook = nullptr;
uint8_t g_callwndproc_hook_installed = 0;

namespace {

// Payloads shorter than these are ignored: the fields past the sent bytes would be read from beyond them.
constexpr uint32_t kCommandRecord = 32;
constexpr uint32_t kFailureRecord = 49;
constexpr uint32_t kQvRecord = 48;
constexpr uint32_t kQvNameSize = 36;
constexpr uint32_t kMulticrewRecord = 32;

// Copied bytewise, since nothing guarantees that a payload is aligned for a double.
double f64_at(const uint8_t* p, size_t offset) {
    double v;
    std::memcpy(&v, p + offset, sizeof v);
    return v;
}
int32_t i32_at(const uint8_t* p, size_t offset) {
    int32_t v;
    std::memcpy(&v, p + offset, sizeof v);
    return v;
}

// The 36 name bytes may lack a terminator, so a 37th byte is added and set to zero.
void on_qv(const uint8_t* p) {
    char name[kQvNameSize + 1];
    std::memcpy(name, p + 4, kQvNameSize);
    name[kQvNameSize] = 0;
    handle_qv_message(i32_at(p, 0), name, f64_at(p, 40));
}

void on_copydata(const plat::CopyData& cd) {
    const auto* p = static_cast<const uint8_t*>(cd.ptr);
    if (!p) return;
    uintptr_t kind = cd.data;
    // Zero is turned away first, so an id that is still zero matches no sender.
    if (kind == 0) return;
    if (kind == g_msg_command) {
        if (cd.size >= kCommandRecord) dispatch_control_command(i32_at(p, 0), f64_at(p, 8), f64_at(p, 16), f64_at(p, 24));
    } else if (kind == g_msg_failure) {
        if (cd.size < kFailureRecord) return;
        // Zeroed, because only 49 bytes are copied in and the struct may be longer.
        FailureMessage m{};
        static_assert(sizeof m >= kFailureRecord);
        std::memcpy(&m, p, kFailureRecord);
        apply_failure_message(m);
    } else if (kind == g_msg_qv) {
        if (cd.size >= kQvRecord) on_qv(p);
    } else if (kind == g_msg_multicrew) {
        if (cd.size >= kMulticrewRecord)
            handle_multicrew_message(i32_at(p, 0), f64_at(p, 8), f64_at(p, 16), f64_at(p, 24));
    }
}

}  // namespace

intptr_t copydata_hook(int32_t code, uintptr_t wparam, intptr_t lparam) {
    ModuleEntry entry;
    const auto* info = reinterpret_cast<const plat::CallWndProcInfo*>(lparam);
    if (code == 0 && info && info->message == plat::kWmCopyData && info->lparam)
        on_copydata(*reinterpret_cast<const plat::CopyData*>(info->lparam));
    return plat::call_next_hook(g_callwndproc_hook, code, wparam, lparam);
}

void install_message_hook() {
    if (g_callwndproc_hook_installed) return;
    register_module_messages();
    g_callwndproc_hook = plat::set_windows_hook(plat::kHookCallWndProc, copydata_hook);
    // On failure the flag stays 0 and a later call tries again.
    if (g_callwndproc_hook) g_callwndproc_hook_installed = 1;
    failure_slots_reset();
}

void remove_message_hook() {
    // Both globals keep their values when unhooking fails, so removal can be repeated.
    if (g_callwndproc_hook_installed && plat::unhook_windows_hook(g_callwndproc_hook)) {
        g_callwndproc_hook_installed = 0;
        g_callwndproc_hook = nullptr;
    }
}

LOAD_VALUES(g_callwndproc_hook, g_callwndproc_hook_installed)
