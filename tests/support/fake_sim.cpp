/*
 * Stands in for the simulator on every side the module touches: the gauge API table, a window that
 * takes commands, the SimConnect-style server and the IPC server. Constructing a `Sim` installs
 * all of these and makes it the current one, which the plain-function callbacks reach through
 * `g_sim`. Tests set values in its maps and read back the calls it recorded. With a flight model
 * attached, key events and data writes also go to the model, and `fly_frame` publishes its outputs
 * into the same maps.
 */
#include "support/fake_sim.h"

#include <unistd.h>

#include <cstring>

#include "host/flight_model.h"
#include "sim/gauge_api.h"

namespace fake {

namespace {
// One simulator at a time: the latest constructed wins, and destroying any clears it. Most API
// callbacks use it without a null check, so they need a live `Sim`.
Sim* g_sim = nullptr;

// Name, units and index form one key, so a value set in one unit is not found under another;
// nothing converts. For example, ("ALT", "feet", 0) becomes "ALT|feet|0".
std::string var_key(const char* name, const char* units, int index) {
    return std::string(name) + "|" + units + "|" + std::to_string(index);
}

// Unit and aircraft-variable enums: indices into these tables.
std::vector<std::string>& unit_names() {
    static std::vector<std::string> v;
    return v;
}
std::vector<std::string>& var_names() {
    static std::vector<std::string> v;
    return v;
}
// Returns the position of the name, adding it at the end if new. Nothing is removed, so an id
// stays valid for the whole process, even across several `Sim` objects.
int32_t intern(std::vector<std::string>& table, const char* name) {
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i] == name) return static_cast<int32_t>(i);
    table.push_back(name);
    return static_cast<int32_t>(table.size() - 1);
}
// Ids outlive each `Sim`, while the values live in its `named_vars`.
std::vector<std::string>& named_ids() {
    static std::vector<std::string> v;
    return v;
}

void forward_nothing(plat::GaugeHeader*) {}
void install_nothing(plat::GaugeHeader*, const char*) {}

