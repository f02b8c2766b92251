#include "cdu/screen/cdu_screen.h"

char g_cdu_text[2][kCduRows][kCduColumns + 1];
uint8_t g_cdu_size[2][kCduRows * kCduColumns];
uint8_t g_cdu_colour[2][kCduRows * kCduColumns];
