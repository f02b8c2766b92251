// The PROGRESS page's RTA entries into the RTA of one value set (0 active, 1 MOD). The page opens the
// modification of the flight phase's group and checks the entry first.
#pragma once
#include <cstdint>

// The RTA waypoint: the leg's name and second name, its time of day (seconds; -1 none) as the fix is
// reached by the predictions, and no early or late mode.
void fmc_enter_rta_waypoint(int32_t set, const char* name, const char* name2, int32_t seconds);
// DELETE: the MOD set's RTA waypoint and time given up.
void fmc_delete_rta_waypoint();
// The RTA time of day (seconds; -1 none) with the mode its entry gives: 0 none, 1 the suffix A, 2 B.
void fmc_enter_rta_time(int32_t set, int32_t seconds, int32_t mode);
