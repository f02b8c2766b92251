#include "host/host_pilot.h"

#include <algorithm>
#include <cmath>

namespace fm {

namespace {
constexpr double kDeg = 3.14159265358979323846 / 180.0;
constexpr double kFrame = 1.0 / 18.0;
}  // namespace

void HostPilot::fly_bank(double deg, const FlightModel& m) {
    if (!std::isfinite(deg)) return;
    mode_ = kBank;
    target_ = std::clamp(deg, -60.0, 60.0) * kDeg;
    alt_ref_ = m.state().alt_m;
    theta_ref_ = m.state().theta;
    integral_ = 0.0;
    elevator_ = m.state().elevator_cmd;
}

void HostPilot::fly_pitch(double deg, const FlightModel& m) {
    if (!std::isfinite(deg)) return;
    mode_ = kPitch;
    target_ = std::clamp(deg, -20.0, 30.0) * kDeg;
    integral_ = 0.0;
    elevator_ = m.state().elevator_cmd;
}

// The pitch a crew rotates to, which the flight director's takeoff mode then holds.
constexpr double kTakeoffPitchDeg = 18.0;

void HostPilot::fly_rotate(double rotate_kt, const FlightModel& m) {
    if (!std::isfinite(rotate_kt)) return;
    mode_ = kRotate;
    rotate_kt_ = rotate_kt;
    rotating_ = !m.state().on_ground || m.ias_kt() >= rotate_kt;
    target_ = 0.0;
    integral_ = 0.0;
    elevator_ = m.state().elevator_cmd;
}

void HostPilot::off() {
    if (mode_ != kOff) centre_ = true;
    mode_ = kOff;
}

std::vector<AxisEvent> HostPilot::frame(const FlightModel& m) {
    std::vector<AxisEvent> out;
    if (m.paused()) return out;
    if (mode_ == kOff) {
        if (centre_) {
            out.push_back({65763, 0});
            out.push_back({65762, 0});
            centre_ = false;
        }
        return out;
    }
    const State& s = m.state();
    double dt = kFrame * m.rate();
    double theta_ref = target_;
    double aileron = 0.0;
    if (mode_ == kRotate) {
        if (!rotating_ && (!s.on_ground || m.ias_kt() >= rotate_kt_)) rotating_ = true;
        // Wings level, as the bank hold flies them.
        double p_want = std::clamp(-0.6 * s.phi, -10.0 * kDeg, 10.0 * kDeg);
        aileron = -(p_want - 0.3 * (s.p - p_want)) / kDeg * (lim_.aileron_down / 15.0);
        if (!rotating_) {
            elevator_ = 0.0;
            out.push_back({65763, std::clamp(degrees_to_axis(aileron, lim_.aileron_down, lim_.aileron_up), -16383, 16383)});
            out.push_back({65762, 0});
            return out;
        }
        // The attitude moves towards the takeoff pitch no faster than a rotation's 2.5 degrees a second. The
        // stick comes back briskly, as a pilot's does, so that the aircraft lifts off a few knots past VR and
        // not at V2 and more.
        double want_q = std::clamp(kTakeoffPitchDeg - s.theta / kDeg, -2.5, 2.5) * kDeg;
        double step = std::clamp((-4.0 * (want_q - s.q) / kDeg) * dt, -6.0 * dt, 6.0 * dt);
        elevator_ = std::clamp(elevator_ + step, -lim_.elevator_up, lim_.elevator_down);
        out.push_back({65763, std::clamp(degrees_to_axis(aileron, lim_.aileron_down, lim_.aileron_up), -16383, 16383)});
        out.push_back({65762, std::clamp(degrees_to_axis(elevator_, lim_.elevator_down, lim_.elevator_up), -16383, 16383)});
        return out;
    }
    if (mode_ == kBank) {
        // Roll: a positive aileron command rolls to the left.
        double p_want = std::clamp(0.6 * (target_ - s.phi), -10.0 * kDeg, 10.0 * kDeg);
        aileron = -(p_want - 0.3 * (s.p - p_want)) / kDeg * (lim_.aileron_down / 15.0);
        // Height: the attitude that brings the altitude back and the climb or sink to zero.
        double err = alt_ref_ - s.alt_m;
        double vs = s.tas * std::sin(s.gamma);
        integral_ = std::clamp(integral_ + 0.00015 * err * dt, -0.05, 0.05);
        theta_ref = theta_ref_ + std::clamp(0.0015 * err - 0.012 * vs, -0.08, 0.08) + integral_;
    }
    // Pitch: the elevator (trailing edge down positive) moves at a bounded rate towards what the error asks.
    double e = theta_ref - s.theta;
    double step = std::clamp((-1.2 * e / kDeg + 3.0 * s.q / kDeg) * dt, -2.0 * dt, 2.0 * dt);
    elevator_ = std::clamp(elevator_ + step, -lim_.elevator_up, lim_.elevator_down);
    out.push_back({65763, std::clamp(degrees_to_axis(aileron, lim_.aileron_down, lim_.aileron_up), -16383, 16383)});
    out.push_back({65762, std::clamp(degrees_to_axis(elevator_, lim_.elevator_down, lim_.elevator_up), -16383, 16383)});
    return out;
}

}  // namespace fm
