// The weight-and-balance figures the performance actions take: the variant's certified weight limits and the
// CG of a unit's loading.
#pragma once
#include <cstdint>

enum EfbWeightLimit : int32_t { kLimitZeroFuel = 0, kLimitTaxi = 1, kLimitTakeoff = 2, kLimitLanding = 3 };

// The limit (kg) for the EFB's copy of the variant; 0 for a variant it does not know.
double efb_weight_limit(int32_t selector);
// The CG in % MAC of the unit's basic weight, stations and tanks at their arms; 0 for no unit or no weight.
double payload_weight_and_cg(int32_t unit);
