// The FMC's tuning of the NAV and ADF radios. Per receiver, index 0 NAV 1 (captain), 1 NAV 2. The receiver's
// auto mode is g_nav_autotune_state (fmc_values.h). Besides the records, the text readers the tuning and the
// approach tune check share.
#pragma once
#include <cstdint>

#include "base/geodesy.h"

struct ProcedureLeg;

extern int32_t g_nav_manual_timer[2];    // frames without a station before a hand-tuned receiver is auto again
extern int32_t g_nav_retune_timer[2];    // ticks of the simulation rate to the next VOR retune
extern uint8_t g_nav_retune_request[2];
extern int32_t g_nav_tune_kind[2];       // what the FMC tuned: 0 GLS channel, 1 VOR, 2 ILS
extern uint8_t g_nav_tuned_now[2];       // the FMC tuned the receiver in this step

// The 16-bit BCD of a VOR or ILS frequency text (108.00 to below 118.00 MHz, without its leading 1: "115.80"
// and "115.8" give 0x1580); -1 when the text does not read as one.
int32_t nav_frequency_bcd(const char* text);
// A five-digit GLS channel 20001 to 39999.
bool gls_channel_text(const char* text);
// The 32-bit BCD of an ADF frequency text (digit places as the tuning panel packs them); -1 when the text is
// not 3 to 6 characters or a digit place holds no digit.
int64_t adf_frequency_bcd(const char* text);
// An approach flown on a localizer or GLS: "I25R", "ILS25", "GLS" ...
bool landing_aid_approach(const char* name);
// The active route's selected approach at its origin or its destination, the one named first when both are.
const ProcedureLeg* route_selected_approach(bool destination_first);
// The NAV receiver's active frequency as "1ab.cd".
void nav_frequency_text(uint32_t bcd, char* out, int32_t size);
// A NAV OPTIONS inhibit slot (0..3) takes the station; every receiver tuning itself looks for a station anew.
void nav_inhibit_set(int32_t slot, const char* ident, LatLon position);
