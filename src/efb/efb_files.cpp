/*
 * Builds the shared lists of route and panel-state files, cuts them into pages for each unit, and
 * passes a unit's selected name to the manager block. The listing functions set the counts and
 * page totals that the page fillers rely on, so a listing has to run before a page is filled. A
 * load goes from the start function to a short worker thread, which takes the state lock and
 * writes the request through the publish helper. Both kinds of file share the same helpers and
 * differ only in tables, slots and request code. The join function ends the workers and frees
 * their slots.
 */
#include "efb/efb_files.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <string>

#include "base/load_values.h"
#include "base/state_lock.h"
#include "efb/efb.h"
#include "efb/efb_main_homes.h"
#include "efb/efb_units.h"
#include "links/manager_fields.h"
#include "links/shared_block_records.h"
#include "platform/paths.h"
#include "platform/win.h"
#include "sim/module_context.h"

// Rows at or past the matching count may still hold names from an earlier, longer listing, so read
// no further than the count.
char g_route_files[kEfbFileListCapacity][kEfbFileNameSize];
int32_t g_route_file_count;
char g_panel_files[kEfbFileListCapacity][kEfbFileNameSize];
int32_t g_panel_file_count;
std::atomic<int32_t> g_airport_map_count{0};

namespace {

constexpr size_t kRouteExtension = 6;   // ".Route"
constexpr size_t kPanelExtension = 4;   // ".PNL"

// The starter sets running and the worker clears it as its last write. The handle outlives the
// thread until the next start or the final join collects it.
struct LoadThread {
    plat::Thread handle;
    std::atomic<uint8_t> running;
};
LoadThread g_route_loads[kEfbUnitCount];
LoadThread g_panel_loads[kEfbUnitCount];

// The files matching the pattern, the extension cut from names longer than it. A name too long for a row
// is left out: cut, it would ask for another file.
int32_t list_files(const std::string& pattern, size_t extension, char (*names)[kEfbFileNameSize]) {
    int32_t count = 0;
    plat::FindData found{};
    plat::FindHandle h = plat::find_first_file(pattern.c_str(), &found);
    for (bool more = h != nullptr; more && count < kEfbFileListCapacity; more = plat::find_next_file(h, &found)) {
        if (found.attributes & plat::kFileDirectory) continue;
        size_t n = strnlen(found.name, sizeof found.name);
        // "KJFK.Route" has 10 characters and becomes "KJFK"; a file named just ".Route" is not
        // longer than the extension and keeps its whole name.
        if (n > extension) n -= extension;
        if (n >= kEfbFileNameSize) continue;
        // Zeroing the row supplies the terminator and clears old bytes, which matters because
        // pages copy whole rows.
        std::memset(names[count], 0, kEfbFileNameSize);
        std::memcpy(names[count], found.name, n);
        ++count;
    }
    plat::find_close(h);
    return count;
}

// Rounds up, with at least one page even for an empty list: at five rows a page, 11 entries give
// (11 + 4) / 5 = 3.
int32_t page_count(int32_t entries) { return entries < kEfbListRows ? 1 : (entries + kEfbListRows - 1) / kEfbListRows; }

// Pages count from 1, and the clamped number is written back, so a unit left on page 4 of a list
// that shrank to 2 pages lands on page 2.
void fill_page(const char (*names)[kEfbFileNameSize], int32_t count, int32_t* page, int32_t pages,
               char (*rows)[64], int32_t* row_count, char* selected) {
    std::memset(rows, 0, sizeof(char[64]) * kEfbListRows);
    *row_count = 0;
    *page = std::clamp(*page, 1, std::max(1, pages));
    for (int32_t i = (*page - 1) * kEfbListRows; i < count && *row_count < kEfbListRows; ++i)
        std::memcpy(rows[(*row_count)++], names[i], kEfbFileNameSize);
    // The terminator is forced before the comparison, so strcmp cannot run past the buffer.
    selected[63] = '\0';
    // The search covers the whole list, not just this page: a selection survives paging and is
    // cleared only when its file is no longer listed.
    bool listed = false;
    for (int32_t i = 0; i < count && !listed; ++i) listed = std::strcmp(names[i], selected) == 0;
    if (!listed) std::memset(selected, 0, 64);
}

// The unit index travels inside the pointer argument. The selected name is read once the lock is
// held, so it is the selection at that moment, not at the button press, that is sent.
uint32_t load_thread(LoadThread* slots, bool route, void* arg) {
    const int32_t unit = static_cast<int32_t>(reinterpret_cast<intptr_t>(arg));
    {
        // The manager exchange uses the same image on the simulator's thread.
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        if (route) efb_request_route_load(&g_efb_units[unit]);
        else efb_request_panel_load(&g_efb_units[unit]);
    }
    // Cleared after the lock is released; from here on a new press may join this thread and reuse
    // the slot.
    slots[unit].running = 0;
    return 0;
}
uint32_t route_load_thread(void* arg) { return load_thread(g_route_loads, true, arg); }
uint32_t panel_load_thread(void* arg) { return load_thread(g_panel_loads, false, arg); }

void start(LoadThread* slots, plat::ThreadProc proc, int32_t unit) {
    if (unit < 0 || unit >= kEfbUnitCount) return;
    LoadThread& t = slots[unit];
    if (t.running) return;
    // It has finished: the join does not wait.
    if (t.handle) plat::thread_join(t.handle);
    // Set before the thread exists: a quick worker could otherwise clear the flag first and have
    // it set again afterwards, leaving the slot busy for good.
    t.running = 1;
    t.handle = plat::thread_start(proc, reinterpret_cast<void*>(static_cast<intptr_t>(unit)));
    if (!t.handle) t.running = 0;
}

}  // namespace

