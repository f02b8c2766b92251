/*
 * Answers the module's two links to the simulator, the SimConnect one and the IPC one, from the
 * host's own state. Client calls fill the tables of definitions, requests and subscriptions.
 * sc_deliver_frame then turns those tables and the queued events into messages once per call,
 * reading values from g_sim.simvars. Set-data goes the other way, through the log and on to the
 * flight model. The IPC link is a plain block of memory that the module reads and writes by
 * offset, and that the host fills through sc_set_sim_rate and ipc_serve.
 */
#include "host/sim_connect.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "host/sim_aircraft.h"
#include "host/sim_state.h"
#include "host/text_util.h"
#include "platform/ipc.h"
#include "platform/simconnect.h"

namespace host {

namespace {

constexpr uint32_t kFramesPerSecond = 18;
constexpr uint32_t kIpcSimVersion = 10;
constexpr uint32_t kIpcSimRateOffset = 0x0C1A;

// One field of a data definition. The fields lie in a block in the order they were added, without
// padding, so that order is the layout for both reading and writing.
struct Datum {
    std::string name;
    std::string units;
    int32_t type;
};

struct Request {
    uint32_t define_id;
    uint32_t object_id;
    int32_t period;
};

struct PendingEvent {
    std::string name;
    uint32_t data;
};

// Bytes a datum takes in a data block; 0 for a type the link does not know.
uint32_t datum_size(int32_t type) {
    switch (type) {
    case plat::sc::kDatumInt32: return 4;
    case plat::sc::kDatumInt64: return 8;
    case plat::sc::kDatumFloat32: return 4;
    case plat::sc::kDatumFloat64: return 8;
    case plat::sc::kDatumString8: return 8;
    case plat::sc::kDatumString32: return 32;
    case plat::sc::kDatumString64: return 64;
    case plat::sc::kDatumString128: return 128;
    case plat::sc::kDatumString256: return 256;
    case plat::sc::kDatumLatLonAlt: return 24;
    default: return 0;
    }
}

// Relies on the string types being numbered in a row, with no other type between kDatumString8 and
// kDatumString256.
bool is_string_type(int32_t type) { return type >= plat::sc::kDatumString8 && type <= plat::sc::kDatumString256; }

// Out-of-range and NaN values saturate instead of being undefined.
int64_t saturate_i64(double v, double lo, double hi) {
    // NaN fails both comparisons below and would reach the cast, so it is caught first.
    if (std::isnan(v)) return 0;
    if (v <= lo) return static_cast<int64_t>(lo);
    if (v >= hi) return static_cast<int64_t>(hi);
    return static_cast<int64_t>(v);
}

// Copies instead of casting the pointer, because datums are packed: a float64 after an int32
// starts at byte 4, which is not aligned for a double.
template <typename T>
T load(const uint8_t* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename T>
void store(uint8_t* p, T v) {
    std::memcpy(p, &v, sizeof v);
}

std::string format_datum(int32_t type, const uint8_t* p, uint32_t n) {
    char buf[64];
    switch (type) {
    case plat::sc::kDatumFloat64: std::snprintf(buf, sizeof buf, "%.6g", load<double>(p)); break;
    case plat::sc::kDatumFloat32: std::snprintf(buf, sizeof buf, "%.6g", load<float>(p)); break;
    case plat::sc::kDatumInt32: std::snprintf(buf, sizeof buf, "%d", load<int32_t>(p)); break;
    case plat::sc::kDatumInt64: std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(load<int64_t>(p))); break;
    default: std::snprintf(buf, sizeof buf, "(%u bytes)", n); break;
    }
    return buf;
}

class SimConnectServer : public plat::sc::Server {
public:
    uint32_t version = 5;
    bool open = false;
    bool sim_start_sent = false;
    std::map<uint32_t, std::vector<Datum>> definitions;
    std::map<uint32_t, Request> requests;           // by request id
    std::map<uint32_t, std::string> subscriptions;  // client event id -> system event name
    // Events wait here until the next deliver_frame; on_close drops those not yet sent.
    std::vector<PendingEvent> pending;

