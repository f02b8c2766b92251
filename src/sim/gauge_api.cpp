/*
 * Sends key events to the simulator from one thread only, once that thread is known. Events from
 * other threads wait in a locked queue, and key_events_send_deferred empties it in the order they
 * were asked for.
 */
#include "sim/gauge_api.h"
#include "base/load_values.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

extern "C" {
// Exported by name, because the simulator looks it up to fill in the table pointer.
__attribute__((visibility("default"))) plat::ImportTableRecord ImportTable = {{{plat::kPanelsImportId, nullptr}, {0, nullptr}}};
}

namespace {

// Key events other threads asked for, and the thread of the module's updates once one has run.
std::mutex s_deferred_key_lock;
std::vector<std::pair<uint32_t, uint32_t>> s_deferred_keys;
// A default id means no update has run yet, and events then go straight out.
std::atomic<std::thread::id> s_key_thread{};

}  // namespace

void trigger_key_event(uint32_t event_id, uint32_t value) {
    const std::thread::id owner = s_key_thread.load();
    if (owner != std::thread::id() && std::this_thread::get_id() != owner) {
        std::lock_guard<std::mutex> lock(s_deferred_key_lock);
        s_deferred_keys.emplace_back(event_id, value);
        return;
    }
    if (g_panels && g_panels->trigger_key_event) g_panels->trigger_key_event(event_id, value);
}

void key_events_send_deferred() {
    // Set before the sends below, as trigger_key_event would queue them again if it still named
    // another thread.
    s_key_thread = std::this_thread::get_id();
    std::vector<std::pair<uint32_t, uint32_t>> due;
    {
        std::lock_guard<std::mutex> lock(s_deferred_key_lock);
        // Swapping keeps the lock short; events queued during the sends wait for the next call.
        due.swap(s_deferred_keys);
    }
    for (const auto& [event_id, value] : due) trigger_key_event(event_id, value);
}

LOAD_VALUES(s_deferred_key_lock, s_deferred_keys, s_key_thread)
