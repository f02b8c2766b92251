// The inertial reference systems and the FMC position: the records of the IRS step, which the IRS controls
// also change directly (mode selectors, keypad ENT). Index 0 IRS 1 (left), 1 IRS 2 (right); timers count
// updates, -1 idle.
#pragma once
#include <cstdint>

#include "base/geodesy.h"

// The alignment state. Realigning follows the selector's move from NAV back to ALIGN; attitude is ATT, which
// waits for a heading entry. Aligning and realigning (1..5) accept a position entry.
enum class IrsState : int32_t {
    kOff = 0,
    kAligning = 1,
    kAlignedWaitingPosition = 2,
    kAligningWithPosition = 3,
    kRealigning = 4,
    kRealigningWithPosition = 5,
    kNavigating = 6,
    kAttitude = 7,
};

extern IrsState g_irs_state[2];
extern int32_t g_irs_power[2];          // 0 no power, 1 powered but failed, 3 powered and healthy
extern uint8_t g_irs_ac_lost[2], g_irs_dc_lost[2];
extern int32_t g_irs_align_timer[2];
extern int32_t g_irs_power_up_delay[2];     // 36 from OFF to ALIGN
extern int32_t g_irs_motion_timer[2];       // the alignment time is set when it runs out while stationary
extern int32_t g_irs_shutdown_timer[2];     // 540 from ALIGN to OFF
extern int32_t g_irs_att_select_delay[2];   // 36 from NAV to ATT
extern int32_t g_irs_att_timer[2];          // 540 once in attitude mode
extern int32_t g_irs_second_counter[2];     // 18 down to 0, again
extern int32_t g_irs_heading_entry_timer[2];
extern int32_t g_irs_dc_timer;              // the right IRS's time left on DC alone

extern LatLon g_irs_position[2];            // unset while the IRS has none
extern double g_irs_drift_course[2];        // the IRS position is the simulator's moved by this vector
extern double g_irs_drift_dist[2];          // NM
extern uint8_t g_irs_lat_entered[2], g_irs_lon_entered[2];
// Faulted after two entered positions in a row 1 degree or more from the true one.
enum class IrsFaultState : int32_t { kNone = 0, kPositionFault = 3 };
extern IrsFaultState g_irs_fault_state[2];
extern double g_irs_att_heading;            // entered in attitude mode; -1 none
extern double g_irs_att_heading_offset;     // entered heading minus the magnetic heading at the entry

// Self-test: the counts (-1 idle) drive the phases. The first lights every lamp and cell, the second keeps
// only the fault lamps lit and the cells dark, the last gives the test position and heading.
enum class IrsTestState : int32_t { kIdle = 0, kAllLights = 1, kFaultLights = 2, kTestPosition = 3 };

extern int32_t g_irs_test_count[2];          // 270 at TEST
extern IrsTestState g_irs_test_state[2];
extern int32_t g_irs_display_test_count[2];  // 216 at TEST
// The displays' view of a self-test: every lamp and cell lit, then no data shown (the pictures blanked), then
// the test values.
enum : int32_t { kIrsDisplayNoTest = 0, kIrsDisplayAllLit = 1, kIrsDisplayBlank = 2, kIrsDisplayTestValues = 3 };
extern int32_t g_irs_display_test[2];        // read by the PFD, ND, HUD and alerts
extern int32_t g_irs_display_test_timer;     // 180 when a display test enters its last phase

