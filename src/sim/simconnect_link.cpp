/*
 * Opens the connection to the simulator, registers the variables to exchange and turns incoming
 * messages into the module's global state. simconnect_open_link registers everything and hands
 * over simconnect_dispatch, which sorts messages to the event, frame and data handlers. Aircraft
 * data is requested only when the SimStart event arrives; the replies are converted and spread
 * over the globals. Writes go the other way through simconnect_set_data, which sends at once on
 * the thread that opened the link and queues for simconnect_send_deferred on another.
 */
#include "sim/simconnect_link.h"
#include "base/load_values.h"

#include <cmath>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "base/text_field.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "sim/module_entry.h"
#include "sim/sim_mirror.h"
#include "base/geodesy.h"
#include "systems/irs_model.h"
#include "systems/nav_radios.h"
#include "controls/radios/nav_panel_records.h"
#include "base/units.h"





namespace {

// The values double as event ids and as indexes into kEventNames, so the two lists must keep the
// same order.
enum SystemEvent : uint32_t { kEventSimStart = 0, kEventPause = 1, kEventSound = 2, kEventView = 3, kEventFrame = 4 };

struct Datum {
    uint32_t define_id;
    const char* name;
    const char* units;
    int32_t type;
};

using namespace plat::sc;

// SimConnect packs a definition's values in the order they were added, so the rows of id 0 must
// match the fields of SimConnectAircraftData in order and type; a row inserted without its field
// shifts what follows. Ids 1 and up carry one f64 each, which is what simconnect_set_data sends.
constexpr Datum kDefinitions[] = {
    {0, "ROTATION VELOCITY BODY X", "radian per second", kDatumFloat64},
    {0, "ROTATION VELOCITY BODY Y", "radian per second", kDatumFloat64},
    {0, "ROTATION VELOCITY BODY Z", "radian per second", kDatumFloat64},
    {0, "IS SLEW ACTIVE", "bool", kDatumInt32},
    {0, "TIME OF DAY", "Enum", kDatumInt32},
    {0, "NAV VOR LATLONALT:1", nullptr, kDatumLatLonAlt},
    {0, "NAV VOR LATLONALT:2", nullptr, kDatumLatLonAlt},
    {0, "NAV GS LATLONALT:1", nullptr, kDatumLatLonAlt},
    {0, "NAV RAW GLIDE SLOPE:1", "Degrees", kDatumFloat64},
    {0, "NAV LOCALIZER:1", "Degrees", kDatumFloat64},
    {0, "NAV GS LATLONALT:2", nullptr, kDatumLatLonAlt},
    {0, "NAV RAW GLIDE SLOPE:2", "Degrees", kDatumFloat64},
    {0, "NAV LOCALIZER:2", "Degrees", kDatumFloat64},
    {0, "AIRCRAFT WIND X", "Knots", kDatumFloat64},
    {0, "AIRCRAFT WIND Z", "Knots", kDatumFloat64},
    {0, "AIRCRAFT WIND Y", "Knots", kDatumFloat64},
    {0, "TITLE", nullptr, kDatumString256},
    {0, "ATC ID", nullptr, kDatumString32},
    {0, "ELECTRIC GPU ACTIVE", "bool", kDatumInt32},
    {0, "ELECTRIC GPU SWITCH", "bool", kDatumInt32},
    {0, "COM IS 8333HZ MODE:1", "bool", kDatumInt32},
    {0, "COM IS 8333HZ MODE:2", "bool", kDatumInt32},
    {0, "COM ACTIVE FREQUENCY:1", "Hz", kDatumInt32},
    {0, "COM ACTIVE FREQUENCY:2", "Hz", kDatumInt32},
    {0, "COM STANDBY FREQUENCY:1", "Hz", kDatumInt32},
    {0, "COM STANDBY FREQUENCY:2", "Hz", kDatumInt32},
    {0, "STEER INPUT CONTROL", "Percent over 100", kDatumFloat64},
    {0, "UNLIMITED FUEL", "bool", kDatumInt32},
    {1, "FUEL TANK CENTER LEVEL", "percent over 100", kDatumFloat64},
    {2, "FUEL TANK LEFT MAIN LEVEL", "percent over 100", kDatumFloat64},
    {3, "FUEL TANK RIGHT MAIN LEVEL", "percent over 100", kDatumFloat64},
    {4, "KOHLSMAN SETTING MB:1", "Millibars", kDatumFloat64},
    {5, "KOHLSMAN SETTING MB:2", "Millibars", kDatumFloat64},
    {6, "KOHLSMAN SETTING MB:3", "Millibars", kDatumFloat64},
    {7, "KOHLSMAN SETTING HG:1", "inHg", kDatumFloat64},
    {8, "KOHLSMAN SETTING HG:2", "inHg", kDatumFloat64},
    {9, "KOHLSMAN SETTING HG:3", "inHg", kDatumFloat64},
    {10, "PAYLOAD STATION WEIGHT:1", "Pounds", kDatumFloat64},
    {11, "PAYLOAD STATION WEIGHT:2", "Pounds", kDatumFloat64},
    {12, "PAYLOAD STATION WEIGHT:3", "Pounds", kDatumFloat64},
    {13, "PAYLOAD STATION WEIGHT:4", "Pounds", kDatumFloat64},
    {14, "PAYLOAD STATION WEIGHT:5", "Pounds", kDatumFloat64},
    {15, "PAYLOAD STATION WEIGHT:6", "Pounds", kDatumFloat64},
    {16, "PAYLOAD STATION WEIGHT:7", "Pounds", kDatumFloat64},
    {17, "PAYLOAD STATION WEIGHT:8", "Pounds", kDatumFloat64},
    {18, "PAYLOAD STATION WEIGHT:9", "Pounds", kDatumFloat64},
    {19, "PAYLOAD STATION WEIGHT:10", "Pounds", kDatumFloat64},
    {20, "PAYLOAD STATION WEIGHT:11", "Pounds", kDatumFloat64},
    {21, "PAYLOAD STATION WEIGHT:12", "Pounds", kDatumFloat64},
    {22, "GEAR LEFT POSITION", "Percent over 100", kDatumFloat64},
    {23, "GEAR CENTER POSITION", "Percent over 100", kDatumFloat64},
    {24, "GEAR RIGHT POSITION", "Percent over 100", kDatumFloat64},
    {25, "EXIT CONTROL:0", "Bool", kDatumFloat64},
    {26, "EXIT CONTROL:1", "Bool", kDatumFloat64},
    {27, "EXIT CONTROL:2", "Bool", kDatumFloat64},
    {28, "EXIT CONTROL:3", "Bool", kDatumFloat64},
    {29, "GENERAL ENG COMBUSTION:1", "Bool", kDatumFloat64},
    {30, "GENERAL ENG COMBUSTION:2", "Bool", kDatumFloat64},
};

// The definition's bytes follow the fixed fields of the message.
constexpr uint32_t kObjectDataHeader = sizeof(RecvSimObjectData) - sizeof(uint32_t);

constexpr const char* kEventNames[5] = {"SimStart", "Pause", "Sound", "View", "Frame"};

void on_event(const RecvEvent& e) {
    switch (e.event_id) {
    case kEventSimStart:
        // Request id and definition id are the same number, and on_object_data relies on that to
        // tell the replies apart.
        for (uint32_t def = 0; def <= 3; ++def)
            request_data_on_sim_object(g_simconnect, def, def, kUserObject, kPeriodSimFrame);
        break;
    case kEventPause:
        g_sim_paused = static_cast<int16_t>(e.data & 0xffff);
        break;
    case kEventSound:
        g_sound_enabled = static_cast<int16_t>(e.data & 0xffff);
        break;
    case kEventView:
        // The old view is saved before it is overwritten. The flag is raised on each view event,
        // even if the code is unchanged.
        g_view_mode_prev = g_view_mode;
        g_view_mode = static_cast<ViewMode>(static_cast<int32_t>(e.data));
        g_view_changed = 1;
        break;
    default:
        break;
    }
}

// Does nothing while the panel interface or either of the two functions is absent. The id is
// looked up again on each call and left in `id_out`.
void set_named(const char* name, double value, int32_t* id_out) {
    if (!g_panels || !g_panels->check_named_variable || !g_panels->set_named_variable_value) return;
    *id_out = g_panels->check_named_variable(name);
    g_panels->set_named_variable_value(*id_out, value);
}

void on_frame() {
    static constexpr const char* kRpmNames[2] = {"Animation_Engine1_N1_RPM_VAL", "Animation_Engine2_N1_RPM_VAL"};
    static constexpr const char* kN1Names[2] = {"Animation_Engine1_N1_VAL", "Animation_Engine2_N1_VAL"};
    const TokenVar* n1[2] = {&g_tok_eng1_n1, &g_tok_eng2_n1};
    for (int e = 0; e < 2; ++e) {
        g_anim_engine_n1[e] = n1[e]->value.n;
        // Scales N1 so that 104.3 gives 4586 * 360 / 60 = 27516; an N1 of 52.15 gives half of
        // that, 13758.
        g_anim_engine_rpm[e] = g_anim_engine_n1[e] / 104.3 * 4586 * 360 / 60;
        set_named(kRpmNames[e], g_anim_engine_rpm[e], &g_anim_engine_rpm_id[e]);
        set_named(kN1Names[e], g_anim_engine_n1[e], &g_anim_engine_n1_id[e]);
    }
    set_named("VC_Gear_Pitch_VAL", tok(kTokPitch), &g_vc_gear_pitch_id);
}

// Degrees above the glide path; at the glide-slope point itself the angle is undefined and the last one stays.
void update_gs_deviation(int s) {
    LatLon aircraft = g_position, gs{g_gs_latlon[s][0], g_gs_latlon[s][1]};
    double distance_ft = gc_distance_nm(&aircraft, &gs) * kFeetPerNm;
    // The negated test also returns on a NaN distance, which `<= 0.0` would let through.
    if (!(distance_ft > 0.0)) return;
    double height = g_tok_altitude.value.n - g_gs_altitude_ft[s];
    // on_aircraft_data stores the raw angle negated, so this sum is a difference. At 10000 ft out
    // and 524 ft above the point, atan gives 3.0 degrees; with a stored angle of -3 the deviation
    // is 0.
    g_gs_deviation[s] = std::atan(height / distance_ft) * 180.0 / kPi + g_gs_angle[s];
}

// Fills one receiver's guidance from the simulator's values, or from the GLS receiver's output
// when that side is tuned to GLS. In both cases the deviation changes only while the glide-slope
// flag token is non-zero; otherwise the last value stays.
void take_glide_slope(int s, const SimLatLonAlt& gs, double raw_glide_slope, double localizer) {
    const GlsReceiverOutput& gls = g_gls_output[s];
    const int32_t gs_token = s == 0 ? kTokNav1GsFlag : kTokNav2GsFlag;
    if ((s == 0 ? NAV_1_Actice_Freq_Type : NAV_2_Actice_Freq_Type) != kNavGls) {
        g_gs_latlon[s][0] = gs.latitude;
        g_gs_latlon[s][1] = gs.longitude;
        g_loc_course[s] = localizer;
        g_gs_altitude_ft[s] = gs.altitude;
        g_gs_angle[s] = raw_glide_slope;
        if (tok(gs_token) != 0.0) update_gs_deviation(s);
        return;
    }
    g_gs_latlon[s][0] = gls.intercept_point.lat;
    g_gs_latlon[s][1] = gls.intercept_point.lon;
    // The runway end replaces the VOR position that on_aircraft_data stored just before; the other
    // branch leaves that position alone.
    g_vor_latlon[s][0] = gls.runway_end.lat;
    g_vor_latlon[s][1] = gls.runway_end.lon;
    g_loc_course[s] = gls.approach_course;
    g_gs_altitude_ft[s] = gls.threshold_elevation;
    g_gs_angle[s] = gls.glide_path_angle;
    if (tok(gs_token) != 0.0) g_gs_deviation[s] = gls.glide_path_error;
}

// Converts in place: g_simconnect_data first takes the raw record, then its altitudes, glide
// slopes and localizers are changed, so readers of it must not convert them again.
void on_aircraft_data(const SimConnectAircraftData& in) {
    SimConnectAircraftData& d = g_simconnect_data;
    std::memcpy(&d, &in, sizeof d);
    // A text that fills its whole field would have no terminator; forcing one keeps later string
    // reads inside the field.
    d.title[sizeof d.title - 1] = 0;
    d.atc_id[sizeof d.atc_id - 1] = 0;
    double heading = g_tok_heading.value.n;
    d.gs1.altitude *= kFeetPerMetre;
    d.gs2.altitude *= kFeetPerMetre;
    d.raw_glide_slope1 = -d.raw_glide_slope1;
    d.raw_glide_slope2 = -d.raw_glide_slope2;
    d.localizer1 = localizer_relative(d.localizer1, heading);
    d.localizer2 = localizer_relative(d.localizer2, heading);

    g_rot_rate_x = d.rotation_x;
    g_rot_rate_y = d.rotation_y;
    g_rot_rate_z = d.rotation_z;
    g_slew_active = static_cast<int16_t>(d.slew_active & 0xffff);
    g_unlimited_fuel = d.unlimited_fuel != 0 ? 1.0 : 0.0;
    g_time_of_day = d.time_of_day;
    // Must run before take_glide_slope, which overwrites these positions for a side tuned to GLS.
    // The reverse order would put the simulator's position back.
    for (int s = 0; s < 2; ++s) {
        g_vor_latlon[s][0] = d.vor[s].latitude;
        g_vor_latlon[s][1] = d.vor[s].longitude;
    }
    take_glide_slope(0, d.gs1, d.raw_glide_slope1, d.localizer1);
    take_glide_slope(1, d.gs2, d.raw_glide_slope2, d.localizer2);
    copy_text_field(g_sim_title, d.title);
    // Only raised here: an empty title in a later report does not lower it.
    if (g_sim_title[0]) g_title_known = 1;
    copy_text_field(g_sim_atc_id, d.atc_id);
    for (int s = 0; s < 2; ++s) {
        // Hertz to megahertz, so 118500000 becomes 118.5. This also replaces what
        // com_frequency_tune wrote ahead of the report.
        g_com_active_mhz[s] = d.com_active_hz[s] / 1000000.0;
        g_com_standby_mhz[s] = d.com_standby_hz[s] / 1000000.0;
    }
}

// `size` must be at least kObjectDataHeader, or the unsigned subtraction would wrap to a huge
// length; simconnect_dispatch checks that first. A payload too short for its request is dropped
// and the old values stay.
void on_object_data(const RecvSimObjectData& m, uint32_t size) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&m) + kObjectDataHeader;
    uint32_t length = size - kObjectDataHeader;
    switch (m.request_id) {
    case 0: {
        if (length < sizeof(SimConnectAircraftData)) return;
        SimConnectAircraftData d;
        std::memcpy(&d, bytes, sizeof d);
        on_aircraft_data(d);
        break;
    }
    case 1:
    case 2:
    case 3:
        // Requests 1, 2 and 3 fill indexes 0, 1 and 2: centre, left main, right main. memcpy
        // avoids reading a double from an address that may not be aligned for one.
        if (length >= sizeof(double)) std::memcpy(&g_fuel_tank_levels[m.request_id - 1], bytes, sizeof(double));
        break;
    default:
        break;
    }
}

}  // namespace

