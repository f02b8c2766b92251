#include "systems/air_conditioning.h"

uint8_t g_pack_on[2];
int32_t g_pack_flow[2];
double g_duct_pressure[2];
uint8_t g_eng_bleed_supply[2];
uint8_t g_apu_bleed_supply;
uint8_t g_isolation_valve_open;
uint8_t g_ground_air_supply;