    plat::sc::HResult on_open(const char* client_name) override {
        open = true;
        // A client that opens again gets its own SimStart in its first frame.
        sim_start_sent = false;
        sim_log("simconnect open by %s", client_name);
        return plat::sc::kOk;
    }

    void on_close() override {
        open = false;
        definitions.clear();
        requests.clear();
        subscriptions.clear();
        pending.clear();
        sim_log("simconnect closed");
    }

    void on_add_to_data_definition(uint32_t define_id, const char* name, const char* units, int32_t type) override {
        // Appends without looking for the name, so a datum added twice takes two places in the
        // block.
        definitions[define_id].push_back(Datum{name, units, type});
    }

    void on_request_data(uint32_t request_id, uint32_t define_id, uint32_t object_id, int32_t period) override {
        requests[request_id] = Request{define_id, object_id, period};
    }

    void on_set_data(uint32_t define_id, uint32_t, uint32_t, uint32_t unit_size, const void* data) override {
        ++g_sim.set_data_calls;
        sim_log("set-data %u %s", define_id, describe(define_id, static_cast<const uint8_t*>(data), unit_size).c_str());
        auto def = definitions.find(define_id);
        // The flight model takes one number, so just the first datum is passed on, and only when
        // it is a float64 that the written bytes cover in full.
        if (data && def != definitions.end() && !def->second.empty() && def->second[0].type == plat::sc::kDatumFloat64 &&
            unit_size >= sizeof(double)) {
            double v;
            std::memcpy(&v, data, sizeof v);
            flight_model_set_data(define_id, v);
        }
    }

    void on_subscribe(uint32_t event_id, const char* name) override { subscriptions[event_id] = name; }

    void on_dispatch_registered() override {
        plat::sc::RecvOpen m{};
        m.size = sizeof m;
        m.id = plat::sc::kRecvOpen;
        std::snprintf(m.application_name, sizeof m.application_name, "jexa-sim");
        m.application_version_major = version;
        m.simconnect_version_major = version;
        plat::sc::deliver(&m, sizeof m);
    }

    // The written bytes, read through the definition's datums where it has them.
    std::string describe(uint32_t define_id, const uint8_t* data, uint32_t size) {
        auto def = definitions.find(define_id);
        if (def == definitions.end() || !data) return std::to_string(size) + " bytes";
        std::string out;
        uint32_t at = 0;
        for (const Datum& d : def->second) {
            uint32_t n = datum_size(d.type);
            // An unknown type or a datum cut short ends the list, as the place of what follows is
            // no longer known. With a float64 and an int32 defined, 12 bytes show both and 10
            // bytes show the first alone.
            if (n == 0 || at + n > size) break;
            out += (out.empty() ? "" : ", ") + d.name + "=" + format_datum(d.type, data + at, n);
            at += n;
        }
        return out.empty() ? std::to_string(size) + " bytes" : out;
    }

    uint32_t event_id_of(const char* name, bool* found) {
        // The map runs by rising id, so of two ids subscribed to one name the lowest is returned.
        for (auto& [id, n] : subscriptions)
            if (iequal(n, name)) {
                *found = true;
                return id;
            }
        *found = false;
        return 0;
    }

    void deliver_event(const char* name, uint32_t data) {
        bool found = false;
        uint32_t id = event_id_of(name, &found);
        // An event nobody subscribed to is dropped, not kept for a later subscriber.
        if (!found) return;
        plat::sc::RecvEvent m{};
        m.size = sizeof m;
        m.id = plat::sc::kRecvEvent;
        m.event_id = id;
        m.data = data;
        plat::sc::deliver(&m, sizeof m);
    }

    void deliver_frame_event() {
        bool found = false;
        uint32_t id = event_id_of("Frame", &found);
        if (!found) return;
        plat::sc::RecvEventFrame m{};
        m.size = sizeof m;
        m.id = plat::sc::kRecvEventFrame;
        m.event_id = id;
        m.frame_rate = static_cast<float>(kFramesPerSecond);
        m.sim_speed = 1.0f;
        plat::sc::deliver(&m, sizeof m);
    }

