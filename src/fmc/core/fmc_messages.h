// The FMC's own CDU messages: posted on both CDUs in one class, kept by a posted flag and taken back from both
// when their condition ends.
#pragma once
#include <cstdint>

// Posts the text on CDU 1, then CDU 2.
void fmc_message_post(int32_t message_class, const char* text);
void fmc_message_take_back(int32_t message_class, const char* text);
// Posts once when the condition becomes true, takes back once when it ends; the flag is the posted flag.
void fmc_message_keep(uint8_t& posted, bool condition, int32_t message_class, const char* text);
// As fmc_message_keep once the condition has held for `frames` consecutive calls (`held` counts them and
// restarts whenever the condition is false).
void fmc_message_timed(uint8_t& posted, int32_t& held, int32_t frames, bool condition, int32_t message_class,
                       const char* text);

// Posted flags and frame counts of the messages, in the order they are evaluated.
struct FmcMessageState {
    uint8_t unable_next_alt, next_alt_miss;
    int32_t unable_next_alt_count;
    uint8_t reset_mcp_alt;
    uint8_t insufficient_fuel;
    int32_t insufficient_fuel_count;
    uint8_t using_rsv_fuel;
    int32_t using_rsv_fuel_count;
    uint8_t rta_unachievable;
    uint8_t check_alt_tgt;
    uint8_t end_of_offset;
    uint8_t gps_invalid[2];
    uint8_t thrust_required;
    int32_t thrust_required_count;
    uint8_t verify_gw_fuel, fuel_invalid_before;
    uint8_t above_max_cert;
    int32_t above_max_cert_count;
    uint8_t vref_not_selected;
    int32_t vref_count;
    uint8_t check_fuel, fuel_seen;
    double fuel_before;   // the FMC fuel a frame earlier; -1 while it was typed or unset
    uint8_t drag_required;
    int32_t drag_required_count;
    uint8_t pos_shift;
    uint8_t verify_position;
    uint8_t unable_crz_alt;
    int32_t unable_crz_alt_count;
    uint8_t rnp_alert;
    uint8_t tai_on;
    uint8_t enter_irs_pos;
    uint8_t irs_motion;
    uint8_t single_fmc;
    uint8_t crz_alt_changed;
    uint8_t cutback_unavailable;
    uint8_t fuel_disagree;
    int32_t fuel_disagree_count;
    uint8_t oat_disagree;
    uint8_t buffet_alert;
    uint8_t max_alt;
    char max_alt_text[25];
};
extern FmcMessageState g_fmc_msg;
