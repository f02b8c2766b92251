// The registered messages' ids: the command bus's, the failure messages', the quick-view states' and the
// multicrew states'.
#pragma once
#include <cstdint>

extern uint32_t g_msg_command;
extern uint32_t g_msg_failure;
extern uint32_t g_msg_qv;
extern uint32_t g_msg_multicrew;

// Registers each message that has no id yet.
void register_module_messages();
