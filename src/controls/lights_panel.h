// Exterior light switch states, by their save keys.
#pragma once
#include <cstdint>

extern uint8_t Landing_Light_1_Switch_Status;
extern uint8_t Landing_Light_2_Switch_Status;
extern uint8_t Taxi_Light_Switch_Status;
extern uint8_t Logo_Light_Switch_Status;
extern uint8_t Anti_Collision_Light_Switch_Status;
extern uint8_t Wing_Light_Switch_Status;
extern uint8_t Position_Light_Switch_Status;   // 1 OFF, 0 steady, 2 strobe and steady
