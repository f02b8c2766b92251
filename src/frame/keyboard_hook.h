// The keyboard hook: assigned keys operate controls and type into a CDU.
#pragma once
#include <cstdint>

#include "platform/win.h"

extern plat::Hook g_keyboard_hook;
extern uint8_t g_keyboard_hook_installed;

intptr_t keyboard_hook(int32_t code, uintptr_t wparam, intptr_t lparam);
