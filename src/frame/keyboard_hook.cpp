/*
 * Hands every keyboard hook call on to the next hook unchanged.
 */
#include "frame/keyboard_hook.h"

plat::Hook g_keyboard_hook = nullptr;
uint8_t g_keyboard_hook_installed = 0;

intptr_t keyboard_hook(int32_t code, uintptr_t wparam, intptr_t lparam) {
    return plat::call_next_hook(g_keyboard_hook, code, wparam, lparam);
}
