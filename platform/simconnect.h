// The SimConnect-like link. The module is the client; the host or a test registers the server side. Messages
// the server sends are delivered to the dispatch procedure registered by call_dispatch, on the thread that
// calls deliver (the simulator's main thread).
#pragma once
#include <cstdint>

namespace plat::sc {

using Connection = struct ConnectionRec*;
using HResult = int32_t;
constexpr HResult kOk = 0;
constexpr HResult kFail = -1;

enum DatumType : int32_t {
    kDatumInt32 = 1,
    kDatumInt64 = 2,
    kDatumFloat32 = 3,
    kDatumFloat64 = 4,
    kDatumString8 = 5,
    kDatumString32 = 6,
    kDatumString64 = 7,
    kDatumString128 = 8,
    kDatumString256 = 9,
    kDatumLatLonAlt = 15,
};

enum Period : int32_t { kPeriodNever = 0, kPeriodOnce = 1, kPeriodVisualFrame = 2, kPeriodSimFrame = 3, kPeriodSecond = 4 };

constexpr uint32_t kUserObject = 0;

enum RecvId : uint32_t {
    kRecvNull = 0,
    kRecvException = 1,
    kRecvOpen = 2,
    kRecvQuit = 3,
    kRecvEvent = 4,
    kRecvEventFrame = 7,
    kRecvSimObjectData = 8,
};

struct Recv {
    uint32_t size;
    uint32_t version;
    uint32_t id;
};
struct RecvOpen : Recv {
    char application_name[256];
    uint32_t application_version_major;
    uint32_t application_version_minor;
    uint32_t application_build_major;
    uint32_t application_build_minor;
    uint32_t simconnect_version_major;
    uint32_t simconnect_version_minor;
    uint32_t simconnect_build_major;
    uint32_t simconnect_build_minor;
};
struct RecvEvent : Recv {
    uint32_t group_id;
    uint32_t event_id;
    uint32_t data;
};
struct RecvEventFrame : RecvEvent {
    float frame_rate;
    float sim_speed;
};
struct RecvSimObjectData : Recv {
    uint32_t request_id;
    uint32_t object_id;
    uint32_t define_id;
    uint32_t flags;
    uint32_t entry_number;
    uint32_t out_of;
    uint32_t define_count;
    uint32_t data[1];   // the definition's bytes start here
};

using DispatchProc = void (*)(const Recv* message, uint32_t size, void* context);

HResult open(Connection* out, const char* client_name);
HResult close(Connection connection);
HResult add_to_data_definition(Connection connection, uint32_t define_id, const char* datum_name,
                               const char* units, int32_t datum_type);
HResult request_data_on_sim_object(Connection connection, uint32_t request_id, uint32_t define_id,
                                   uint32_t object_id, int32_t period);
HResult set_data_on_sim_object(Connection connection, uint32_t define_id, uint32_t object_id, uint32_t flags,
                               uint32_t array_count, uint32_t unit_size, const void* data);
HResult subscribe_to_system_event(Connection connection, uint32_t event_id, const char* event_name);
HResult call_dispatch(Connection connection, DispatchProc proc, void* context);

// Server side.
class Server {
public:
    virtual ~Server() = default;
    // Return kOk to accept the client; the server then normally delivers an OPEN message.
    virtual HResult on_open(const char* client_name) = 0;
    virtual void on_close() {}
    virtual void on_add_to_data_definition(uint32_t define_id, const char* datum_name, const char* units,
                                           int32_t datum_type) { (void)define_id; (void)datum_name; (void)units; (void)datum_type; }
    virtual void on_request_data(uint32_t request_id, uint32_t define_id, uint32_t object_id, int32_t period) {
        (void)request_id; (void)define_id; (void)object_id; (void)period;
    }
    virtual void on_set_data(uint32_t define_id, uint32_t object_id, uint32_t array_count, uint32_t unit_size,
                             const void* data) { (void)define_id; (void)object_id; (void)array_count; (void)unit_size; (void)data; }
    virtual void on_subscribe(uint32_t event_id, const char* event_name) { (void)event_id; (void)event_name; }
    virtual void on_dispatch_registered() {}
};
void register_server(Server* server);   // null removes it; open fails while none is registered
// No client open, as a new process starts; the server stays registered.
void reset();
// Delivers a message to the open connection's dispatch procedure; false when none is open or registered.
bool deliver(const Recv* message, uint32_t size);

}  // namespace plat::sc
