// The host's pilot: holds a bank (and the altitude it started at) or a pitch attitude, or follows the flight
// director's pitch bar, through the pilot's axis events, as a joystick would send them, so that the module sees
// every input.
#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "host/flight_model.h"

namespace fm {

struct AxisEvent {
    uint32_t id;
    int32_t value;
};

class HostPilot {
public:
    enum Mode { kOff, kBank, kPitch, kRotate };
    explicit HostPilot(SurfaceLimits limits = {}) : lim_(limits) {}
    // Right wing down positive.
    void fly_bank(double deg, const FlightModel& m);
    // Nose up positive.
    void fly_pitch(double deg, const FlightModel& m);
    // Wings level; the stick held neutral until the IAS reaches rotate_kt on the ground, then the takeoff
    // attitude the flight director's bar asks for after lift-off, at a rotation's rate.
    void fly_rotate(double rotate_kt, const FlightModel& m);
    // Centres the stick once, then sends nothing.
    void off();
    Mode mode() const { return mode_; }
    // The axis events for this frame (before the model's step); none while off or paused.
    std::vector<AxisEvent> frame(const FlightModel& m);

private:
    SurfaceLimits lim_;
    Mode mode_ = kOff;
    bool centre_ = false;
    double target_ = 0.0;       // rad
    double alt_ref_ = 0.0;      // m
    double theta_ref_ = 0.0;    // rad: the attitude the altitude hold starts from
    double integral_ = 0.0;
    double elevator_ = 0.0;     // degrees, the held elevator
    double rotate_kt_ = 0.0;
    bool rotating_ = false;
};

}  // namespace fm
