// Cost of one frame of the host's flight model: the host pilot's inputs, the step, every output into the
// simulator's tables and both NAV receivers sampled.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "host/flight_model.h"
#include "host/host_pilot.h"
#include "host/nav_radios.h"

namespace {

// Keeps the latest value under each key. The first frame inserts the entries and later ones
// overwrite them, so the maps stop growing, but building the string keys remains in the measured
// time.
class MapSink : public fm::OutputSink {
public:
    std::map<int32_t, double> tokens;
    std::map<std::string, double> vars;
    void token(int32_t id, double value) override { tokens[id] = value; }
    void aircraft_var(const char* name, const char* units, int32_t index, double value) override {
        // The index is part of the key, so two indices of one variable stay apart, while simvar
        // keys end at the units.
        vars[std::string(name) + "|" + units + "|" + std::to_string(index)] = value;
    }
    void simvar(const char* name, const char* units, double value) override {
        vars[std::string(name) + "|" + units] = value;
    }
};

void BM_FlightModelFrame(benchmark::State& state) {
    fm::FlightModel model;
    fm::HostPilot pilot;
    MapSink sink;
    model.set_weight(65000);
    model.place(47.20, -122.31, 5000, 340, 250, false);
    pilot.fly_bank(25, model);
    NavReceiver rx[2] = {{109.9, 163.0}, {116.8, 340.0}};
    for (auto _ : state) {
        // The pilot reads the state left by the previous frame, and its events go in before the
        // step. Publishing and the receivers follow, so they see the new state.
        for (const fm::AxisEvent& e : pilot.frame(model)) model.key_event(e.id, e.value);
        model.frame();
        model.publish(sink);
        const fm::State& s = model.state();
        // The model's altitude is in metres and the receiver's in feet: 1524 m becomes 5000 ft.
        NavAircraft ac{s.lat_deg, s.lon_deg, s.alt_m / 0.3048, model.heading_true_deg(), 0.0};
        for (const NavReceiver& r : rx) benchmark::DoNotOptimize(nav_receiver_sample(r, ac));
        benchmark::DoNotOptimize(sink.tokens.size());
    }
}
BENCHMARK(BM_FlightModelFrame);

}  // namespace
