// A fake simulator for tests: fills the gauge API table, answers the SimConnect and IPC links, owns the
// simulator window and records what the module sends (key events, set-data, named-variable writes,
// message boxes). One per test process; create it before the module's start-up runs.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/gauge.h"
#include "platform/ipc.h"
#include "platform/simconnect.h"
#include "platform/win.h"

namespace fm {
class FlightModel;
}

namespace fake {

struct KeyEvent {
    uint32_t id;
    uint32_t value;
};
struct SetData {
    uint32_t define_id;
    std::vector<uint8_t> bytes;
    double as_double() const;
};
// A control command that reached the simulator window.
struct Command {
    int32_t id;
    double play, value, value2;
};
struct MessageBoxCall {
    std::string text;
    std::string caption;
    uint32_t flags;
};

class Sim : public plat::sc::Server, public plat::ipc::Server {
public:
    Sim();
    ~Sim() override;

    static Sim* current();

    // Simulator state the module reads.
    std::map<int32_t, double> tokens;                 // token id -> value in its native unit
    std::map<int32_t, std::string> token_texts;       // text-valued tokens
    std::map<std::string, double> aircraft_vars;      // "NAME|units|index" -> value
    std::map<std::string, double> named_vars;
    std::map<uint32_t, bool> visible_windows;
    uint32_t simconnect_version = 5;
    bool simconnect_available = true;
    bool ipc_available = true;
    uint32_t ipc_sim_version = 10;
    std::vector<uint8_t> ipc_memory = std::vector<uint8_t>(0x10000);

    // What the module did.
    std::vector<KeyEvent> key_events;
    std::vector<SetData> set_data;
    std::vector<std::pair<std::string, double>> named_writes;
    std::vector<MessageBoxCall> message_boxes;
    std::vector<uint32_t> window_messages;            // messages that reached the simulator window
    std::vector<int32_t> token_refreshes;             // token id per refresh, in order
    std::vector<std::string> calculator_calls;
    std::string calculator_text;                      // the text result of calculator code
    std::map<std::string, std::string> calculator_texts;   // by code, ahead of calculator_text
    std::vector<Command> commands;                    // copy-data messages under "Jexa737VIZ_MSG_GAU"
    std::vector<std::pair<uint32_t, std::string>> subscriptions;
    std::vector<uint32_t> data_definitions;           // define id per added datum, in order
    std::vector<std::string> data_definition_names;   // "NAME|units|type" per added datum, in order
    std::vector<uint32_t> data_requests;
    std::string simconnect_client;
    bool simconnect_dispatch_registered = false;
    plat::KeyEventHandler key_handler = nullptr;
    void* key_handler_data = nullptr;
    int key_handler_registrations = 0;

    plat::GaugeApi api{};
    plat::Window window = nullptr;

    // Helpers for tests.
    void deliver_open();                              // OPEN with simconnect_version
    void deliver_event(uint32_t event_id, uint32_t data);
    void deliver_frame();                             // EVENT_FRAME of the Frame event (id 4)
    // SIMOBJECT_DATA for a request with the definition's bytes.
    void deliver_object_data(uint32_t request_id, const void* bytes, uint32_t size);
    void set_aircraft_var(const char* name, const char* units, int index, double value);
    // Creates the five companion blocks with their sizes (as the companion module would).
    void create_companion_blocks();
    void remove_companion_blocks();
    void tick();                                      // advances token 1 (the 18 Hz tick) by one
    // With a flight model attached, the module's key events and set-data reach it before the handler, and
    // fly_frame steps it one frame, publishes its outputs into the tables above and ticks.
    fm::FlightModel* flight_model = nullptr;
    void fly_frame();

    // plat::sc::Server
    plat::sc::HResult on_open(const char* client_name) override;
    void on_add_to_data_definition(uint32_t define_id, const char* name, const char* units, int32_t type) override;
    void on_request_data(uint32_t request_id, uint32_t, uint32_t, int32_t) override;
    void on_set_data(uint32_t define_id, uint32_t, uint32_t, uint32_t unit_size, const void* data) override;
    void on_subscribe(uint32_t event_id, const char* name) override;
    void on_dispatch_registered() override;
    // plat::ipc::Server
    bool on_open(uint32_t* sim_version) override;
    void on_read(uint32_t offset, uint32_t size, void* destination) override;
    void on_write(uint32_t offset, uint32_t size, const void* source) override;

private:
    std::vector<std::string> companion_names_;
};

// Sizes of the companion blocks (mapping sizes).
constexpr size_t kManagerBlockSize = 441041;
constexpr size_t kSdkBlockSize = 3241;
constexpr size_t kSdkP3dv5BlockSize = 169;
constexpr size_t kSdkQvBlockSize = 17;
constexpr size_t kSdkMulticrewBlockSize = 49;

}  // namespace fake
