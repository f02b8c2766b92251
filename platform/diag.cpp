#include "platform/diag.h"

#include <map>
#include <mutex>
#include <string>

namespace plat {

namespace {
std::mutex g_lock;
std::map<std::string, int64_t>& counters() {
    static std::map<std::string, int64_t> c;
    return c;
}
}  // namespace

void publish_counter(const char* name, int64_t value) {
    if (!name) return;
    std::lock_guard<std::mutex> lock(g_lock);
    counters()[name] = value;
}

int64_t read_counter(const char* name, int64_t fallback) {
    if (!name) return fallback;
    std::lock_guard<std::mutex> lock(g_lock);
    auto it = counters().find(name);
    return it == counters().end() ? fallback : it->second;
}

}  // namespace plat
