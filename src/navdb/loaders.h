// Navigation data loaders called by the module's start-up and first-update set-up.
#pragma once
#include <cstdint>

// permanent 1: the Permanent folder's file under g_navdata_root into its table (cleared first);
// 0: the Supplemental folder's file on top. True when the file was read to its end or to a full table;
// false when it is missing or a record in it is invalid (the records before it stay).
bool load_wpnav_fixes(uint8_t permanent);
bool load_wpnav_runways(uint8_t permanent);
bool load_airports_list(uint8_t permanent);
bool load_wpnav_navaids(uint8_t permanent);
bool load_wpnav_airways(uint8_t permanent);
bool load_wpnav_gls(uint8_t permanent);
bool load_egpws_obstacles();
// Zeroes the whole runway table and its count (start-up does this before the runway loader).
void clear_runway_table();
