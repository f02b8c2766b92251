/*
 * Reads one panel's map selection per call, folding the side through panel() first so that
 * g_nd_mode is indexed with 0 or 1 whatever the caller passes.
 */
#include "displays/efis_selections.h"

#include "controls/mcp/efis_panel_records.h"

namespace {
int32_t panel(int32_t side) { return side == 1 ? 1 : 0; }
}  // namespace

NdMode efis_nd_mode(int32_t side) { return g_nd_mode[panel(side)]; }
uint8_t efis_nd_range(int32_t side) { return panel(side) ? EFIS_2_ND_Range : EFIS_1_ND_Range; }
uint8_t efis_nd_centred(int32_t side) { return panel(side) ? EFIS_2_full_compass_rose : EFIS_1_full_compass_rose; }
uint8_t efis_nd_vsd(int32_t side) { return panel(side) ? EFIS_2_VSD : EFIS_1_VSD; }