// One correction is enough when both inputs lie in 0..360. Localizer 10 with heading 350 gives
// -340, then 20. A difference of exactly 360 is left as 360.
double localizer_relative(double localizer, double heading) {
    double v = localizer - heading;
    if (v < 0.0)
        v += 360.0;
    else if (v > 360.0)
        v -= 360.0;
    return v;
}

namespace {
// The mutex guards `data`, the writes queued by other threads. link_thread is set in
// simconnect_open_link and decides whether a write is sent or queued.
struct DeferredWrites {
    std::thread::id link_thread;
    std::mutex mutex;
    std::vector<std::pair<uint32_t, double>> data;
};
}  // namespace

// Held apart from the records: a restore of their memory must not touch a lock or a heap list.
const HeldApart<DeferredWrites> g_deferred_writes;

namespace {
DeferredWrites& deferred() { return *g_deferred_writes; }
}  // namespace

void simconnect_open_link() {
    // On failure g_simconnect_open is not set, so simconnect_set_data keeps discarding values.
    if (open(&g_simconnect, "Jexa737VIZ_GAU") < 0) return;
    g_simconnect_open = 1;
    deferred().link_thread = std::this_thread::get_id();
    // The definitions are registered before call_dispatch, because a SimStart event handled by the
    // callback requests data by their ids.
    for (const Datum& d : kDefinitions) add_to_data_definition(g_simconnect, d.define_id, d.name, d.units, d.type);
    for (uint32_t id = 0; id < 5; ++id) subscribe_to_system_event(g_simconnect, id, kEventNames[id]);
    call_dispatch(g_simconnect, simconnect_dispatch, nullptr);
}

