/*
 * Writes one value set's required-time entry; the values are stored as given and `set` indexes the
 * arrays directly, so it must already be valid.
 */
#include "fmc/core/rta_entries.h"

#include <cstdio>

#include "fmc/core/fmc_values.h"

void fmc_enter_rta_waypoint(int32_t set, const char* name, const char* name2, int32_t seconds) {
    std::snprintf(g_rta_fix2[set], sizeof g_rta_fix2[set], "%s", name2);
    std::snprintf(g_rta_fix[set], sizeof g_rta_fix[set], "%s", name);
    g_rta_kind[set] = 0;
    g_rta_time[set] = seconds;
}

void fmc_delete_rta_waypoint() {
    g_rta_fix[1][0] = g_rta_fix2[1][0] = '\0';
    g_rta_time[1] = g_rta_kind[1] = -1;
}

// The stored names stay, so the new time applies to the waypoint already entered.
void fmc_enter_rta_time(int32_t set, int32_t seconds, int32_t mode) {
    g_rta_time[set] = seconds;
    g_rta_kind[set] = mode;
}
