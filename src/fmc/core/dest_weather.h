// The weather at both routes' destinations for the EFB (g_dest_weather, wind_records.h), queried from the
// outside weather program's connector on a thread of its own.
#pragma once

// Starts a query when the active route has a destination with a usable threshold and no query runs; true
// when one started.
bool dest_weather_start();
// The query itself, on the calling thread; public for its tests.
struct DestWeatherJob;
void dest_weather_query(DestWeatherJob* job);
// Joins a running query; at shutdown.
void dest_weather_shutdown();
