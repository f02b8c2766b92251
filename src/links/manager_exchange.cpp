/*
 * Trades one fixed-size record with the manager program through shared memory. Each exchange
 * copies the mapped view into g_manager_image, serves one pending request or publishes the
 * module's own values there, and copies the whole image back. The helpers therefore read and write
 * only the image, never the view. State files load on a separate thread that waits for
 * g_state_mutex, while g_state_loading turns further loads away. The block must be attached before
 * an exchange can do anything beyond refreshing the ground lock.
 */
#include "links/manager_exchange.h"
#include "base/load_values.h"

#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

#include "animation/animation.h"
#include "autoflight/autoflight_entries.h"
#include "autoflight/cruise_automation.h"
#include "controls/mcp/efis_panel.h"
#include "controls/ground_item_entries.h"
#include "controls/ground_items.h"
#include "controls/systems_panels/lights_panel.h"
#include "controls/panel_switches.h"
#include "fmc/core/phase_changes.h"
#include "sim/gauge_api.h"
#include "sim/key_event_ids.h"
#include "sim/module_context.h"
#include "links/key_assignment_table.h"
#include "base/numeric.h"
#include "links/shared_blocks.h"
#include "sim/sim_mirror.h"
#include "base/state_lock.h"
#include "state/option_files.h"
#include "state/state_names.h"
#include "sound/sound_play.h"
#include "sound/sound_volume.h"
#include "systems/exterior_item_requests.h"
#include "systems/failure_scheduler.h"
#include "systems/irs_model.h"
#include "systems/oxygen.h"
#include "systems/system_entries.h"
#include "fmc/core/fmc_values.h"
#include "fmc/core/pushback_steering.h"
#include "fmc/route/route_list.h"

PushbackRecord g_pushback = {0.0, 0, 0, static_cast<int32_t>(PushbackState::kNone), {}};
double g_pushback_start[2] = {-200.0, -200.0};
uint8_t g_ground_locked = 1;
StateLoadRequest g_state_load_request = {-1, {}, 0};
int32_t g_cdu_rte_page_route = 0;
std::atomic<uint8_t> g_state_loading{0};
uint8_t g_parking_brake_release_flag = 0;