int32_t api_visible(uint32_t ident) {
    auto it = g_sim->visible_windows.find(ident);
    return it != g_sim->visible_windows.end() && it->second;
}
// A window never mentioned counts as hidden, so its first toggle shows it.
int32_t api_toggle(uint32_t ident) {
    g_sim->visible_windows[ident] = !api_visible(ident);
    return 1;
}
// The event is recorded before the model and the handler run, so events the handler triggers in
// turn appear after it in `key_events`.
int32_t api_trigger(uint32_t id, uint32_t value) {
    g_sim->key_events.push_back(KeyEvent{id, value});
    if (g_sim->flight_model) g_sim->flight_model->key_event(id, static_cast<int32_t>(value));
    // The simulator hands the module's own events back to its registered handler.
    if (g_sim->key_handler) g_sim->key_handler(id, value, g_sim->key_handler_data);
    return 1;
}
// A text set for the token wins over a number. The pointer handed out refers to the stored string,
// so it holds only until that entry is changed or removed. A token with neither reads 0.0.
void api_refresh(plat::TokenVar* var) {
    if (!var) return;
    g_sim->token_refreshes.push_back(var->id);
    auto t = g_sim->token_texts.find(var->id);
    if (t != g_sim->token_texts.end()) {
        var->value.s = t->second.c_str();
        return;
    }
    auto it = g_sim->tokens.find(var->id);
    var->value.n = it == g_sim->tokens.end() ? 0.0 : it->second;
}
int32_t api_check_named(const char* name) {
    auto& ids = named_ids();
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == name) return static_cast<int32_t>(i);
    return -1;
}
int32_t api_register_named(const char* name) {
    int32_t id = api_check_named(name);
    // A known name returns early without touching its value, so registering again does not reset
    // it. For a name known from an earlier `Sim`, the value entry appears at the first read or
    // write.
    if (id >= 0) return id;
    named_ids().push_back(name);
    g_sim->named_vars.emplace(name, 0.0);
    return static_cast<int32_t>(named_ids().size() - 1);
}
double api_get_named(int32_t id) {
    if (id < 0 || static_cast<size_t>(id) >= named_ids().size()) return 0.0;
    return g_sim->named_vars[named_ids()[id]];
}
// Each write is also logged in order, so a test can see repeated writes and not just the last
// value.
void api_set_named(int32_t id, double value) {
    if (id < 0 || static_cast<size_t>(id) >= named_ids().size()) return;
    const std::string& name = named_ids()[id];
    g_sim->named_vars[name] = value;
    g_sim->named_writes.emplace_back(name, value);
}
int32_t api_units(const char* units) { return intern(unit_names(), units ? units : ""); }
int32_t api_var_enum(const char* name) { return intern(var_names(), name ? name : ""); }
// Unknown ids and variables without a value both read 0.0, so a missing setup looks the same as a
// true zero.
double api_varget(int32_t var, int32_t units, int32_t index) {
    if (var < 0 || units < 0 || static_cast<size_t>(var) >= var_names().size() ||
        static_cast<size_t>(units) >= unit_names().size())
        return 0.0;
    auto it = g_sim->aircraft_vars.find(var_key(var_names()[var].c_str(), unit_names()[units].c_str(), index));
    return it == g_sim->aircraft_vars.end() ? 0.0 : it->second;
}
// Nothing is evaluated: the code string is logged and the numeric outputs are zeroed. The text
// output comes from the entry for exactly this code, or else from the common `calculator_text`.
int32_t api_calc(const char* code, double* f, int32_t* i, const char** s) {
    g_sim->calculator_calls.push_back(code ? code : "");
    if (f) *f = 0.0;
    if (i) *i = 0;
    if (s) {
        const auto it = g_sim->calculator_texts.find(code ? code : "");
        *s = (it != g_sim->calculator_texts.end() ? it->second : g_sim->calculator_text).c_str();
    }
    return 1;
}
void api_register_handler(plat::KeyEventHandler handler, void* data) {
    g_sim->key_handler = handler;
    g_sim->key_handler_data = data;
    ++g_sim->key_handler_registrations;
}
void api_unregister_handler(plat::KeyEventHandler handler, void*) {
    // Only the handler now registered is removed; a late unregister of an older one leaves its
    // successor in place.
    if (g_sim->key_handler == handler) g_sim->key_handler = nullptr;
}
void* api_query_service(const plat::Guid*, const plat::Guid*) { return nullptr; }

int32_t record_message_box(const char* text, const char* caption, uint32_t flags) {
    if (g_sim) g_sim->message_boxes.push_back(MessageBoxCall{text ? text : "", caption ? caption : "", flags});
    return 1;
}

// Logs every message, then decodes only copy-data messages that carry the module's registered id.
intptr_t sim_window_proc(plat::Window, uint32_t msg, uintptr_t, intptr_t lparam) {
    if (g_sim) g_sim->window_messages.push_back(msg);
    if (msg != plat::kWmCopyData || !g_sim || !lparam) return 0;
    const auto* data = reinterpret_cast<const plat::CopyData*>(lparam);
    // The last field read below ends at byte 24 + 8 = 32, hence the minimum size.
    if (data->data != plat::register_window_message("Jexa737VIZ_MSG_GAU") || data->size < 32 || !data->ptr) return 0;
    const auto* b = static_cast<const uint8_t*>(data->ptr);
    Command c{};
    // Fields are copied by byte offset, so the payload needs no alignment; bytes 4 to 7 are
    // skipped.
    std::memcpy(&c.id, b, 4);
    std::memcpy(&c.play, b + 8, 8);
    std::memcpy(&c.value, b + 16, 8);
    std::memcpy(&c.value2, b + 24, 8);
    g_sim->commands.push_back(c);
    return 0;
}
}  // namespace

// Data shorter than a double gives 0.0 instead of reading past the end.
double SetData::as_double() const {
    double d = 0.0;
    if (bytes.size() >= sizeof d) std::memcpy(&d, bytes.data(), sizeof d);
    return d;
}

