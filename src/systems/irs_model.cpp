/*
 * Holds the shared state of the inertial reference code, which the control and message functions
 * read and write directly. Arrays of two are indexed by unit, 0 left and 1 right. Variables
 * without an initializer start at zero, so those for which zero would be a wrong start are given a
 * value. The list at the end names every variable defined here.
 */
#include "systems/irs_model.h"
#include "base/load_values.h"

// Both units start out navigating, without passing through an alignment.
IrsState g_irs_state[2] = {IrsState::kNavigating, IrsState::kNavigating};
int32_t g_irs_power[2];
uint8_t g_irs_ac_lost[2], g_irs_dc_lost[2];
// Loaded by irs_alignment_on_reaching with 540, 108 or 10 updates, or with the option's seconds
// turned into updates.
int32_t g_irs_align_timer[2] = {-1, -1};
int32_t g_irs_power_up_delay[2] = {-1, -1};
int32_t g_irs_motion_timer[2] = {-1, -1};
int32_t g_irs_shutdown_timer[2] = {-1, -1};
// The -1 start already meets the "<= 0" test in irs_mode_selected, so it reads as a delay that has
// run out.
int32_t g_irs_att_select_delay[2] = {-1, -1};
int32_t g_irs_att_timer[2] = {-1, -1};
int32_t g_irs_second_counter[2] = {-1, -1};
int32_t g_irs_heading_entry_timer[2] = {-1, -1};
int32_t g_irs_dc_timer = -1;

// kUnsetPosition is also what a unit gets back when it is switched on to align, so both cases look
// alike to readers.
LatLon g_irs_position[2] = {kUnsetPosition, kUnsetPosition};
double g_irs_drift_course[2];
// In nautical miles, along the course above, from the simulator's position to the unit's.
double g_irs_drift_dist[2];
uint8_t g_irs_lat_entered[2], g_irs_lon_entered[2];
IrsFaultState g_irs_fault_state[2];
double g_irs_att_heading = -1.0;
// Entered heading less the simulator's at the moment of entry; one value serves both units.
double g_irs_att_heading_offset;

// The display test loads 270 here and 216 in g_irs_display_test_count, so the two counts differ
// from the start.
int32_t g_irs_test_count[2] = {-1, -1};
IrsTestState g_irs_test_state[2];
int32_t g_irs_display_test_count[2] = {-1, -1};
int32_t g_irs_display_test[2];
int32_t g_irs_display_test_timer = -1;

// The add function stops at kIrsMessageLimit, so kIrsMessageSlots must not be smaller than that.
IrsMessage g_irs_messages[2][kIrsMessageSlots];
int32_t g_irs_msg_count[2];
// An index into the unit's list, set back to 0 by each message added.
int32_t g_irs_msg_cursor[2];
// One cue for both units: a change in either unit's list can put it out.
uint8_t g_isdu_clr_cue;
uint8_t g_irs_excessive_motion_shown[2], g_irs_enter_ppos_shown[2], g_irs_align_fault_shown[2];
uint8_t g_irs_fail_shown[2], g_irs_enter_heading_shown[2], g_irs_adr_fail_shown[2], g_irs_aoa_fail_shown[2],
    g_irs_air_gnd_shown[2];

uint8_t g_gps_invalid[2];
LatLon g_gps_position[2] = {kUnsetPosition, kUnsetPosition};
LatLon g_gps_mean_position = kUnsetPosition;
int32_t g_gps_memory_timer = -1;
LatLon g_radio_position = kUnsetPosition;
LatLon g_irs_mean_position = kUnsetPosition;
LatLon g_position = kUnsetPosition;
LatLon g_position_last = kUnsetPosition;
int32_t g_position_source;

double g_irs_heading;
// Starts at -1.0, unlike the heading, which starts at 0.
double g_irs_track = -1.0;
uint8_t g_irs_heading_good;
int32_t g_irs_heading_good_timer = -1;
double g_flight_path_angle;

uint8_t g_irs_nav[2];
uint8_t g_irs_vs_valid[2];
uint8_t g_adr_airspeed_valid[2];
uint8_t g_adr_altitude_valid[2];
uint8_t g_adr_unpowered[2];

