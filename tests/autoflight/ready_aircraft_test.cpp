/*
 * Starts the ready aircraft airborne, prints its bus, FCC, MCP and autothrottle flags, then runs
 * the frame loop and prints the flight state. The test body checks no value itself; its result is
 * the printed text.
 */
#include "support/ready_aircraft.h"

#include <cstdio>

TEST_F(ReadyAircraft, Probe) {
    start_airborne(10000, 250, 90);
    printf("bus2 %d bus36 %d bus5 %d bus40 %d bus28 %d fcc %d %d mcp %d at %d frame %d\n", g_bus_powered[2],
           g_bus_powered[36], g_bus_powered[5], g_bus_powered[40], g_bus_powered[28], g_fcc_available[0],
           g_fcc_available[1], g_mcp_powered, g_at_available, g_frame_count);
    // Eighteen frames count as one second, so this flies 1080 frames.
    for (int i = 0; i < 18 * 60; ++i) {
        frame();
        if (i % 18 == 0 && i < 18 * 12)
            printf("t %d alt %.0f bank %.1f hdg %.1f ias %.1f theta %.2f elev %.2f q %.3f\n", i / 18, model.state().alt_m / kFt, bank_deg(),
                   heading_mag(), model.ias_kt(), model.state().theta / kDeg, model.state().elevator, model.state().q);
    }
}