void simconnect_close_link() {
    // A second call, or one without an open link, does nothing.
    if (!g_simconnect_open) return;
    close(g_simconnect);
    g_simconnect = nullptr;
    g_simconnect_open = 0;
}

void simconnect_dispatch(const Recv* message, uint32_t size, void*) {
    ModuleEntry entry;
    // The casts below check nothing, so each message is first measured against the structure it
    // will be read as; shorter ones are ignored.
    if (!message || size < sizeof(Recv)) return;
    switch (message->id) {
    case kRecvOpen:
        if (size >= sizeof(RecvOpen))
            g_simconnect_version = static_cast<int32_t>(static_cast<const RecvOpen*>(message)->simconnect_version_major);
        break;
    case kRecvEvent:
        if (size < sizeof(RecvEvent)) return;
        // A frame event is accepted in either form: a plain event with the frame id, or its own
        // message type.
        if (static_cast<const RecvEvent*>(message)->event_id == kEventFrame)
            on_frame();
        else
            on_event(*static_cast<const RecvEvent*>(message));
        break;
    case kRecvEventFrame:
        if (size >= sizeof(RecvEvent)) on_frame();
        break;
    case kRecvSimObjectData:
        if (size >= kObjectDataHeader)
            on_object_data(*static_cast<const RecvSimObjectData*>(message), size);
        break;
    default:
        break;
    }
}