void efb_list_route_files() {
    g_route_file_count = list_files(std::string(navdata_root()) + "\\navdata\\FLTPLAN\\*.Route", kRouteExtension,
                                    g_route_files);
    for (EfbUnit& u : g_efb_units) u.route_list_pages = page_count(g_route_file_count);
}

void efb_list_panel_files() {
    g_panel_file_count = list_files(std::string(addon_dir()) + "\\Panel\\*.PNL", kPanelExtension, g_panel_files);
    for (EfbUnit& u : g_efb_units) u.panel_list_pages = page_count(g_panel_file_count);
}

void efb_fill_route_list_page(EfbUnit* unit) {
    if (!unit) return;
    fill_page(g_route_files, g_route_file_count, &unit->route_list_page, unit->route_list_pages, unit->route_rows,
              &unit->route_row_count, unit->route_selected);
}

void efb_fill_panel_list_page(EfbUnit* unit) {
    if (!unit) return;
    fill_page(g_panel_files, g_panel_file_count, &unit->panel_list_page, unit->panel_list_pages, unit->panel_rows,
              &unit->panel_row_count, unit->panel_selected);
}

// Clearing the name area first keeps the tail of a longer, earlier name out of the new one. At
// most 63 characters are copied, and the request code is stored after the name.
bool efb_write_file_request(int32_t request, const char* name) {
    if (!name || name[0] == '\0') return false;
    return efb_publish([&](uint8_t* block) {
        std::memset(block + kMgrRequestName, 0, kMgrRequestNameSize);
        std::memcpy(block + kMgrRequestName, name, strnlen(name, kEfbFileNameSize - 1));
        std::memcpy(block + kMgrRequest, &request, sizeof request);
    });
}

bool efb_request_route_load(EfbUnit* unit) {
    return unit && efb_write_file_request(kFileRequestLoadRoute, unit->route_selected);
}

bool efb_request_panel_load(EfbUnit* unit) {
    return unit && efb_write_file_request(kFileRequestLoadPanel, unit->panel_selected);
}

void efb_start_route_load(int32_t unit) { start(g_route_loads, route_load_thread, unit); }
void efb_start_panel_load(int32_t unit) { start(g_panel_loads, panel_load_thread, unit); }

// On the simulator's thread, which holds the state lock the workers may be waiting for.
void efb_load_threads_join() {
    for (LoadThread* slots : {g_route_loads, g_panel_loads})
        for (int32_t u = 0; u < kEfbUnitCount; ++u) {
            if (!slots[u].handle) continue;
            join_releasing_state_lock(slots[u].handle);
            // Without this reset the next start would join the same handle a second time.
            slots[u].handle = nullptr;
            slots[u].running = 0;
        }
}

// Counts in a local and stores the total once, so a reader on another thread sees the old or the
// new total, not a partial one.
void count_airport_map_files() {
    int32_t count = 0;
    plat::FindData found{};
    plat::FindHandle h = plat::find_first_file((std::string(navdata_root()) + "\\navdata\\MAP\\*.map").c_str(), &found);
    for (bool more = h != nullptr; more; more = plat::find_next_file(h, &found)) ++count;
    plat::find_close(h);
    g_airport_map_count = count;
}

LOAD_VALUES(g_route_files, g_route_file_count, g_panel_files, g_panel_file_count, g_airport_map_count, g_route_loads,
            g_panel_loads)
