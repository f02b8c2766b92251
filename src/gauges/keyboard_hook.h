// The keyboard hook: assigned keys operate controls and type into a CDU.
#pragma once
#include <cstdint>

#include "cdu/keys/cdu_keys.h"
#include "platform/win.h"

extern plat::Hook g_keyboard_hook;
extern uint8_t g_keyboard_hook_installed;
extern int32_t g_key_modifiers;   // shift 1 + ctrl 2 + alt 4 at the last keystroke
extern int32_t g_key_shift, g_key_ctrl, g_key_alt;

intptr_t keyboard_hook(int32_t code, uintptr_t wparam, intptr_t lparam);

// The CDU key a virtual key types in keyboard-entry mode; both null for a key that types nothing.
struct CduEntryKey {
    CduScratchpadKey scratchpad;
    CduPageKey page;
};
CduEntryKey cdu_entry_key(uint32_t virtual_key);
void install_keyboard_hook();
// The hook removed at shutdown; one the system refuses to remove stays installed.
void remove_keyboard_hook();
