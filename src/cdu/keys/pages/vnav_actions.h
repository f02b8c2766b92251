// The CLB, CRZ, CRZ CLB, CRZ DES, DES and DES FORECASTS pages' line-select actions: cruise and step
// altitudes, target speeds, speed restrictions, the speed-mode prompts, winds, the DES FORECASTS entries and
// the descent-forecast uplink. Entries go into the climb (2), cruise (3) or descent (4) MOD group.
#pragma once
#include <cstdint>

// The VNAV pages' sub-pages.
enum VnavSubpage : int32_t { kVnavClb = 0, kVnavCrz, kVnavCrzClb, kVnavCrzDes, kVnavDes, kVnavDesForecasts };

void vnav_line_select(uint32_t cdu, int32_t key);

// Whether the engines give the thrust a cruise at that Mach needs at the active cruise altitude (one engine
// in an engine-out cruise mode).
bool cruise_mach_thrust_ok(double mach);
