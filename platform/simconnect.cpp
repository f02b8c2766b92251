/*
 * Passes the client's calls to the registered server and the server's messages back to the
 * client's dispatch procedure. One connection can be open at a time, held in g_open; calls with
 * any other handle fail. A client opens, then registers its procedure with call_dispatch, and
 * until that is done deliver() returns false.
 */
#include "platform/simconnect.h"

#include <atomic>

namespace plat::sc {

struct ConnectionRec {
    DispatchProc proc = nullptr;
    void* context = nullptr;
};

namespace {
std::atomic<Server*> g_server{nullptr};
ConnectionRec* g_open = nullptr;   // one client per process: the module

// Compares the handle without dereferencing it, so a closed one is refused while no connection is
// open.
Server* server_for(Connection c) { return (c && c == g_open) ? g_server.load() : nullptr; }
}  // namespace

void register_server(Server* server) { g_server = server; }

HResult open(Connection* out, const char* client_name) {
    if (!out) return kFail;
    *out = nullptr;
    Server* s = g_server.load();
    if (!s || g_open) return kFail;
    // A negative result refuses the client. The connection does not exist yet during this call, so
    // a message delivered from inside on_open is not passed on.
    if (s->on_open(client_name ? client_name : "") < 0) return kFail;
    g_open = new ConnectionRec;
    *out = g_open;
    return kOk;
}

HResult close(Connection connection) {
    if (!connection || connection != g_open) return kFail;
    // The server is told while the connection still exists; the record is deleted only afterwards.
    if (Server* s = g_server.load()) s->on_close();
    delete g_open;
    g_open = nullptr;
    return kOk;
}

HResult add_to_data_definition(Connection c, uint32_t define_id, const char* datum_name, const char* units,
                               int32_t datum_type) {
    Server* s = server_for(c);
    if (!s) return kFail;
    s->on_add_to_data_definition(define_id, datum_name ? datum_name : "", units ? units : "", datum_type);
    return kOk;
}

HResult request_data_on_sim_object(Connection c, uint32_t request_id, uint32_t define_id, uint32_t object_id,
                                   int32_t period) {
    Server* s = server_for(c);
    if (!s) return kFail;
    s->on_request_data(request_id, define_id, object_id, period);
    return kOk;
}

// The unnamed fourth argument is accepted but not passed to the server.
HResult set_data_on_sim_object(Connection c, uint32_t define_id, uint32_t object_id, uint32_t, uint32_t array_count,
                               uint32_t unit_size, const void* data) {
    Server* s = server_for(c);
    if (!s || !data) return kFail;
    s->on_set_data(define_id, object_id, array_count, unit_size, data);
    return kOk;
}

HResult subscribe_to_system_event(Connection c, uint32_t event_id, const char* event_name) {
    Server* s = server_for(c);
    if (!s) return kFail;
    s->on_subscribe(event_id, event_name ? event_name : "");
    return kOk;
}

HResult call_dispatch(Connection c, DispatchProc proc, void* context) {
    Server* s = server_for(c);
    if (!s) return kFail;
    // Stored before the server is notified, so that on_dispatch_registered may call deliver() at
    // once.
    c->proc = proc;
    c->context = context;
    s->on_dispatch_registered();
    return kOk;
}

bool deliver(const Recv* message, uint32_t size) {
    if (!g_open || !g_open->proc || !message) return false;
    g_open->proc(message, size, g_open->context);
    return true;
}

void reset() {
    // Unlike close(), this does not call on_close.
    delete g_open;
    g_open = nullptr;
}

}  // namespace plat::sc
