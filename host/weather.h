// The outside weather program as the simulator's process would have it loaded (--weather): its connector
// library among the loaded modules, the radar parameters it is sent, its active flag and windshear report, and
// a thread on the simulator's clock that calls the radar picture callback every 2 s with a picture of the
// scenario's weather cells around the aircraft, along the last heading it was sent.
#pragma once
#include <cstdint>

namespace host {

void weather_start();
void weather_stop();
// The aircraft's position each frame, for the next picture.
void weather_frame(double lat_deg, double lon_deg);
void weather_active(bool active);
void weather_shear(double lat_deg, double lon_deg, double range_m);
// A cell of the weather: its centre, radius and the intensity (0..255) at its centre, falling off to its edge.
void weather_cell(double lat_deg, double lon_deg, double radius_nm, double peak);

// The picture the thread sends: n rows of 2n intensities, the nearest row first, 160 NM ahead and aside.
constexpr int32_t kWeatherPictureRows = 400;

}  // namespace host
