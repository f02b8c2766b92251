// The IRS model's records; the IRS controls change some directly and the IRS step runs the alignment from
// them. Index 0 IRS 1 (left), 1 IRS 2 (right).
#pragma once
#include <cstdint>

// 0 off, 1 aligning without a position, 2 aligned waiting for the position, 3 aligning with an entered
// position, 4 realigning from NAV, 5 position accepted, 6 navigating, 7 attitude.
extern int32_t g_irs_state[2];
extern double g_position[2];                  // latitude, longitude; -200.0 not set
extern double g_irs_entered_position[2][2];   // latitude, longitude; -200 none
extern uint8_t g_irs_entered_lat[2], g_irs_entered_lon[2];
extern double g_irs_position_error_nm[2];
extern double g_irs_position_error_course[2];
extern uint8_t g_irs_align_fault_reported[2];
extern int32_t g_irs_align_start_timer[2];    // 36
extern int32_t g_irs_att_pass_timer[2];       // 36
extern int32_t g_irs_shutdown_timer[2];       // 540
extern int32_t g_irs_align_setup_timer[2];    // 3: the step then sets the alignment time
extern int32_t g_irs_align_time[2];
extern int32_t g_irs_heading_set_timer[2];    // 36
extern int32_t g_irs_display_state[2];        // 3 the display is operating
extern int32_t g_irs_display_test_timer[2][2];   // 270 and 216
extern double g_irs_entered_heading;
extern double g_irs_heading_offset;

constexpr int kIrsMessageCapacity = 16;
struct IrsMessage {
    int32_t code;
    char maint_code[12];
    char text[25];
};
struct IrsMessageList {
    IrsMessage messages[kIrsMessageCapacity];
    int32_t count;
    int32_t cursor;
    uint8_t fresh;   // a message came in since the last CLR
};
extern IrsMessageList g_irs_messages[2];

// Per ADIRU (0, 1) the air data with their validity flags.
struct AdiruAirData {
    double altitude;         // feet
    double vertical_speed;   // ft/min
    double mach;
    double ias;              // knots
    double pitch;            // degrees
    double bank;             // degrees
    uint8_t air_data_valid;
    uint8_t altitude_valid;
    uint8_t mach_valid;
    uint8_t ias_valid;
};
extern AdiruAirData g_adiru[2];
extern double g_irs_heading;
extern uint8_t g_side_instrument_ok[2];   // the side's own instruments may be used
