// The registered messages' ids, as the message hook registered them: the command bus's, the failure
// messages', the quick-view states' and the multicrew states'.
#pragma once
#include <cstdint>

extern uint32_t g_msg_command;
extern uint32_t g_msg_failure;
extern uint32_t g_msg_qv;
extern uint32_t g_msg_multicrew;
