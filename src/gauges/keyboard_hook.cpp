/*
 * Listens to the keyboard through a Windows hook and turns keys into commands or CDU entries. Each
 * key message first refreshes the modifier state; it then either fires the commands assigned to
 * the key or, while a CDU is in entry mode, types into that CDU and is kept from the rest of the
 * program. The hook must be installed before any of this runs, and its handle is kept for passing
 * messages on and for the removal.
 */
#include "gauges/keyboard_hook.h"
#include "base/load_values.h"


#include "cdu/cdu_lamps.h"
#include "controls/bus/command_bus.h"
#include "gauges/key_assignments.h"
#include "links/shared_blocks.h"
#include "sim/module_context.h"
#include "sim/module_entry.h"

plat::Hook g_keyboard_hook = nullptr;
uint8_t g_keyboard_hook_installed = 0;
int32_t g_key_modifiers = 0;
int32_t g_key_shift = 0, g_key_ctrl = 0, g_key_alt = 0;

namespace {

// Bits 30 and 31 of the message's lParam: the key was already down before it, and the key is being
// released. At a release Windows sets both.
constexpr uint32_t kPreviousDown = 1u << 30;
constexpr uint32_t kKeyUp = 1u << 31;
constexpr int32_t kClrIds[2] = {1196, 1268};

constexpr CduScratchpadKey kLetterKeys[26] = {
    cdu_key_a, cdu_key_b, cdu_key_c, cdu_key_d, cdu_key_e, cdu_key_f, cdu_key_g, cdu_key_h, cdu_key_i,
    cdu_key_j, cdu_key_k, cdu_key_l, cdu_key_m, cdu_key_n, cdu_key_o, cdu_key_p, cdu_key_q, cdu_key_r,
    cdu_key_s, cdu_key_t, cdu_key_u, cdu_key_v, cdu_key_w, cdu_key_x, cdu_key_y, cdu_key_z};
constexpr CduScratchpadKey kDigitKeys[10] = {cdu_key_0, cdu_key_1, cdu_key_2, cdu_key_3, cdu_key_4,
                                             cdu_key_5, cdu_key_6, cdu_key_7, cdu_key_8, cdu_key_9};

bool is_clear_key(uint32_t vk) { return vk == 0x08 || vk == 0x0C || vk == 0x2E; }

// Windows reports a key that is down by the top bit of the state, which makes the value negative.
int32_t held(uint32_t vk, int32_t value) { return plat::get_key_state(vk) < 0 ? value : 0; }

void read_modifiers() {
    g_key_shift = held(plat::kVkShift, 1);
    g_key_ctrl = held(plat::kVkControl, 2);
    g_key_alt = held(plat::kVkMenu, 4);
    // The parts 1, 2 and 4 give each combination its own sum, such as 3 for Shift with Ctrl.
    g_key_modifiers = g_key_shift + g_key_ctrl + g_key_alt;
}

// A key-down sends every command bound to it; a held key repeats only the repeating ones; a key-up is
// sent only as the release of the CDU CLR keys.
void send_bindings(uint32_t vk, uint32_t flags) {
    // Goes through the whole table without stopping at a match, so one key can send several
    // commands.
    for (int32_t c = 0; c < kCommandCount; ++c) {
        const KeyAssignment& k = g_key_assignments[c];
        // The modifiers must be equal, not merely included: a command assigned to a bare key does
        // not fire while Shift is held.
        if (!k.enabled || k.virtual_key != static_cast<int32_t>(vk) || k.modifiers != g_key_modifiers) continue;
        if (flags & kKeyUp) {
            if (c == kClrIds[0] || c == kClrIds[1]) send_control_command(c, 1.0, 1.0, 0.0);
        } else if (!(flags & kPreviousDown) || key_command_repeats(c)) {
            send_control_command(c, 1.0, 0.0, 0.0);
        }
    }
}

// A tap types at its key-up; a held key types at each auto-repeat and once more at the key-up.
void type_into_cdus(uint32_t vk, uint32_t flags) {
    for (int32_t cdu = 0; cdu < 2; ++cdu)
        if (g_cdu_keyboard_mode[cdu] == CduKeyboardMode::kEntry && (flags & kKeyUp) && is_clear_key(vk))
            cdu_key_clr(1, cdu, 1, 0);
    // The first key-down has this bit clear and types nothing; the key-up has it set, which is how
    // a short tap still types once.
    if (!(flags & kPreviousDown)) return;
    CduEntryKey key = cdu_entry_key(vk);
    for (int32_t cdu = 0; cdu < 2; ++cdu) {
        if (g_cdu_keyboard_mode[cdu] != CduKeyboardMode::kEntry) continue;
        if (key.scratchpad) key.scratchpad(1, cdu, 0, 0);
        if (key.page) key.page(1, cdu, 0);
    }
}

}  // namespace

