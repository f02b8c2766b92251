/*
 * Maps a channel number to its IRS, engage bytes and disconnect reason; a number other than 0
 * means B, and the references let callers write the globals directly.
 */
#include "autoflight/autopilot_channels.h"

#include "autoflight/autoflight.h"
#include "controls/systems_panels/irs_panel_records.h"

int channel_irs(int channel) {
    if (channel == 0) return IRS_Switch_Status == 2 ? 1 : 0;
    return IRS_Switch_Status == 0 ? 0 : 1;
}

uint8_t& ap_cmd(int channel) { return channel == 0 ? g_ap_cmd_a : g_ap_cmd_b; }
uint8_t& ap_cws(int channel) { return channel == 0 ? g_ap_cws_a : g_ap_cws_b; }
int32_t& ap_disconnect_reason(int channel) {
    return channel == 0 ? g_ap_disconnect_reason_a : g_ap_disconnect_reason_b;
}
