/*
 * Asks the platform for the ids of four named messages and keeps them in globals, where 0 means
 * not registered.
 */
#include "sim/registered_messages.h"
#include "base/load_values.h"

#include "platform/win.h"

uint32_t g_msg_command = 0;
uint32_t g_msg_failure = 0;
uint32_t g_msg_qv = 0;
uint32_t g_msg_multicrew = 0;

void register_module_messages() {
    // An id once obtained is kept, so a repeated call tries only those still 0.
    if (!g_msg_command) g_msg_command = plat::register_window_message("Jexa737VIZ_MSG_GAU");
    if (!g_msg_failure) g_msg_failure = plat::register_window_message("Jexa737VIZ_FAILURE_MSG_SDK");
    if (!g_msg_qv) g_msg_qv = plat::register_window_message("Jexa737VIZ_QV_MSG_GAU");
    if (!g_msg_multicrew) g_msg_multicrew = plat::register_window_message("Jexa737VIZ_MULTICREW_MSG_GAU");
}

LOAD_VALUES(g_msg_command, g_msg_failure, g_msg_multicrew, g_msg_qv)