void simconnect_set_data(uint32_t define_id, double value) {
    // While the link is closed the value is dropped, not queued for later.
    if (!g_simconnect_open) return;
    if (std::this_thread::get_id() != deferred().link_thread) {
        std::lock_guard<std::mutex> lock(deferred().mutex);
        deferred().data.emplace_back(define_id, value);
        return;
    }
    set_data_on_sim_object(g_simconnect, define_id, kUserObject, 0, 0, sizeof value, &value);
}

void simconnect_send_deferred() {
    std::vector<std::pair<uint32_t, double>> due;
    {
        std::lock_guard<std::mutex> lock(deferred().mutex);
        // Swapping the list out frees the lock before anything is sent. simconnect_set_data may
        // take the same non-recursive mutex, so sending with it held could deadlock.
        due.swap(deferred().data);
    }
    // On the link's thread these go straight out; from another thread they would only be queued
    // again. If the link has closed meanwhile, they are dropped.
    for (const auto& [define_id, value] : due) simconnect_set_data(define_id, value);
}

void com_frequency_tune(int32_t radio, bool standby, int32_t hz) {
    // A radio outside 0 and 1 is ignored, as it indexes the mirror and both event tables.
    if (radio < 0 || radio > 1) return;
    (standby ? g_com_standby_mhz : g_com_active_mhz)[radio] = hz / 1000000.0;
    const uint32_t active[] = {key_event::kCom1ActiveHzSet, key_event::kCom2ActiveHzSet};
    const uint32_t standby_event[] = {key_event::kCom1StandbyHzSet, key_event::kCom2StandbyHzSet};
    // The event carries hertz, unlike the mirror, which holds megahertz.
    trigger_key_event((standby ? standby_event : active)[radio], static_cast<uint32_t>(hz));
}

LOAD_VALUES(g_deferred_writes)
