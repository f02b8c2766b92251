#include "frame/partner_messages.h"

// The partner messages' handlers are not built yet: the messages arrive and change nothing.
void handle_qv_message(int32_t, const char*, double) {}
void handle_multicrew_message(int32_t, double, double, double) {}
