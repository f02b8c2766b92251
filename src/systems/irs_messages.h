// The IRS maintenance message lists, by IRS (0 left, 1 right), kept by the IRS step, the ISDU and the POS
// pages.
#pragma once
#include <cstdint>

// The maintenance lists: a code is listed once, newest first; a full list takes nothing more.
void irs_message_add(int32_t irs, int32_t code, const char* maint_code, const char* text);
void irs_message_remove(int32_t irs, int32_t code);
