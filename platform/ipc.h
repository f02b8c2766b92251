// The IPC link (an offset table inside the simulator, read and written in batches). Reads and writes are
// queued and carried out by process(); the host or a test registers the server side that owns the offsets.
#pragma once
#include <cstdint>

namespace plat::ipc {

bool open(uint32_t* sim_version);
bool read(uint32_t offset, uint32_t size, void* destination);
bool write(uint32_t offset, uint32_t size, const void* source);
bool process();
void close();

class Server {
public:
    virtual ~Server() = default;
    virtual bool on_open(uint32_t* sim_version) = 0;
    virtual void on_read(uint32_t offset, uint32_t size, void* destination) = 0;
    virtual void on_write(uint32_t offset, uint32_t size, const void* source) = 0;
    virtual void on_close() {}
};
void register_server(Server* server);
// No link open and nothing queued, as a new process starts; the server stays registered.
void reset();

}  // namespace plat::ipc