    // Expects out to be zeroed by the caller: a missing variable, or one of the wrong kind, leaves
    // a text or position untouched and stores 0 for a number.
    void put_datum(const Datum& d, uint8_t* out) {
        // Texts and positions have no units.
        bool unitless = is_string_type(d.type) || d.type == plat::sc::kDatumLatLonAlt;
        auto it = g_sim.simvars.find(simvar_key(d.name, unitless ? "" : d.units));
        const SimValue* v = it == g_sim.simvars.end() ? nullptr : &it->second;
        uint32_t n = datum_size(d.type);
        if (is_string_type(d.type)) {
            // At most n - 1 characters are copied, so the last byte stays zero and ends the text:
            // ten characters in a kDatumString8 arrive as the first seven.
            if (v && v->is_text) std::memcpy(out, v->text.data(), std::min<size_t>(v->text.size(), n - 1));
            return;
        }
        double x = v && !v->is_text ? v->n[0] : 0.0;
        switch (d.type) {
        case plat::sc::kDatumFloat64: store(out, x); break;
        case plat::sc::kDatumFloat32: store(out, static_cast<float>(x)); break;
        case plat::sc::kDatumInt32: store(out, static_cast<int32_t>(saturate_i64(x, -2147483648.0, 2147483647.0))); break;
        // The bounds stay inside the int64 range, about 9.223e18. The largest int64 itself has no
        // exact double, and its rounded value would overflow in the cast.
        case plat::sc::kDatumInt64: store(out, saturate_i64(x, -9.2e18, 9.2e18)); break;
        case plat::sc::kDatumLatLonAlt:
            if (v && !v->is_text) std::memcpy(out, v->n, sizeof v->n);
            break;
        default: break;
        }
    }

    void deliver_data(uint32_t request_id, const Request& r) {
        auto def = definitions.find(r.define_id);
        if (def == definitions.end()) return;
        uint32_t bytes = 0;
        for (const Datum& d : def->second) bytes += datum_size(d.type);
        const uint32_t header = sizeof(plat::sc::RecvSimObjectData) - sizeof(uint32_t);   // where data[] starts
        // The vector starts zeroed, as put_datum needs. At least 4 data bytes are allocated so
        // that the whole struct, with its first data word, lies inside the block; the size sent
        // counts the real bytes, 20 for two float64 and an int32.
        std::vector<uint8_t> block(header + std::max<uint32_t>(bytes, 4));
        auto* m = reinterpret_cast<plat::sc::RecvSimObjectData*>(block.data());
        m->size = static_cast<uint32_t>(header + bytes);
        m->id = plat::sc::kRecvSimObjectData;
        m->request_id = request_id;
        m->object_id = r.object_id;
        m->define_id = r.define_id;
        m->entry_number = 1;
        m->out_of = 1;
        m->define_count = static_cast<uint32_t>(def->second.size());
        uint32_t at = header;
        for (const Datum& d : def->second) {
            put_datum(d, block.data() + at);
            at += datum_size(d.type);
        }
        // Comes last because the dispatch procedure may change the definitions, after which def
        // might no longer be valid.
        plat::sc::deliver(m, m->size);
    }

    bool data_due(const Request& r) {
        switch (r.period) {
        case plat::sc::kPeriodOnce:
        case plat::sc::kPeriodVisualFrame:
        case plat::sc::kPeriodSimFrame: return true;
        // Counted on the host's frames, not from the request: all such requests fall due together
        // on frames 0, 18, 36.
        case plat::sc::kPeriodSecond: return g_sim.frame % kFramesPerSecond == 0;
        default: return false;
        }
    }

