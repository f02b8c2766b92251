#include "host/sim_aircraft.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "host/aircraft_title.h"
#include "host/flight_trace.h"
#include "host/gauge_api.h"
#include "host/host_pilot.h"
#include "host/nav_radios.h"
#include "platform/diag.h"
#include "host/sim_connect.h"
#include "host/sim_state.h"
#include "host/text_util.h"

namespace host {

namespace {

struct Aircraft {
    fm::FlightModel model;
    fm::HostPilot pilot;
    explicit Aircraft(fm::SurfaceLimits l) : model(fm::k737_8, l), pilot(l) {}
};
std::unique_ptr<Aircraft> g_aircraft;
// The captain's flight director pitch bar as the module exports it; the variable is declared as the aircraft's
// model declares its animation variables, so that the module writes it.
fm::FlightTrace g_trace;
bool g_stations = false;
NavReceiverOut g_nav1{};
fm::MagvarGrid g_magvar;
// The simulator repositions through its slew: the frame of a placing reads slew active and does not fly, and
// the next frame returns to the slew the scenario set.
bool g_scenario_slew = false;
enum class Reposition { kNone, kPlaced, kEnding } g_reposition = Reposition::kNone;

void show_slew(bool slew) {
    SimValue v{};
    v.n[0] = slew ? 1.0 : 0.0;
    g_sim.simvars[simvar_key("IS SLEW ACTIVE", "bool")] = v;
    g_aircraft->model.set_slew(slew);
}

class HostSink : public fm::OutputSink {
public:
    void token(int32_t id, double value) override {
        g_sim.tokens[id] = value;
        g_sim.token_texts.erase(id);
    }
    void aircraft_var(const char* name, const char* units, int32_t index, double value) override {
        g_sim.aircraft_vars[aircraft_var_key(name, units, index)] = value;
    }
    void simvar(const char* name, const char* units, double value) override {
        SimValue v{};
        v.n[0] = value;
        g_sim.simvars[simvar_key(name, units)] = v;
    }
};

// Reads the variant's airplane_geometry limits; what is missing keeps its default.
fm::SurfaceLimits read_limits(const std::string& documents_dir) {
    fm::SurfaceLimits l;
    if (documents_dir.empty()) return l;
    std::string text;
    if (!read_text_file(aircraft_cfg_path(documents_dir, "Jexa 737-VIZ8").c_str(), &text)) return l;
    for_each_cfg_entry(text, [&](const std::string& section, const std::string& key, std::string value) {
        if (section != "[AIRPLANE_GEOMETRY]") return;
        size_t cut = value.find_first_of(" \t;");
        if (cut != std::string::npos) value.resize(cut);
        double v = 0.0;
        // A limit must be a positive number: the axis curve divides by it.
        if (!parse_number(value, &v) || !(v > 0.0) || v > 90.0) return;
        if (key == "AILERON_UP_LIMIT") l.aileron_up = v;
        else if (key == "AILERON_DOWN_LIMIT") l.aileron_down = v;
        else if (key == "ELEVATOR_UP_LIMIT") l.elevator_up = v;
        else if (key == "ELEVATOR_DOWN_LIMIT") l.elevator_down = v;
        else if (key == "RUDDER_LIMIT") l.rudder = v;
        else if (key == "ELEVATOR_TRIM_LIMIT") l.elevator_trim = v;
    });
    return l;
}

void publish_radios(const fm::FlightModel& m) {
    const fm::State& s = m.state();
    NavAircraft ac{s.lat_deg, s.lon_deg, s.alt_m / 0.3048, m.heading_true_deg(), m.environment().magvar_deg};
    const int32_t cdi[2] = {40, 50}, gs_flag[2] = {44, 53}, code[2] = {46, 55}, ident[2] = {47, 56}, signal[2] = {49, 58};
    const int32_t radial[2] = {25, 28}, dme[2] = {31, 35}, gs_needle[2] = {41, 882}, flags[2] = {42, 51},
                  var[2] = {48, 57};
    constexpr double kCircle = 65536.0 / 360.0;
    // Back-course flags: bit 0 a back course exists, bit 1 a localizer is tuned, bit 2 flying its back course,
    // bit 7 the station is received.
    constexpr uint32_t kBcAvailable = 1, kBcLocalizer = 2, kBcOnBackCourse = 4, kBcActive = 128;
    for (int r = 0; r < 2; ++r) {
        NavReceiver rx{fm::bcd_mhz(static_cast<uint32_t>(s.nav_freq_bcd[r]) & 0xFFFF), s.obs[r]};
        NavReceiverOut out = nav_receiver_sample(rx, ac);
        if (r == 0) g_nav1 = out;
        bool on = out.signal;
        auto finite = [](double v) { return std::isfinite(v) ? v : 0.0; };
        g_sim.tokens[cdi[r]] = on ? std::clamp(finite(out.cdi), -127.0, 127.0) : 0.0;
        g_sim.tokens[gs_flag[r]] = on && out.has_gs ? 1.0 : 0.0;
        g_sim.tokens[signal[r]] = on ? 256.0 : 0.0;
        g_sim.tokens[radial[r]] = on ? finite(out.radial_deg) * kCircle : 0.0;
        g_sim.tokens[var[r]] = on ? finite(out.var_deg) * kCircle : 0.0;
        // A DME alone on the frequency ranges without a VOR or localizer to receive.
        g_sim.tokens[dme[r]] = out.has_dme ? finite(out.dme_nm) : 0.0;
        g_sim.tokens[gs_needle[r]] = on && out.has_gs ? std::clamp(finite(out.gs_dev), -127.0, 127.0) : 0.0;
        uint32_t bc = 0;
        if (on && out.has_loc) bc = kBcAvailable | kBcLocalizer | kBcActive | (out.back_course ? kBcOnBackCourse : 0);
        else if (on) bc = kBcActive;
        g_sim.tokens[flags[r]] = static_cast<double>(bc);
        g_sim.tokens[code[r]] = on ? (out.has_loc ? 128.0 : 0.0) + (out.has_dme ? 1.0 : 0.0) + (out.has_gs ? 2.0 : 0.0) : 0.0;
        char id[9] = {};
        if (on) std::snprintf(id, sizeof id, "%.7s", out.ident);
        // The module's ident workers read this text from their own threads: it is rewritten only when it changes.
        if (g_sim.token_texts[ident[r]] != id) g_sim.token_texts[ident[r]] = id;
        g_sim.tokens.erase(ident[r]);
        std::string n = std::to_string(r + 1);
        auto pos = [&](const char* name, double a, double b, double c) {
            SimValue v{};
            v.n[0] = on ? finite(a) : 0.0, v.n[1] = on ? finite(b) : 0.0, v.n[2] = on ? finite(c) : 0.0;
            g_sim.simvars[simvar_key(std::string(name) + ":" + n, "")] = v;
        };
        pos("NAV VOR LATLONALT", out.station_lat, out.station_lon, out.station_alt_ft * 0.3048);
        pos("NAV GS LATLONALT", out.gs_lat, out.gs_lon, out.gs_alt_ft * 0.3048);
        auto num = [&](const char* name, const char* units, double value) {
            SimValue v{};
            v.n[0] = on ? finite(value) : 0.0;
            g_sim.simvars[simvar_key(std::string(name) + ":" + n, units)] = v;
        };
        num("NAV RAW GLIDE SLOPE", "Degrees", out.has_gs ? out.gs_angle_deg : 0.0);
        num("NAV LOCALIZER", "Degrees", out.has_loc ? out.loc_course_deg : 0.0);
        num("NAV DME", "Nautical miles", out.has_dme ? out.dme_nm : 0.0);
        num("NAV GSI", "Number", out.has_gs ? out.gs_dev : 0.0);
        num("NAV CDI", "Number", out.cdi);
        num("NAV RADIAL", "Degrees", out.radial_deg);
        g_sim.aircraft_vars[aircraft_var_key("NAV TOFROM", "Enum", r + 1)] =
            on && !out.has_loc ? nav_vor_to_from(out.radial_deg, s.obs[r]) : 0.0;
    }
}

// The simulator's clock: every run starts at the same UTC moment and moves with the 18 Hz tick, so a scenario
// sees the same times every run.
constexpr int kClockYear = 2026, kClockDayOfYear = 172, kClockStartSecond = 17 * 3600;
// The host's own count of ticks: a scenario's tick token holds for its frame and moves neither the count nor
// the clock.
int64_t g_ticks = 0;
void publish_clock() {
    g_sim.tokens[kTokenTick18] = static_cast<double>(g_ticks);
    const int64_t seconds = kClockStartSecond + g_ticks / 18;
    const int64_t days = seconds / 86400, of_day = seconds % 86400;
    g_sim.tokens[3] = g_sim.tokens[9] = kClockYear;
    g_sim.tokens[8] = static_cast<double>(kClockDayOfYear + days);
    g_sim.tokens[6] = static_cast<double>(of_day / 3600);
    g_sim.tokens[7] = static_cast<double>(of_day / 60 % 60);
    g_sim.tokens[5] = static_cast<double>(of_day % 60);
}

void publish() {
    publish_clock();
    HostSink sink;
    g_aircraft->model.publish(sink);
    publish_radios(g_aircraft->model);
    sc_set_sim_rate(g_aircraft->model.rate());
}

}  // namespace

fm::FlightModel& aircraft() {
    if (!g_aircraft) g_aircraft = std::make_unique<Aircraft>(fm::SurfaceLimits{});
    return g_aircraft->model;
}

bool nav1_glide_slope_dots(double* dots) {
    // The needle's full scale, 119, is two dots.
    constexpr double kNeedlePerDot = 119.0 / 2.0;
    if (!g_nav1.signal || !g_nav1.has_gs || !std::isfinite(g_nav1.gs_dev)) return false;
    *dots = g_nav1.gs_dev / kNeedlePerDot;
    return true;
}

void flight_model_init(const std::string& documents_dir, const char* stations) {
    g_aircraft = std::make_unique<Aircraft>(read_limits(documents_dir));
    std::string why;
    g_stations = nav_stations_load(stations, &why);
    // The module reports a damaged grid itself; the aircraft then flies with no variation.
    g_magvar.load("Scenery/BASE/Scenery/magdec.bgl");
    g_aircraft->model.set_magvar_grid(&g_magvar);
    if (!g_stations) {
        // The receivers then find no station: the summary names the file as it names the module's.
        sim_log("no NAV stations from %s: %s", stations, why.c_str());
        plat::report_bad_file(stations, why.c_str());
    }
    g_ticks = 0;
    g_scenario_slew = false;
    g_reposition = Reposition::kNone;
    show_slew(false);   // a new aircraft shows no slew a run before it left
    publish();
}

void flight_model_step() {
    ++g_ticks;
    if (g_reposition == Reposition::kEnding) {
        show_slew(g_scenario_slew);
        g_reposition = Reposition::kNone;
    }
    if (g_reposition == Reposition::kPlaced) g_reposition = Reposition::kEnding;
    Aircraft& a = *g_aircraft;
    for (const fm::AxisEvent& e : a.pilot.frame(a.model)) send_key_event(e.id, static_cast<uint32_t>(e.value));
    a.model.frame();
    for (const char* line : a.model.take_events()) sim_log("%s", line);
    publish();
    // A scenario's token or aircraft variable holds for its frame, also where the flight model writes it.
    for (const auto& [id, value] : g_sim.scenario_tokens) g_sim.tokens[id] = value;
    for (const auto& [key, value] : g_sim.scenario_vars) g_sim.aircraft_vars[key] = value;
    g_sim.scenario_tokens.clear();
    g_sim.scenario_vars.clear();
    g_trace.write(g_sim.frame, a.model);
}

namespace {

// Key events that set one of the simulator's switches, read back through its token.
struct SwitchEvent {
    uint32_t event;
    int32_t token;
};
constexpr SwitchEvent kSwitchEvents[] = {
    {66241, 364},   // master battery
    {66701, 740},   // second electrical master
    {66363, 565},   // generator 1
    {66364, 575},   // generator 2
    {66707, 978},   // APU generator
    {66488, 883},   // engine 1 anti-ice, the wanted state
    {66489, 884},   // engine 2 anti-ice
    {66337, 905},   // structural de-ice
    {66074, 13},    // pitot heat
};

constexpr uint32_t kEventApuStarter = 66704, kEventApuOff = 66705;
constexpr uint32_t kEventEngineExtinguisher = 66708, kEventApuExtinguisher = 66826;
constexpr int32_t kTokenApuRunning = 975, kTokenEngineFire[2] = {887, 888}, kTokenApuFire = 980;

// The simulator's own APU and the fires it reports follow the module's events.
void apu_and_fire_events(uint32_t event_id, uint32_t value) {
    if (event_id == kEventApuStarter) g_sim.tokens[kTokenApuRunning] = 1.0;
    if (event_id == kEventApuOff) g_sim.tokens[kTokenApuRunning] = 0.0;
    if (event_id == kEventEngineExtinguisher && (value % 10 == 1 || value % 10 == 2) && (value / 10 == 1 || value / 10 == 2))
        g_sim.tokens[kTokenEngineFire[value % 10 - 1]] = 0.0;
    if (event_id == kEventApuExtinguisher) g_sim.tokens[kTokenApuFire] = 0.0;
}

// The simulator's spoiler arming and exterior lights, each read back through its token: set by value, on,
// off or toggled.
enum class LightMove { set, on, off, toggle };
struct LightEvent {
    uint32_t event;
    int32_t token;
    LightMove move;
};
constexpr LightEvent kLightEvents[] = {
    {66066, 324, LightMove::on},     {66067, 324, LightMove::off},    {65853, 324, LightMove::toggle},
    {66059, 14, LightMove::on},      {66060, 14, LightMove::off},     {66061, 14, LightMove::set},
    {65751, 14, LightMove::toggle},  {66240, 369, LightMove::toggle}, {66376, 620, LightMove::toggle},
    {66379, 619, LightMove::toggle}, {66052, 11, LightMove::on},      {66053, 11, LightMove::off},
    {66054, 11, LightMove::set},     {65560, 11, LightMove::toggle},  {66239, 368, LightMove::toggle},
    {66378, 621, LightMove::toggle}, {66377, 622, LightMove::on},
};

void light_events(uint32_t event_id, uint32_t value) {
    for (const LightEvent& l : kLightEvents) {
        if (l.event != event_id) continue;
        double& token = g_sim.tokens[l.token];
        switch (l.move) {
        case LightMove::set: token = value != 0 ? 1.0 : 0.0; break;
        case LightMove::on: token = 1.0; break;
        case LightMove::off: token = 0.0; break;
        case LightMove::toggle: token = token != 0.0 ? 0.0 : 1.0; break;
        }
    }
}

constexpr uint32_t kEventPause = 65794;

}  // namespace

void flight_model_key_event(uint32_t event_id, uint32_t value) {
    for (const SwitchEvent& s : kSwitchEvents)
        if (s.event == event_id) g_sim.tokens[s.token] = value != 0 ? 1.0 : 0.0;
    apu_and_fire_events(event_id, value);
    light_events(event_id, value);
    if (!g_aircraft) return;
    bool was_paused = g_aircraft->model.paused();
    g_aircraft->model.key_event(event_id, static_cast<int32_t>(value));
    if (event_id == kEventPause && !was_paused && g_aircraft->model.paused()) sc_queue_event("Pause", 1);
}

void flight_model_set_data(uint32_t define_id, double value) {
    if (g_aircraft) g_aircraft->model.set_data(define_id, value);
}

bool flight_trace_open(const char* path) { return g_trace.open(path); }
void flight_trace_close() { g_trace.close(); }

void aircraft_place(double lat, double lon, double alt_ft, double heading, double kias, bool on_ground) {
    aircraft().place(lat, lon, alt_ft, heading, kias, on_ground);
    g_aircraft->pilot.off();
    // Where a run starts is no reposition.
    if (g_ticks > 0) {
        show_slew(true);
        g_reposition = Reposition::kPlaced;
    }
    publish();
}

void aircraft_fly(const std::string& mode, double value) {
    fm::FlightModel& m = aircraft();
    if (mode == "bank") g_aircraft->pilot.fly_bank(value, m);
    else if (mode == "pitch") g_aircraft->pilot.fly_pitch(value, m);
    else if (mode == "rotate") g_aircraft->pilot.fly_rotate(value, m);
    else g_aircraft->pilot.off();
}

void aircraft_pause(bool paused) { aircraft().set_pause(paused); }
void aircraft_slew(bool slew) {
    aircraft();   // made on first use: a scenario may slew before it places
    g_scenario_slew = slew;
    if (g_reposition == Reposition::kNone) show_slew(slew);
}

}  // namespace host
