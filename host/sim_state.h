// What the simulator knows and what it saw: the variable tables that the scenario and the flight model fill,
// the panel windows, the frame number, the text log and the counters of the summary.
#pragma once
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// A simulator-side value: a number, a position (latitude, longitude, altitude) or a text.
struct SimValue {
    double n[3];
    std::string text;
    bool is_text;
};

struct WindowState {
    uint32_t ident;
    bool visible;
};

struct SimState {
    int64_t frame;                                   // 0 before the first frame
    std::map<int32_t, double> tokens;                // token id -> value in its native unit
    std::map<int32_t, std::string> token_texts;      // text tokens
    std::vector<std::string> var_names;              // aircraft-variable enums: indices, upper case
    std::vector<std::string> unit_names;             // unit enums
    std::map<std::string, double> aircraft_vars;     // "NAME|UNITS|index", upper case
    std::map<int32_t, double> scenario_tokens;       // this frame's scenario values, kept over the flight model's
    std::map<std::string, double> scenario_vars;
    std::vector<std::string> named_names;            // named variables by id
    std::vector<double> named_values;
    bool models_declare_all;                         // --models all: a name is declared at its first lookup
    std::map<std::string, SimValue> simvars;         // SimConnect side: "NAME|UNITS", upper case
    std::map<std::string, std::string> calculator_texts;   // calculator code -> its text result
    std::vector<WindowState> windows;
    FILE* log;
    std::string out_dir;                             // where snapshots go

    int64_t key_events;
    int64_t set_data_calls;
    int64_t named_writes;
    int64_t named_write_updates;                     // active updates the named writes were counted over
    int64_t named_writes_in_updates;
    int64_t named_writes_most;                       // the most in one active update
    int64_t message_boxes;
    int64_t messages_sent;                           // registered messages sent as an outside program
};
extern SimState g_sim;

constexpr int32_t kTokenTick18 = 1;
constexpr int32_t kTokenOnGround = 60;

// A line of the text log, prefixed with the frame number; nothing without --log.
void sim_log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Keys compare without regard to case, as the simulator's names do.
std::string aircraft_var_key(std::string_view name, std::string_view units, int32_t index);
std::string simvar_key(std::string_view name, std::string_view units);
// The panel window of that ident; null when the panel has none.
WindowState* find_window_state(uint32_t ident);

}  // namespace host