namespace {

constexpr uint32_t kEventPushbackStop = key_event::kPushbackStop;
constexpr uint32_t kEventParkingBrakes = key_event::kParkingBrake;
constexpr uint32_t kEventPushbackStart = key_event::kPushbackStart;

std::thread g_loader;

uint8_t* image(size_t offset) { return g_manager_image + offset; }
uint8_t* ground(size_t offset) { return g_manager_image + kMgrGround + offset; }

// On the ground, stopped and held by the parking brake or the chocks: ground items may change.
void update_ground_lock() {
    // Starts true and falls with the first cover not in place, so the chocks hold the aircraft
    // only when the full set is placed; otherwise the parking brake must be set.
    bool chocked = true;
    for (const GroundCover& c : g_ground_covers) chocked = chocked && c.placed;
    bool held = Parking_Brake_Lever_Status != 0 || chocked;
    bool free = g_tok_on_ground.value.n != 0.0 && g_tok_ground_speed.value.n < 1.0 && held;
    g_ground_locked = free ? 0 : 1;
}

void put_items(uint8_t* region) {
    for (int k = 0; k < kExteriorItemCount; ++k) {
        uint8_t* item = region + k * kGroundItemSize;
        item[0] = g_exterior_items[k].in_place;
        write_i32(item + 4, g_exterior_items[k].state);
    }
}

void publish_ground() {
    put_items(ground(0));
    // Each cover goes over as its first 16 raw bytes, so its memory layout is part of the exchange
    // format.
    for (int k = 0; k < kChockCount; ++k) std::memcpy(ground(kGroundChocks + 16 * k), &g_ground_covers[k], 16);
    std::memcpy(ground(kGroundEquipment), g_ground_equipment, sizeof g_ground_equipment);
    for (int k = 0; k < kGearPinCount; ++k) *ground(kGroundGearPins + k) = g_gear_pins[k].fitted;
    *ground(kGroundLocked) = g_ground_locked;
}

// A ground request while the aircraft may not take it: the module's items stand, status 2.
bool refuse_ground_request() {
    if (!g_ground_locked) return false;
    bool asked = false;
    for (int k = 0; k < kExteriorItemCount; ++k) {
        const uint8_t* item = ground(k * kGroundItemSize);
        // An item counts as asked for when its in-place byte is 1 or its state is not zero.
        asked = asked || item[0] == 1 || read_i32(item + 4) != 0;
    }
    if (!asked) return false;
    put_items(ground(0));
    // Status 2 also replaces a pending 1, so serve_first_pending does not go on to apply the
    // ground request in the same update.
    write_i32(image(kMgrGroundStatus), 2);
    return true;
}

void apply_options() {
    Options incoming;
    std::memcpy(&incoming, image(kMgrOptions), sizeof incoming);
    // Kept because options_take changes g_options; the steps below act only on settings that
    // differ between the two.
    Options before = g_options;
    options_take(incoming);
    if (!before.SingleEFIS && g_options.SingleEFIS) single_efis_sync(0);
    // Cruise acceleration switched off while it runs faster: the rate steps back to 1.
    if (before.IntelligentCruiseAccelMode == 1 && g_options.IntelligentCruiseAccelMode == 0)
        request_normal_sim_rate();
    if (before.SoundVolumeCockpitBackground != g_options.SoundVolumeCockpitBackground ||
        before.SoundVolumePanelAural != g_options.SoundVolumePanelAural ||
        before.SoundVolumeMisc != g_options.SoundVolumeMisc)
        apply_sound_volumes();
    write_i32(image(kMgrOptionsChanged), kOptionsTaken);
}

// The record into the image; the state word is the publisher's to set, so that an update with nothing
// pending leaves a "taken" word for the manager to see.
void options_into_image() { std::memcpy(image(kMgrOptions), &g_options, sizeof g_options); }

std::atomic<uint8_t> g_loader_stop{0};

// The loaded state lands between updates, never under a running chain. A join asked for while the main
// thread holds the lock drops the load rather than waiting on itself.
void run_loader(StateLoadRequest request) {
    // Polls instead of blocking on the lock, so that the stop flag is noticed while waiting. Once
    // the lock is taken the flag is no longer read, and a join waits for the load to finish.
    while (!g_state_mutex.try_lock()) {
        if (g_loader_stop) {
            g_state_loading = 0;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    load_state_thread(&request);
    g_state_mutex.unlock();
    // Cleared after the unlock, as the thread's last act, so a new load is accepted only when this
    // one no longer touches the state.
    g_state_loading = 0;
}

// Each load gets its own copy of the name and mode; a load asked for while one runs is refused.
bool start_load(const char* name, int32_t mode) {
    if (g_state_loading) return false;
    // A finished thread stays joinable until it is joined, and assigning a new one over a joinable
    // std::thread would terminate the program.
    if (g_loader.joinable()) g_loader.join();
    g_state_load_request.requester = -1;
    std::memset(g_state_load_request.name, 0, sizeof g_state_load_request.name);
    // The copy stops one byte short of the cleared buffer, so the name stays terminated even if
    // the source is not.
    std::memcpy(g_state_load_request.name, name, strnlen(name, sizeof g_state_load_request.name - 1));
    g_state_load_request.mode = mode;
    // Set before the thread starts; set afterwards, it could overwrite the clearing by a quick
    // load and block later ones for good.
    g_state_loading = 1;
    // std::thread copies its argument, so the loader does not depend on the global record staying
    // unchanged.
    g_loader = std::thread(run_loader, g_state_load_request);
    return true;
}

void set_company_route(const char* name, int32_t route) {
    co_route_name_from_file(route, name);
}

// Turns the manager's request number into the file mode. Request 3 follows the route shown on the
// CDU page, giving mode 1 for route 0 and mode 2 otherwise; an unknown request gives -1, which
// serve_request drops.
int32_t request_mode(int32_t request) {
    switch (request) {
        case 1:
        case 2: return 3;
        case 3: return g_cdu_rte_page_route == 0 ? 1 : 2;
        case 4: return 1;
        default: return -1;
    }
}

void serve_request(int32_t request) {
    char name[kMgrRequestNameSize];
    std::memcpy(name, image(kMgrRequestName), sizeof name);
    int32_t mode = request_mode(request);
    if (mode >= 0 && state_name_acceptable(name, sizeof name, mode)) {
        switch (request) {
            case 1: start_load(name, mode); break;
            case 2: save_state_file(name, mode); break;
            case 3:
                // A refused load must leave the route name and the FMC alone, so both follow only
                // a load that has started. Modes 1 and 2 become route indexes 0 and 1.
                if (!start_load(name, mode)) break;
                set_company_route(name, mode - 1);
                fmc_company_route_loading();
                break;
            case 4: save_state_file(name, mode); break;
            default: break;
        }
    }
    // Cleared for rejected requests too; left standing, the request would be served again each
    // update and hold up the ground, failure and pushback requests behind it.
    write_i32(image(kMgrRequest), 0);
    std::memset(image(kMgrRequestName), 0, kMgrRequestNameSize);
}

// Takes over the manager's whole ground region: items, chocks, equipment and gear pins. The same
// request refills the oxygen and resets its switch, then clears the status so that it is served
// once.
void apply_ground() {
    for (int k = 0; k < kExteriorItemCount; ++k)
        exterior_item_request(k, read_i32(ground(k * kGroundItemSize + 4)));
    for (int k = 0; k < kChockCount; ++k)
        ground_cover_set(k, *ground(kGroundChocks + 16 * k), *ground(kGroundChocks + 16 * k + 1));
    ground_equipment_load(ground(kGroundEquipment));
    for (int k = 0; k < kGearPinCount; ++k) gear_pin_fit(k, *ground(kGroundGearPins + k) ? 1 : 0);
    oxygen_refill();
    Oxygen_Switch_Status = 0;
    write_i32(image(kMgrGroundStatus), 0);
}

void serve_pushback(int32_t request) {
    // The manager's record replaces the module's whole one first, so the decisions below rest on
    // the simulator state the manager supplied. Request 3 does nothing beyond this copy.
    std::memcpy(&g_pushback, image(kMgrPushback), sizeof g_pushback);
    const auto sim = static_cast<PushbackState>(g_pushback.sim_state);
    if (request == 2 && sim <= PushbackState::kRight) trigger_key_event(kEventPushbackStop, 1);
    // A start is accepted only while no pushback is under way. The distance and the start position
    // are reset together, before the start event, so both measure from the same point.
    if (request == 1 && sim == PushbackState::kNone) {
        if (Parking_Brake_Lever_Status) trigger_key_event(kEventParkingBrakes, 0);
        pushback_distance_reset();
        g_pushback_start[0] = g_position.lat;
        g_pushback_start[1] = g_position.lon;
        trigger_key_event(kEventPushbackStart, 1);
        // The brake event above went to the simulator; this part lets go of the module's own
        // lever, with its sound and the release flag.
        if (Parking_Brake_Lever_Status) {
            g_parking_brake_release_flag = 1;
            sound_play("ParkingBrakeRelease", 1);
            Parking_Brake_Lever_Status = 0;
        }
    }
    write_i32(image(kMgrPushbackRequest), 0);
}

// Runs only when nothing is pending, since it overwrites fields in which the manager places its
// requests.
void publish() {
    options_into_image();
    publish_ground();
    manager_failure_exchange(image(kMgrFailures), 0);
    std::memcpy(image(kMgrPushback), &g_pushback, sizeof g_pushback);
}

// The first pending request, served; false when nothing was pending.
bool serve_first_pending() {
    // The order of these tests is the priority. Flags further down stay set in the image, are
    // written back with it and wait for a later update.
    if (*image(kMgrKeysChanged)) {
        key_assignments_copy_from(image(kKeyTableOffset));
        *image(kMgrKeysChanged) = 0;
        return true;
    }
    if (read_i32(image(kMgrOptionsChanged)) == kOptionsNew) {
        apply_options();
        return true;
    }
    if (int32_t request = read_i32(image(kMgrRequest)); request != 0) {
        serve_request(request);
        return true;
    }
    if (read_i32(image(kMgrGroundStatus)) == 1) {
        apply_ground();
        return true;
    }
    if (read_i32(image(kMgrFailuresChanged)) == 1) {
        manager_failure_exchange(image(kMgrFailures), 1);
        write_i32(image(kMgrFailuresChanged), 0);
        return true;
    }
    // Other values are neither served nor cleared, and do not stop the update from publishing.
    if (int32_t request = read_i32(image(kMgrPushbackRequest)); request >= 1 && request <= 3) {
        serve_pushback(request);
        return true;
    }
    return false;
}

}  // namespace

void publish_options() {
    if (!g_manager_view) return;
    // Whatever the manager program wrote since the last exchange is kept around the options.
    std::memcpy(g_manager_image, g_manager_view, kManagerRecordSize);
    options_into_image();
    write_i32(image(kMgrOptionsChanged), kOptionsPublished);
    std::memcpy(g_manager_view, g_manager_image, kManagerRecordSize);
}

bool manager_published_options(Options* out) {
    if (!g_manager_view || !out) return false;
    std::memcpy(g_manager_image, g_manager_view, kManagerRecordSize);
    // Only the caller's record is filled; g_options stays as it is.
    std::memcpy(out, image(kMgrOptions), sizeof *out);
    return true;
}

void manager_exchange() {
    // Done before the mapping test, so the lock stays current without a manager block.
    update_ground_lock();
    if (!g_manager_view) return;
    std::memcpy(g_manager_image, g_manager_view, kManagerRecordSize);
    // Must come before the serving step, which would otherwise still find the ground status at 1.
    refuse_ground_request();
    if (!serve_first_pending()) publish();
    std::memcpy(g_manager_view, g_manager_image, kManagerRecordSize);
}

void manager_exchange_join_loader() {
    g_loader_stop = 1;
    if (g_loader.joinable()) g_loader.join();
    // Lowered again after the join, so that a later load can wait for the lock instead of being
    // dropped.
    g_loader_stop = 0;
}

void manager_block_attach() {
    shared_block_open(kBlockManager);
    // The image's first word is the attached mark. With it already set, a repeated call leaves the
    // key assignments as they are.
    if (!g_manager_view || read_i32(g_manager_image) != 0) return;
    std::memcpy(g_manager_image, g_manager_view, kManagerRecordSize);
    write_i32(g_manager_image, 1);
    key_assignments_copy_from(g_manager_image + kKeyTableOffset);
    std::memcpy(g_manager_view, g_manager_image, kManagerRecordSize);
}

void key_assignments_copy_from(const uint8_t* table) {
    for (int i = 0; i < kCommandCount; ++i) {
        KeyAssignment src;
        // Copied out as bytes, so the table needs no particular alignment and the entry is read
        // from a stable local copy.
        std::memcpy(&src, table + static_cast<size_t>(i) * sizeof(KeyAssignment), sizeof src);
        KeyAssignment& dst = g_key_assignments[i];
        // Another program wrote the name: it may lack its terminator.
        size_t n = strnlen(src.name, sizeof src.name - 1);
        std::memcpy(dst.name, src.name, n);
        dst.name[n] = 0;
        dst.enabled = src.enabled;
        dst.virtual_key = src.virtual_key;
        dst.modifiers = src.modifiers;
    }
}

void manager_block_detach() {
    if (g_manager_view) {
        std::memcpy(g_manager_image, g_manager_view, kManagerRecordSize);
        // Zero marks the block detached and lets a later attach take it and its keys again.
        write_i32(g_manager_image, 0);
        // The companion finds every failure disarmed with no countdown.
        for (int k = 0; k < kFailureSlotCount; ++k) {
            uint8_t* entry = g_manager_image + kMgrFailures + static_cast<size_t>(k) * kManagerFailureEntrySize;
            entry[0] = 0;
            write_i32(entry + kManagerFailureTimerOffset, -1);
        }
        std::memcpy(g_manager_view, g_manager_image, kManagerRecordSize);
    }
    // Reached even when no view is mapped, so detaching always passes through the close call.
    shared_block_close(kBlockManager);
}

LOAD_VALUES(g_cdu_rte_page_route, g_ground_locked, g_state_load_request, g_loader, g_loader_stop,
            g_parking_brake_release_flag, g_pushback, g_pushback_start, g_state_loading)