// Five values are spelled out. Should kSensorCount grow, the added distances would start at 0
// instead of -1.0 unless the list grows too.
double g_sensor_distance[kSensorCount] = {-1.0, -1.0, -1.0, -1.0, -1.0};
double g_sensor_bearing[kSensorCount];
double g_anp = 20000.0;
double g_anp_bearing;
double g_vertical_anp = 10000.0;

uint8_t g_irs_align_light[2], g_irs_on_dc_light[2], g_irs_fault_light[2], g_irs_dc_fail_light[2];
uint8_t g_gps_light, g_ils_light, g_mmr_light;
uint8_t g_gps_light_latch, g_ils_light_latch, g_mmr_light_latch;
// This delay and the two horn timers below start with a count loaded, where most timers above
// start at -1.
int32_t g_gps_light_delay = 180;
uint8_t g_cond_irs_on_dc[2], g_cond_irs_fault[2], g_cond_irs_dc_fail[2], g_cond_gps, g_cond_ils, g_cond_mmr;
int32_t g_horn_cooling_timer = 1080;
int32_t g_horn_dc_timer[2] = {450, 450};
uint8_t g_horn_playing;
double g_isdu_brightness;
// Each cell is written out because one left off the list would start at zero, whatever value
// kCellBlank has.
uint8_t g_isdu_left_cells[6] = {kCellBlank, kCellBlank, kCellBlank, kCellBlank, kCellBlank, kCellBlank};
uint8_t g_isdu_right_cells[7] = {kCellBlank, kCellBlank, kCellBlank, kCellBlank, kCellBlank, kCellBlank, kCellBlank};
uint8_t g_isdu_left_markers[3], g_isdu_right_markers[3];

AdiruAirData g_adiru[2];
uint8_t g_side_instrument_ok[2];

// In alphabetical order, not the order of definition. A variable added above is not picked up by
// itself and has to be entered here by hand.
LOAD_VALUES(g_adiru, g_adr_airspeed_valid, g_adr_altitude_valid, g_adr_unpowered, g_anp, g_anp_bearing, g_cond_gps,
            g_cond_ils, g_cond_irs_dc_fail, g_cond_irs_fault, g_cond_irs_on_dc, g_cond_mmr, g_flight_path_angle,
            g_gps_invalid, g_gps_light, g_gps_light_delay, g_gps_light_latch, g_gps_mean_position,
            g_gps_memory_timer, g_gps_position, g_horn_cooling_timer, g_horn_dc_timer, g_horn_playing, g_ils_light,
            g_ils_light_latch, g_irs_ac_lost, g_irs_adr_fail_shown, g_irs_air_gnd_shown, g_irs_align_fault_shown,
            g_irs_align_light, g_irs_align_timer, g_irs_aoa_fail_shown, g_irs_att_heading, g_irs_att_heading_offset,
            g_irs_att_select_delay, g_irs_att_timer, g_irs_dc_fail_light, g_irs_dc_lost, g_irs_dc_timer,
            g_irs_display_test, g_irs_display_test_count, g_irs_display_test_timer, g_irs_drift_course,
            g_irs_drift_dist, g_irs_enter_heading_shown, g_irs_enter_ppos_shown, g_irs_excessive_motion_shown,
            g_irs_fail_shown, g_irs_fault_light, g_irs_fault_state, g_irs_heading, g_irs_heading_entry_timer,
            g_irs_heading_good, g_irs_heading_good_timer, g_irs_lat_entered, g_irs_lon_entered, g_irs_mean_position,
            g_irs_messages, g_irs_motion_timer, g_irs_msg_count, g_irs_msg_cursor, g_irs_nav, g_irs_on_dc_light,
            g_irs_position, g_irs_power, g_irs_power_up_delay, g_irs_second_counter, g_irs_shutdown_timer,
            g_irs_state, g_irs_test_count, g_irs_test_state, g_irs_track, g_irs_vs_valid, g_isdu_brightness,
            g_isdu_clr_cue, g_isdu_left_cells, g_isdu_left_markers, g_isdu_right_cells, g_isdu_right_markers,
            g_mmr_light, g_mmr_light_latch, g_position, g_position_last, g_position_source, g_radio_position,
            g_sensor_bearing, g_sensor_distance, g_side_instrument_ok, g_vertical_anp)
