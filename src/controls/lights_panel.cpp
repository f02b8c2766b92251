#include "controls/lights_panel.h"

uint8_t Landing_Light_1_Switch_Status;
uint8_t Landing_Light_2_Switch_Status;
uint8_t Taxi_Light_Switch_Status;
uint8_t Logo_Light_Switch_Status;
uint8_t Anti_Collision_Light_Switch_Status;
uint8_t Wing_Light_Switch_Status;
uint8_t Position_Light_Switch_Status = 1;