Sim::Sim() {
    // Set first, because the window procedure and the API functions installed below find this
    // object only through it.
    g_sim = this;
    api.gauge_query = forward_nothing;
    api.gauge_install = install_nothing;
    api.gauge_initialize = forward_nothing;
    api.gauge_update = forward_nothing;
    api.gauge_generate = forward_nothing;
    api.gauge_draw = forward_nothing;
    api.gauge_kill = forward_nothing;
    api.is_panel_window_visible_ident = api_visible;
    api.panel_window_toggle = api_toggle;
    api.trigger_key_event = api_trigger;
    api.refresh_token = api_refresh;
    api.check_named_variable = api_check_named;
    api.register_named_variable = api_register_named;
    api.get_named_variable_value = api_get_named;
    api.set_named_variable_value = api_set_named;
    api.get_units_enum = api_units;
    api.get_aircraft_var_enum = api_var_enum;
    api.aircraft_varget = api_varget;
    api.execute_calculator_code = api_calc;
    api.register_key_event_handler = api_register_handler;
    api.unregister_key_event_handler = api_unregister_handler;
    api.query_service = api_query_service;
    window = plat::create_window("FS98MAIN", sim_window_proc);
    plat::set_message_box_handler(record_message_box);
    plat::sc::register_server(this);
    plat::ipc::register_server(this);
    // Time in `plat` then moves only as the test directs.
    plat::use_manual_clock(true);
    // Each test process sees only its own shared-memory blocks.
    std::string prefix = "jexa_test_" + std::to_string(::getpid()) + "_";
    setenv("JEXA_SHM_PREFIX", prefix.c_str(), 1);
    tokens[1] = 0.0;
}

Sim::~Sim() {
    // A module left holding this simulator's API would call into it after it is gone.
    if (ImportTable.entries[0].table == &api) ImportTable.entries[0].table = nullptr;
    remove_companion_blocks();
    plat::sc::register_server(nullptr);
    plat::ipc::register_server(nullptr);
    plat::set_message_box_handler(nullptr);
    plat::destroy_window(window);
    // Comes last, after the servers, message box handler and window that could still call in are
    // gone.
    g_sim = nullptr;
}

Sim* Sim::current() { return g_sim; }

void Sim::deliver_open() {
    plat::sc::RecvOpen m{};
    m.size = sizeof m;
    m.id = plat::sc::kRecvOpen;
    std::strcpy(m.application_name, "Fake simulator");
    m.application_version_major = simconnect_version;
    m.simconnect_version_major = simconnect_version;
    plat::sc::deliver(&m, sizeof m);
}

void Sim::deliver_event(uint32_t event_id, uint32_t data) {
    plat::sc::RecvEvent m{};
    m.size = sizeof m;
    m.id = plat::sc::kRecvEvent;
    m.event_id = event_id;
    m.data = data;
    plat::sc::deliver(&m, sizeof m);
}

void Sim::deliver_frame() {
    plat::sc::RecvEventFrame m{};
    m.size = sizeof m;
    m.id = plat::sc::kRecvEventFrame;
    m.event_id = 4;
    m.frame_rate = 18.0f;
    m.sim_speed = 1.0f;
    plat::sc::deliver(&m, sizeof m);
}

// Builds a message of variable length: the fixed header without its final 4-byte data member, then
// the payload in that member's place. An 8-byte payload thus gives a size of `header` + 8. The
// define id is taken to equal the request id.
void Sim::deliver_object_data(uint32_t request_id, const void* bytes, uint32_t size) {
    constexpr uint32_t header = sizeof(plat::sc::RecvSimObjectData) - sizeof(uint32_t);
    std::vector<uint8_t> buffer(header + size);
    plat::sc::RecvSimObjectData m{};
    m.size = static_cast<uint32_t>(buffer.size());
    m.id = plat::sc::kRecvSimObjectData;
    m.request_id = request_id;
    m.define_id = request_id;
    std::memcpy(buffer.data(), &m, header);
    std::memcpy(buffer.data() + header, bytes, size);
    plat::sc::deliver(reinterpret_cast<const plat::sc::Recv*>(buffer.data()), m.size);
}

void Sim::set_aircraft_var(const char* name, const char* units, int index, double value) {
    aircraft_vars[var_key(name, units, index)] = value;
}

