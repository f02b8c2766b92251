/*
 * Defines shared records with their starting values; -1 marks takeoff data not yet there, and the
 * lights test switch starts at BRT.
 */
#include "systems/outside_inputs.h"

double g_v1 = -1.0, g_vr = -1.0, g_v2 = -1.0;
uint8_t g_v1_set, g_vr_set, g_v2_set;
double GR_WT = -1.0;
int32_t TO_FLAP = -1;
int32_t THR_REDUCTION;

int32_t g_apu_state;

uint8_t Lights_Test_Status = 1;

int32_t g_af_pitch_mode;
uint8_t g_fd_switch[2];
uint8_t g_ap_cmd_a, g_ap_cmd_b;
uint8_t g_cws_engaged[2];
uint8_t g_fd_power_interrupt[2];
uint8_t g_ap_power_interrupt[2];
