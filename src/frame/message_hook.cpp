/*
 * Keeps the message values and hook state, and passes every hooked call on to the next hook
 * unchanged.
 */
#include "frame/message_hook.h"

uint32_t g_msg_command = 0;
uint32_t g_msg_failure = 0;
uint32_t g_msg_qv = 0;
uint32_t g_msg_multicrew = 0;
plat::Hook g_callwndproc_hook = nullptr;
uint8_t g_callwndproc_hook_installed = 0;

intptr_t copydata_hook(int32_t code, uintptr_t wparam, intptr_t lparam) {
    return plat::call_next_hook(g_callwndproc_hook, code, wparam, lparam);
}