// Gives one function, in the member that fits its signature, or two nulls for a key that means
// nothing to the CDU. 0x43 - 0x41 = 2 picks C, and the number pad's 0x65 - 0x60 = 5 picks the
// digit 5.
CduEntryKey cdu_entry_key(uint32_t vk) {
    if (vk >= 0x41 && vk <= 0x5A) return {kLetterKeys[vk - 0x41], nullptr};
    if (vk >= 0x30 && vk <= 0x39) return {kDigitKeys[vk - 0x30], nullptr};
    if (vk >= 0x60 && vk <= 0x69) return {kDigitKeys[vk - 0x60], nullptr};
    switch (vk) {
    case 0x20: return {cdu_key_sp, nullptr};
    case 0x6E:
    case 0xBE: return {cdu_key_dot, nullptr};
    case 0x6F:
    case 0xBF: return {cdu_key_slash, nullptr};
    case 0x6B:
    case 0x6D: return {cdu_key_plus_minus, nullptr};
    case 0x21: return {nullptr, cdu_key_prev_page};
    case 0x22: return {nullptr, cdu_key_next_page};
    case 0x08:
    case 0x0C:
    case 0x2E: return {cdu_key_clr, nullptr};
    default: return {nullptr, nullptr};
    }
}

intptr_t keyboard_hook(int32_t code, uintptr_t wparam, intptr_t lparam) {
    // A negative code is the system's business: hand it on untouched.
    if (code < 0) return plat::call_next_hook(g_keyboard_hook, code, wparam, lparam);
    ModuleEntry module_entry;
    // While the simulator is stalled keys are passed on without being acted on.
    if (g_sim_stalled) return plat::call_next_hook(g_keyboard_hook, code, wparam, lparam);
    // Has to come before send_bindings, which compares the assignments with the sum stored here.
    read_modifiers();
    uint32_t vk = static_cast<uint32_t>(wparam);
    uint32_t flags = static_cast<uint32_t>(lparam);
    bool entry = g_cdu_keyboard_mode[0] == CduKeyboardMode::kEntry || g_cdu_keyboard_mode[1] == CduKeyboardMode::kEntry;
    // Assigned commands rest while either CDU is in entry mode, so typing a letter does not fire
    // the command bound to it. Code 0 marks a message being taken from the queue; one that is
    // merely peeked at has another code and is not acted on.
    if (code == 0 && !entry && g_manager_view) send_bindings(vk, flags);
    if (code == 0) type_into_cdus(vk, flags);
    // A nonzero result keeps the key from its target window, so typed text does not also work the
    // simulator.
    if (entry) return 1;
    return plat::call_next_hook(g_keyboard_hook, code, wparam, lparam);
}

void install_keyboard_hook() {
    if (g_keyboard_hook_installed) return;
    g_keyboard_hook = plat::set_windows_hook(plat::kHookKeyboard, keyboard_hook);
    // If Windows refuses the hook the flag stays 0, and a later call tries again.
    if (g_keyboard_hook) g_keyboard_hook_installed = 1;
}

void remove_keyboard_hook() {
    // The handle and the flag are cleared only after a successful removal, so a failed one can be
    // repeated.
    if (g_keyboard_hook_installed && plat::unhook_windows_hook(g_keyboard_hook)) {
        g_keyboard_hook_installed = 0;
        g_keyboard_hook = nullptr;
    }
}

LOAD_VALUES(g_key_alt, g_key_ctrl, g_key_modifiers, g_key_shift, g_keyboard_hook, g_keyboard_hook_installed)
