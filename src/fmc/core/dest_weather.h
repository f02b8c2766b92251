// The weather at both routes' destinations for the EFB (g_dest_weather, wind_records.h), queried from the
// outside weather program's connector on a thread of its own.
#pragma once

#include "base/geodesy.h"

// Starts a query when the active route has a destination with a usable threshold and no query runs; true
// when one started.
bool dest_weather_start();
// Once an update, from the weather link: the countdown to the next query, held while the connector is not
// live or its first updates are still held (`held`), and the query started when it runs out.
void dest_weather_schedule(bool live, bool held);
// What the query needs, copied on the simulator thread: both routes' destinations and thresholds, and the
// aircraft's position for a route without a usable destination.
struct DestWeatherJob {
    char ident[2][5];
    LatLon threshold[2];
    LatLon aircraft;
};
// The query itself, on the calling thread (public for its tests): publishes g_dest_weather and the next
// query's countdown under the state lock.
void dest_weather_query(DestWeatherJob* job);
// Joins a running query; at shutdown.
void dest_weather_shutdown();
