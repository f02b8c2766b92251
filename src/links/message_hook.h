// The call-window hook that receives the registered messages of the command bus and of outside programs.
#pragma once
#include <cstdint>

#include "sim/registered_messages.h"
#include "platform/win.h"

extern plat::Hook g_callwndproc_hook;
extern uint8_t g_callwndproc_hook_installed;

intptr_t copydata_hook(int32_t code, uintptr_t wparam, intptr_t lparam);
// Registers the messages and hooks the simulator window once; the failure slots start cleared.
void install_message_hook();
// The hook removed at shutdown; one the system refuses to remove stays installed.
void remove_message_hook();