// The maintenance messages, newest first; the display unit shows the code at the cursor.
constexpr int kIrsMessageSlots = 16;
constexpr int kIrsMessageLimit = 15;
struct IrsMessage {
    int32_t code;
    char maint_code[12];   // "34-21003"
    char text[24];         // "EXCESSIVE MOTION"
};
static_assert(sizeof(IrsMessage) == 40);
extern IrsMessage g_irs_messages[2][kIrsMessageSlots];
extern int32_t g_irs_msg_count[2];
extern int32_t g_irs_msg_cursor[2];
extern uint8_t g_isdu_clr_cue;   // lights the keypad's CLR key
// A message is added only while its flag is clear and removed only while it is set.
extern uint8_t g_irs_excessive_motion_shown[2], g_irs_enter_ppos_shown[2], g_irs_align_fault_shown[2];
extern uint8_t g_irs_fail_shown[2], g_irs_enter_heading_shown[2], g_irs_adr_fail_shown[2],
    g_irs_aoa_fail_shown[2], g_irs_air_gnd_shown[2];

// GPS and radio fixes, the blend into the FMC position.
extern uint8_t g_gps_invalid[2];
extern LatLon g_gps_position[2];
extern LatLon g_gps_mean_position;
extern int32_t g_gps_memory_timer;   // an hour from the last GPS position
extern LatLon g_radio_position;
extern LatLon g_irs_mean_position;
extern LatLon g_position;            // the FMC position; unset when none can be formed
extern LatLon g_position_last;       // the last one formed
extern int32_t g_position_source;    // 0 none, 1 GPS, 2 radio, 3 inertial

extern double g_irs_heading;         // magnetic, 0..360; -1 invalid
extern double g_irs_track;           // magnetic, 0..360; -1 invalid
extern uint8_t g_irs_heading_good;
extern int32_t g_irs_heading_good_timer;
extern double g_flight_path_angle;   // degrees

extern uint8_t g_irs_nav[2];         // state 6
extern uint8_t g_irs_vs_valid[2];
extern uint8_t g_adr_airspeed_valid[2];
extern uint8_t g_adr_altitude_valid[2];
extern uint8_t g_adr_unpowered[2];

// The CDU position pages' sensor differences: distance from the simulator position (NM, at most 9.9, -1
// without a position) and the bearing from the sensor's position to it.
enum PositionSensor : int { kSensorGps, kSensorIrsMean, kSensorIrs1, kSensorIrs2, kSensorRadio, kSensorCount };
extern double g_sensor_distance[kSensorCount];
extern double g_sensor_bearing[kSensorCount];
extern double g_anp;            // NM
extern double g_anp_bearing;    // degrees
extern double g_vertical_anp;   // feet

// The mode select unit's lights and the display unit (0 dark, 1 dim, 2 bright).
extern uint8_t g_irs_align_light[2], g_irs_on_dc_light[2], g_irs_fault_light[2], g_irs_dc_fail_light[2];
extern uint8_t g_gps_light, g_ils_light, g_mmr_light;
extern uint8_t g_gps_light_latch, g_ils_light_latch, g_mmr_light_latch;   // set by the annunciator recall
extern int32_t g_gps_light_delay;
// The fault lights' conditions with their power, without the press-to-test and the lights test: the faults the
// alerts follow (ALIGN shows the alignment, no fault).
extern uint8_t g_cond_irs_on_dc[2], g_cond_irs_fault[2], g_cond_irs_dc_fail[2], g_cond_gps, g_cond_ils, g_cond_mmr;
extern int32_t g_horn_cooling_timer;
extern int32_t g_horn_dc_timer[2];
extern uint8_t g_horn_playing;
extern double g_isdu_brightness;   // 0..1
// Cell codes: 0..9 digits, 10 blank, 11 E, 12 N, 13 S, 15 W, 17 H, 18 and 19 a sign cell fully lit.
constexpr uint8_t kCellBlank = 10, kCellE = 11, kCellN = 12, kCellS = 13, kCellW = 15, kCellH = 17,
                  kCellLeftSignLit = 18, kCellRightSignLit = 19;
extern uint8_t g_isdu_left_cells[6];    // sign and five digits
extern uint8_t g_isdu_right_cells[7];   // sign and six digits
extern uint8_t g_isdu_left_markers[3], g_isdu_right_markers[3];   // decimal points and degree marks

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
extern uint8_t g_side_instrument_ok[2];   // the side's own instruments may be used