void Sim::create_companion_blocks() {
    const std::pair<const char*, size_t> blocks[] = {
        {"Jexa737VIZ_FileMappingObject", kManagerBlockSize},
        {"Jexa737VIZ_SDK_FileMappingObject", kSdkBlockSize},
        {"Jexa737VIZ_SDK_P3DV5_FileMappingObject", kSdkP3dv5BlockSize},
        {"Jexa737VIZ_SDK_QV_FileMappingObject", kSdkQvBlockSize},
        {"Jexa737VIZ_SDK_MULTICREW_FileMappingObject", kSdkMulticrewBlockSize},
    };
    for (auto& [name, size] : blocks) {
        // Removing any leftover first means the block is created anew at the requested size. Only
        // names that were created are remembered for removal.
        plat::remove_file_mapping(name);
        if (plat::Mapping m = plat::create_file_mapping(name, size)) {
            plat::close_mapping(m);
            companion_names_.push_back(name);
        }
    }
}

void Sim::remove_companion_blocks() {
    for (const std::string& n : companion_names_) plat::remove_file_mapping(n.c_str());
    companion_names_.clear();
}

// Token 1 serves as the tick counter: it starts at 0 in the constructor and gains 1 per call.
void Sim::tick() { tokens[1] += 1.0; }

namespace {
// Routes the model's outputs into the maps that the API callbacks read; simvar outputs are
// dropped.
class TableSink : public fm::OutputSink {
public:
    explicit TableSink(Sim* sim) : sim_(sim) {}
    void token(int32_t id, double value) override { sim_->tokens[id] = value; }
    void aircraft_var(const char* name, const char* units, int32_t index, double value) override {
        sim_->aircraft_vars[var_key(name, units, index)] = value;
    }
    void simvar(const char*, const char*, double) override {}

private:
    Sim* sim_;
};
}  // namespace

// The model steps, then publishes, then the tick advances, so a new tick value goes with that
// frame's outputs. Without a model nothing moves, not even the tick.
void Sim::fly_frame() {
    if (!flight_model) return;
    flight_model->frame();
    TableSink sink(this);
    flight_model->publish(sink);
    tick();
}

plat::sc::HResult Sim::on_open(const char* client_name) {
    if (!simconnect_available) return plat::sc::kFail;
    simconnect_client = client_name;
    return plat::sc::kOk;
}

void Sim::on_add_to_data_definition(uint32_t define_id, const char* name, const char* units, int32_t type) {
    data_definitions.push_back(define_id);
    data_definition_names.push_back(std::string(name) + "|" + units + "|" + std::to_string(type));
}

void Sim::on_request_data(uint32_t request_id, uint32_t, uint32_t, int32_t) { data_requests.push_back(request_id); }

void Sim::on_set_data(uint32_t define_id, uint32_t, uint32_t, uint32_t unit_size, const void* data) {
    const auto* b = static_cast<const uint8_t*>(data);
    // The bytes are copied, so the record outlives the caller's buffer. The model receives only
    // the leading double.
    set_data.push_back(SetData{define_id, std::vector<uint8_t>(b, b + unit_size)});
    if (flight_model && b && unit_size >= sizeof(double)) flight_model->set_data(define_id, set_data.back().as_double());
}

void Sim::on_subscribe(uint32_t event_id, const char* name) { subscriptions.emplace_back(event_id, name); }

void Sim::on_dispatch_registered() {
    // The flag is set before the open message goes out, so code run by that delivery already sees
    // it. The message is sent from within the registration itself.
    simconnect_dispatch_registered = true;
    deliver_open();
}

bool Sim::on_open(uint32_t* sim_version) {
    if (!ipc_available) return false;
    *sim_version = ipc_sim_version;
    return true;
}

void Sim::on_read(uint32_t offset, uint32_t size, void* destination) {
    // All or nothing: with 100 bytes of memory, a 4-byte read at offset 98 copies none and leaves
    // the destination as it was.
    if (offset + size <= ipc_memory.size()) std::memcpy(destination, ipc_memory.data() + offset, size);
}

void Sim::on_write(uint32_t offset, uint32_t size, const void* source) {
    if (offset + size <= ipc_memory.size()) std::memcpy(ipc_memory.data() + offset, source, size);
}

}  // namespace fake