    // Sends in a fixed order: SimStart once per connection, queued events, due data, then the
    // frame event. While no client is open nothing is sent and queued events stay queued.
    void deliver_frame() {
        if (!open) return;
        if (!sim_start_sent) {
            sim_start_sent = true;
            deliver_event("SimStart", 0);
        }
        std::vector<PendingEvent> events;
        // Takes the queue away first: an event queued during a delivery would otherwise grow the
        // vector being walked. It goes out next frame instead.
        events.swap(pending);
        for (const PendingEvent& e : events) deliver_event(e.name.c_str(), e.data);
        // A copy: the dispatch procedure may add or replace requests.
        std::map<uint32_t, Request> due = requests;
        for (auto& [id, r] : due) {
            if (!data_due(r)) continue;
            // Erased before the delivery, so that a request the dispatch procedure makes again
            // under the same id is not erased with it.
            if (r.period == plat::sc::kPeriodOnce) requests.erase(id);
            deliver_data(id, r);
        }
        deliver_frame_event();
    }
};

class IpcServer : public plat::ipc::Server {
public:
    std::vector<uint8_t> memory = std::vector<uint8_t>(0x10000);

    IpcServer() {
        int16_t sim_rate = 256;   // 1.0 x 256
        std::memcpy(memory.data() + kIpcSimRateOffset, &sim_rate, sizeof sim_rate);
    }
    // Adds in 64 bits: offset 0xFFFFFFFF with size 2 would wrap to 1 in 32 bits and pass.
    bool in_range(uint32_t offset, uint32_t size) { return static_cast<uint64_t>(offset) + size <= memory.size(); }
    bool on_open(uint32_t* sim_version) override {
        *sim_version = kIpcSimVersion;
        return true;
    }
    void on_read(uint32_t offset, uint32_t size, void* destination) override {
        // A read that does not fit entirely leaves the destination as the caller had it.
        if (in_range(offset, size)) std::memcpy(destination, memory.data() + offset, size);
    }
    // A write that changes the offset's bytes is logged with its value (little-endian, up to 8 bytes).
    void on_write(uint32_t offset, uint32_t size, const void* source) override {
        if (!in_range(offset, size)) return;
        uint8_t* at = memory.data() + offset;
        if (std::memcmp(at, source, size) == 0) return;
        std::memcpy(at, source, size);
        if (size > 8) {
            sim_log("ipc write 0x%X %u", offset, size);
            return;
        }
        uint64_t value = 0;
        // Runs from the highest byte down: the bytes 34 12 give 0x12, then 0x1234, logged as 4660.
        for (uint32_t i = size; i-- > 0;) value = value << 8 | at[i];
        sim_log("ipc write 0x%X %u = %llu", offset, size, static_cast<unsigned long long>(value));
    }
};

SimConnectServer g_simconnect_server;
IpcServer g_ipc_server;

}  // namespace

void links_start(uint32_t simconnect_version) {
    // Set before registering, since the open message reports it.
    g_simconnect_server.version = simconnect_version;
    plat::sc::register_server(&g_simconnect_server);
    plat::ipc::register_server(&g_ipc_server);
}

void links_stop() {
    // Unregisters the servers but does not reset them: the IPC memory keeps its bytes for a later
    // links_start.
    plat::sc::register_server(nullptr);
    plat::ipc::register_server(nullptr);
}

void sc_queue_event(const char* name, uint32_t data) { g_simconnect_server.pending.push_back(PendingEvent{name, data}); }

void sc_deliver_frame() { g_simconnect_server.deliver_frame(); }

void sc_set_sim_rate(double rate) {
    // The rate is held as 256ths in 16 signed bits: 1.0 gives 256, 4.0 gives 1024, and 128.0 would
    // be 32768, so it is held at 32767.
    int16_t v = static_cast<int16_t>(std::clamp(rate * 256.0, 0.0, 32767.0));
    std::memcpy(g_ipc_server.memory.data() + kIpcSimRateOffset, &v, sizeof v);
}

void ipc_serve(uint32_t offset, const void* bytes, uint32_t size) {
    // Copies the whole range or nothing, and bypasses on_write, so the host's own values do not
    // appear in the log as module writes.
    if (g_ipc_server.in_range(offset, size)) std::memcpy(g_ipc_server.memory.data() + offset, bytes, size);
}

}  // namespace host
