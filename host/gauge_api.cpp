/*
 * Answers the module's calls into the simulator from tables in memory. Most functions read or
 * change g_sim, and make_api puts them into the table g_gauge_api. Names are exchanged for ids
 * that are positions in growing vectors, so nothing may be removed from or reordered in those
 * vectors while the module holds ids. Key events from the module and from the host both pass
 * through send_key_event, which counts them, gives them to the flight model and then calls the
 * registered handlers.
 */
#include "host/gauge_api.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/sim_aircraft.h"
#include "host/sim_state.h"
#include "platform/audio.h"
#include "host/text_util.h"

namespace host {

namespace {

// The function and its user data together identify a registration, so one function may be
// registered several times with different data.
struct KeyHandler {
    plat::KeyEventHandler proc;
    void* user_data;
};
std::vector<KeyHandler> g_key_handlers;
// From a name to its position in named_names and named_values. The match is exact, while unit and
// variable names are upper-cased first.
std::unordered_map<std::string, int32_t> g_named_ids;
int g_key_event_depth = 0;

// A handler that answers every event with another one would otherwise recurse without end.
constexpr int kMaxKeyEventDepth = 16;

void api_install(plat::GaugeHeader* gauge, const char* parameters) {
    if (gauge) gauge->parameters = parameters;
}

int32_t api_window_visible(uint32_t ident) {
    WindowState* w = find_window_state(ident);
    return w && w->visible ? 1 : 0;
}

// The result says whether the window was found, not whether it is now visible.
int32_t api_window_toggle(uint32_t ident) {
    WindowState* w = find_window_state(ident);
    if (!w) return 0;
    w->visible = !w->visible;
    sim_log("window %u visible %d", ident, w->visible ? 1 : 0);
    return 1;
}

int32_t api_trigger_key_event(uint32_t event_id, uint32_t value) { return send_key_event(event_id, value); }

void api_refresh_token(plat::TokenVar* var) {
    if (!var) return;
    // A text takes precedence over a number for the same token; a token with neither reads 0.
    auto text = g_sim.token_texts.find(var->id);
    if (text != g_sim.token_texts.end()) {
        var->value.s = text->second.c_str();
        return;
    }
    auto it = g_sim.tokens.find(var->id);
    var->value.n = it == g_sim.tokens.end() ? 0.0 : it->second;
}

int32_t find_named(const char* name) {
    auto it = g_named_ids.find(name);
    return it == g_named_ids.end() ? -1 : it->second;
}

int32_t api_register_named(const char* name) {
    if (!name) return -1;
    int32_t id = find_named(name);
    if (id >= 0) return id;
    // The id is the index the name is about to get: with three names present, the new one is 3.
    // Names and values must grow together, since one id indexes both. A name registered again
    // returns above with its old id and keeps its value.
    id = static_cast<int32_t>(g_sim.named_names.size());
    g_sim.named_names.emplace_back(name);
    g_sim.named_values.push_back(0.0);
    g_named_ids.emplace(g_sim.named_names.back(), id);
    return id;
}

// As the simulator does: -1 for a name the loaded models do not declare.
int32_t api_check_named(const char* name) {
    if (!name) return -1;
    const int32_t id = find_named(name);
    // When the models are taken to declare everything, a mere check creates the unknown name with
    // value 0 instead of answering -1.
    return id < 0 && g_sim.models_declare_all ? api_register_named(name) : id;
}

bool named_id_valid(int32_t id) { return id >= 0 && static_cast<size_t>(id) < g_sim.named_values.size(); }

double api_get_named(int32_t id) { return named_id_valid(id) ? g_sim.named_values[id] : 0.0; }

void api_set_named(int32_t id, double value) {
    // A write to an unknown id is dropped before it is counted or logged.
    if (!named_id_valid(id)) return;
    g_sim.named_values[id] = value;
    ++g_sim.named_writes;
    sim_log("named %s = %.6g", g_sim.named_names[id].c_str(), value);
}

// Returns the position of the upper-cased name, adding it if new, so "feet" and "FEET" share an
// id. Null counts as the empty name. A name nobody has set still gets an id, and api_varget then
// answers 0 for it.
int32_t intern(std::vector<std::string>& table, const char* name) {
    std::string key = upper(name ? name : "");
    auto it = std::find(table.begin(), table.end(), key);
    if (it != table.end()) return static_cast<int32_t>(it - table.begin());
    table.push_back(key);
    return static_cast<int32_t>(table.size() - 1);
}

int32_t api_units_enum(const char* units) { return intern(g_sim.unit_names, units); }
int32_t api_var_enum(const char* name) { return intern(g_sim.var_names, name); }

double api_varget(int32_t var, int32_t units, int32_t index) {
    if (var < 0 || units < 0 || static_cast<size_t>(var) >= g_sim.var_names.size() ||
        static_cast<size_t>(units) >= g_sim.unit_names.size())
        return 0.0;
    // The values are keyed by names, not ids, so the ids are turned back into names; that is why
    // both are range-checked first.
    auto it = g_sim.aircraft_vars.find(aircraft_var_key(g_sim.var_names[var], g_sim.unit_names[units], index));
    return it == g_sim.aircraft_vars.end() ? 0.0 : it->second;
}

// Only the texts the scenario gives are known; any other code evaluates to 0 and an empty text.
int32_t api_calculator(const char* code, double* f_result, int32_t* i_result, const char** s_result) {
    // Each output is optional. The numbers are set to 0 whatever the code says, and the call
    // reports 1 even for an unknown code.
    if (f_result) *f_result = 0.0;
    if (i_result) *i_result = 0;
    if (s_result) {
        auto it = g_sim.calculator_texts.find(code ? code : "");
        *s_result = it == g_sim.calculator_texts.end() ? "" : it->second.c_str();
    }
    return 1;
}

void api_register_key_handler(plat::KeyEventHandler proc, void* user_data) {
    if (!proc) return;
    // Without this check a handler registered twice would run twice for each event.
    for (const KeyHandler& h : g_key_handlers)
        if (h.proc == proc && h.user_data == user_data) return;
    g_key_handlers.push_back(KeyHandler{proc, user_data});
}

void api_unregister_key_handler(plat::KeyEventHandler proc, void* user_data) {
    g_key_handlers.erase(std::remove_if(g_key_handlers.begin(), g_key_handlers.end(),
                                        [&](const KeyHandler& h) { return h.proc == proc && h.user_data == user_data; }),
                         g_key_handlers.end());
}

// The simulator's sound service is the only one the module asks for.
void* api_query_service(const plat::Guid*, const plat::Guid* interface_id) {
    if (interface_id && plat::audio::guid_equal(*interface_id, plat::audio::kSoundProviderInterface))
        return plat::audio::sound_provider();
    return nullptr;
}

plat::GaugeApi make_api() {
    // Value-initialised, so a slot not assigned below is null, which is what the callers test for.
    plat::GaugeApi api{};
    // The host keeps its elements itself, so query, initialise, update, generate, draw and kill have nothing
    // to add; the module's header routines skip empty slots.
    api.gauge_install = api_install;
    api.is_panel_window_visible_ident = api_window_visible;
    api.panel_window_toggle = api_window_toggle;
    api.trigger_key_event = api_trigger_key_event;
    api.refresh_token = api_refresh_token;
    api.check_named_variable = api_check_named;
    api.register_named_variable = api_register_named;
    api.get_named_variable_value = api_get_named;
    api.set_named_variable_value = api_set_named;
    api.get_units_enum = api_units_enum;
    api.get_aircraft_var_enum = api_var_enum;
    api.aircraft_varget = api_varget;
    api.execute_calculator_code = api_calculator;
    api.register_key_event_handler = api_register_key_handler;
    api.unregister_key_event_handler = api_unregister_key_handler;
    api.query_service = api_query_service;
    return api;
}

}  // namespace

// Built during static initialisation; make_api only stores function addresses, so it does not
// matter whether g_sim has been constructed yet.
plat::GaugeApi g_gauge_api = make_api();

void declare_named_variable(const char* name) { api_register_named(name); }

int32_t send_key_event(uint32_t event_id, uint32_t value) {
    // Counted before the depth check, so an event that is not delivered still shows in the total.
    ++g_sim.key_events;
    sim_log("key %u %d", event_id, static_cast<int32_t>(value));
    // The outermost event runs at depth 0, so sixteen may be nested. The next one returns 0, and
    // neither the flight model nor any handler sees it.
    if (g_key_event_depth >= kMaxKeyEventDepth) {
        sim_log("key %u not delivered: handlers nested %d deep", event_id, g_key_event_depth);
        return 0;
    }
    flight_model_key_event(event_id, value);
    ++g_key_event_depth;
    // A copy: a handler may register or remove handlers while it runs.
    std::vector<KeyHandler> handlers = g_key_handlers;
    // Because of the copy, a handler removed during this event is still called for it, and one
    // added waits for the next event; user data must therefore outlive the event.
    for (const KeyHandler& h : handlers) h.proc(event_id, value, h.user_data);
    --g_key_event_depth;
    return 1;
}

}  // namespace host
