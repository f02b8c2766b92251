#include "systems/irs_model.h"

int32_t g_irs_state[2];
double g_position[2] = {-200.0, -200.0};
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

AdiruAirData g_adiru[2];
double g_irs_heading;
uint8_t g_side_instrument_ok[2];
