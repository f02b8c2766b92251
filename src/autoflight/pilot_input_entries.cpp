/*
 * Holds the latest roll and pitch input kinds, one value each, so a new input replaces the last.
 */
#include "autoflight/pilot_input_entries.h"
#include "base/load_values.h"

#include "autoflight/pilot_input_records.h"

int32_t g_pilot_roll_input;
int32_t g_pilot_pitch_input;

LOAD_VALUES(g_pilot_pitch_input, g_pilot_roll_input)


void cws_pilot_roll_input(int32_t kind) { g_pilot_roll_input = kind; }
void cws_pilot_pitch_input(int32_t kind) { g_pilot_pitch_input = kind; }
