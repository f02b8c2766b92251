/*
 * Runs the chart client's slow calls away from the threads that draw and simulate. A starter joins
 * the previous thread of the same unit or slot, fills in arguments that live inside the unit, and
 * starts the procedure. The procedure copies what it needs under the state lock, calls the client
 * without it, and takes the lock again to store the outcome. The starters are called with the
 * state lock held, since their joins release it while they wait.
 */
#include "efb/efb_charts.h"

#include <mutex>

#include "base/load_values.h"
#include "base/state_lock.h"
#include "efb/efb.h"
#include "efb/efb_units.h"
#include "platform/win.h"
#include "sim/module_context.h"

namespace {

constexpr int32_t kChartsPage = 9;
constexpr int32_t kChartsPageModeList = 1;
constexpr int32_t kSlotIdle = 0, kSlotBusy = 1, kSlotDone = 2;
constexpr int32_t kIdentChars = 7;
enum ChartMessage : int32_t { kMsgAuthorization = 38, kMsgAccessToken = 39, kMsgUnknown = 40 };

plat::Thread g_init_threads[kEfbUnitCount] = {};
plat::Thread g_request_threads[kEfbUnitCount][kEfbChartSlots] = {};

// Waiting with the lock held would deadlock, because the thread needs that lock to store its
// result. The cleared handle makes a second join do nothing.
void join(plat::Thread& thread) {
    if (!thread) return;
    join_releasing_state_lock(thread);
    thread = nullptr;
}

bool valid_unit(int32_t unit) { return unit >= 0 && unit < kEfbUnitCount; }

// -1 gives message 38, -2 gives 39, and any other failure, such as 0, gives 40.
int32_t failure_message(int32_t rc) {
    if (rc == -1) return kMsgAuthorization;
    if (rc == -2) return kMsgAccessToken;
    return kMsgUnknown;
}

}  // namespace

uint32_t chart_init_thread(void* unit_index) {
    // A null argument becomes -1, which the range check rejects.
    const int32_t unit = unit_index ? *static_cast<const int32_t*>(unit_index) : -1;
    if (!valid_unit(unit)) return 0;
    ChartInitFn init;
    {
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        g_efb_units[unit].chart_state = kChartConnecting;
        // The pointer stays usable after the lock is let go, because chart_client_free joins this
        // thread before it unloads the library.
        init = g_chart_client.init;
    }
    const int32_t rc = init ? init(0) : 0;
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    EfbUnit& u = g_efb_units[unit];
    if (!init) {
        u.chart_state = kChartNoClient;
    } else if (rc == 1 || rc == 2) {
        u.chart_connected_once = 1;
        const int32_t before = u.chart_state;   // 0 when the pilot cancelled meanwhile
        u.chart_state = kChartConnected;
        // The page changes only for a pilot who still waits on the main menu and has not
        // cancelled; the sign-in itself counts as connected either way.
        if (u.page_id == kEfbPageMainMenu && before != kChartNotConnected) {
            u.page_id = kChartsPage;
            u.chart_page_mode = kChartsPageModeList;
        }
    } else {
        u.message_id = failure_message(rc);
        u.chart_state = kChartNotConnected;
    }
    return 0;
}

uint32_t chart_read_icao_thread(void* slot_request) {
    auto* r = static_cast<ChartAirportSlot*>(slot_request);
    if (!r) return 0;
    char16_t ident[kIdentChars + 1] = {};
    char16_t folder[kPathSize] = {};
    ChartReadIcaoFn read;
    int32_t first;
    {
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        if (!r->icao[0]) return 0;
        // Widened through unsigned char so that a byte of 0x80 or more is not sign-extended: 0xE9
        // becomes 0x00E9, not 0xFFE9.
        for (int i = 0; i < kIdentChars && r->icao[i]; ++i) ident[i] = static_cast<unsigned char>(r->icao[i]);
        for (int i = 0; i + 1 < kPathSize && g_addon_dir_w[i]; ++i) folder[i] = g_addon_dir_w[i];
        if (!valid_unit(r->unit) || r->slot < 0 || r->slot >= kEfbChartSlots) return 0;
        // 1 while the slot has no chart list yet.
        first = g_efb_units[r->unit].chart_lists[r->slot] == nullptr ? 1 : 0;
        read = g_chart_client.read_icao;
        r->state = kSlotBusy;
    }
    // Without a client the slot still ends as done, with result 0, so it does not stay busy.
    const int32_t result = read ? read(folder, ident, first) : 0;
    std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
    r->result = result;
    r->state = kSlotDone;
    return 0;
}

void chart_connect_start(EfbUnit* unit) {
    if (!unit || !valid_unit(unit->unit_index)) return;
    plat::Thread& thread = g_init_threads[unit->unit_index];
    // The join must precede the write below, since the earlier thread reads the same
    // chart_thread_unit; the new one gets its address, so the unit must outlive it.
    join(thread);
    unit->chart_thread_unit = unit->unit_index;
    thread = plat::thread_start(chart_init_thread, &unit->chart_thread_unit);
}

void chart_request_start(EfbUnit* unit, int32_t slot) {
    if (!unit || !valid_unit(unit->unit_index) || slot < 0 || slot >= kEfbChartSlots) return;
    plat::Thread& thread = g_request_threads[unit->unit_index][slot];
    join(thread);
    ChartAirportSlot& r = unit->chart_slot_requests[slot];
    r.unit = unit->unit_index;
    r.slot = slot;
    thread = plat::thread_start(chart_read_icao_thread, &r);
}

void chart_threads_join() {
    for (plat::Thread& t : g_init_threads) join(t);
    for (auto& unit : g_request_threads)
        for (plat::Thread& t : unit) join(t);
}

LOAD_VALUES(g_init_threads, g_request_threads)
