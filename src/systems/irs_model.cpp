#include "systems/irs_model.h"

#include <cstring>

double g_irs_entered_position[2][2] = {{-200.0, -200.0}, {-200.0, -200.0}};
uint8_t g_irs_entered_lat[2], g_irs_entered_lon[2];
double g_irs_position_error_nm[2];
double g_irs_position_error_course[2];
uint8_t g_irs_align_fault_reported[2];
int32_t g_irs_align_start_timer[2] = {-1, -1};
int32_t g_irs_att_pass_timer[2] = {-1, -1};
int32_t g_irs_shutdown_timer[2] = {-1, -1};
int32_t g_irs_align_setup_timer[2] = {-1, -1};
int32_t g_irs_align_time[2] = {-1, -1};
int32_t g_irs_heading_set_timer[2] = {-1, -1};
int32_t g_irs_display_state[2];
int32_t g_irs_display_test_timer[2][2] = {{-1, -1}, {-1, -1}};
double g_irs_entered_heading;
double g_irs_heading_offset;
IrsMessageList g_irs_messages[2];

namespace {
void copy_text(char* to, size_t size, const char* from) {
    size_t n = strnlen(from, size - 1);
    std::memcpy(to, from, n);
    to[n] = 0;
}
}  // namespace

void irs_message_add(int32_t irs, int32_t code, const char* maint_code, const char* text) {
    if (static_cast<uint32_t>(irs) > 1) return;
    IrsMessageList& l = g_irs_messages[irs];
    int32_t kept = 0;
    for (int32_t i = 0; i < l.count; ++i)
        if (l.messages[i].code != code) l.messages[kept++] = l.messages[i];
    if (kept > kIrsMessageCapacity - 1) kept = kIrsMessageCapacity - 1;
    for (int32_t i = kept; i > 0; --i) l.messages[i] = l.messages[i - 1];
    l.messages[0].code = code;
    copy_text(l.messages[0].maint_code, sizeof l.messages[0].maint_code, maint_code);
    copy_text(l.messages[0].text, sizeof l.messages[0].text, text);
    l.count = kept + 1;
    l.cursor = 0;
    l.fresh = 1;
}
