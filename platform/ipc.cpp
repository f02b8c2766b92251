/*
 * Queues reads and writes for the registered server and hands them over, in the order they were
 * queued, when process() runs. A read's destination is filled at that point, so it must stay valid
 * until then, while a write's bytes are copied as it is queued. Requests are refused until open()
 * has succeeded, and process() leaves the queue empty whether it returns true or false.
 */
#include "platform/ipc.h"

#include <atomic>
#include <vector>

namespace plat::ipc {

namespace {
struct Request {
    bool is_write;
    uint32_t offset;
    uint32_t size;
    void* destination;
    std::vector<uint8_t> bytes;
};
std::atomic<Server*> g_server{nullptr};
bool g_open = false;
std::vector<Request> g_queue;
}  // namespace

void register_server(Server* server) { g_server = server; }

bool open(uint32_t* sim_version) {
    Server* s = g_server.load();
    uint32_t version = 0;
    if (!s || !s->on_open(&version)) return false;
    if (sim_version) *sim_version = version;
    g_open = true;
    g_queue.clear();
    return true;
}

bool read(uint32_t offset, uint32_t size, void* destination) {
    if (!g_open || !destination) return false;
    g_queue.push_back(Request{false, offset, size, destination, {}});
    return true;
}

bool write(uint32_t offset, uint32_t size, const void* source) {
    if (!g_open || !source) return false;
    const auto* b = static_cast<const uint8_t*>(source);
    g_queue.push_back(Request{true, offset, size, nullptr, std::vector<uint8_t>(b, b + size)});
    return true;
}

bool process() {
    Server* s = g_server.load();
    if (!g_open || !s) {
        g_queue.clear();
        return false;
    }
    for (Request& r : g_queue) {
        if (r.is_write)
            s->on_write(r.offset, r.size, r.bytes.data());
        else
            s->on_read(r.offset, r.size, r.destination);
    }
    g_queue.clear();
    return true;
}

void close() {
    // Only an open link is announced to the server, so a second close() does not call on_close
    // again.
    if (g_open)
        if (Server* s = g_server.load()) s->on_close();
    g_open = false;
    g_queue.clear();
}

void reset() {
    g_open = false;
    g_queue.clear();
}

}  // namespace plat::ipc
