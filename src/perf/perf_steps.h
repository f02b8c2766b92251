// Performance steps the scheduler calls.
#pragma once
#include <cstdint>

#include "perf/airspeed.h"
#include "perf/takeoff_trim.h"
