// The FMC entries a saved cockpit keeps, by name: what the state file writes of each and how a loaded value is
// put back, into the active value and, where a MOD group edits a copy, into the copy too, so that a load never
// leaves a modification differing from what it restored.
#pragma once
#include <cstdint>

enum class FmcEntry : int32_t {
    GrossWeight, CruiseCgDefault, CruiseCg, Zfw, Reserves, CruiseAlt, CostIndex, CruiseWindDir, CruiseWindSpeed,
    IsaDev, TransitionAlt, TransitionLevel, RtaTolerance, RtaToleranceMark,
    // The speed limits, climb, cruise and descent in turn: minimum CAS, minimum Mach, maximum CAS, maximum Mach,
    // each followed by its default mark.
    SpeedLimitFirst,
    SpeedLimitLast = SpeedLimitFirst + 24 - 1,
    ToN1Select, ClbN1Select, ClbN1Reduces, TakeoffOat, TakeoffOatAuto, TakeoffFlap, TakeoffCg, RunwayWindDir,
    RunwayWindSpeed, RunwaySlope, RunwayHeading, RunwayHeadingAuto, RunwayCondition, ThrustReduction,
    ThrustReductionDefault, RestoreAlt, AccelHeight, AccelHeightDefault, AccelHeightEngineOut,
    AccelHeightEngineOutDefault,
    Count
};

double fmc_entry(FmcEntry entry);
void fmc_entry_restore(FmcEntry entry, double value);
