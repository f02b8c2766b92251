// The route sections: both routes after the panel sections of a ".Save" or ".PNL", the one route and the CDU
// values of a ".Route".
#pragma once
#include <cstdint>

#include "state/state_keys.h"

// A route keeps at most this many legs of its file; further leg sections are not read.
constexpr int32_t kRouteLegsMost = 256;

extern const StateSection kRoutesSection;        // "RTE1" and "RTE2", with their FROM legs
extern const StateSection kRouteFileSections;    // "RTE" of the mode's route, then "CDU"
