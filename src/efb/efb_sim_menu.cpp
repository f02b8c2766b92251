// SIM MENU's immediate click actions: failures, save and load, pushback, ground support, refuel and doors.
#include <chrono>
#include <cstddef>
#include <cstring>
#include <random>

#include "base/load_values.h"
#include "animation/exterior/exterior_step.h"
#include "controls/ground_items.h"
#include "efb/efb_entry.h"
#include "efb/efb_files.h"
#include "efb/efb_main_homes.h"
#include "efb/efb_sim_menu.h"
#include "efb/efb_units.h"
#include "links/manager_fields.h"
#include "links/shared_block_records.h"
#include "state/state_names.h"
#include "systems/doors.h"
#include "systems/refuel.h"

// One generator for both units, reseeded from the clock on each kRandom click.
std::minstd_rand g_efb_failure_random;

namespace {

constexpr int32_t kDoneFrames = 36, kLoadFrames = 54;

// Failure entries of the block: name, then the active flag and the timer (seconds, -1 none).
constexpr size_t kFailureEntries = kMgrFailures - 64;
// Offsets within one 104-byte entry: 64 bytes of name, the flag byte at 64, the 32-bit timer at
// 68. kMgrFailures points at the first entry's flag, hence the 64 subtracted above to reach its
// name.
constexpr size_t kFailureStride = 104, kFailureActive = 64, kFailureTimer = 68;
constexpr int32_t kFailureSlots = 112;
constexpr int32_t kFailureAsked = 1;
constexpr int32_t kFailureOptionToggle = 1, kFailureOptionTimer = 2;
// Odds and longest delay of a random failure: one in six, at most 60 minutes.
constexpr int32_t kRandomOneIn = 6, kRandomMostMinutes = 60;

constexpr size_t kPushTurn = kMgrPushback + 8, kPushAngle = kMgrPushback + 12, kPushState = kMgrPushback + 16;
// The first three are codes written to kMgrPushbackRequest, while kPushReady is a value read from
// kPushState. That both sets contain a 3 has no meaning.
constexpr int32_t kPushStart = 1, kPushStop = 2, kPushTurnChanged = 3, kPushReady = 3;

// Ground items' states and the ground-service request.
constexpr int32_t kItemOff = 0, kItemOn = 1, kItemConnectAsked = 2, kItemDisconnectAsked = 3;
constexpr int32_t kGroundAsked = 1;
constexpr size_t kGroundRequest = kMgrGroundStatus;
// The same offset as the state of buttons 696 and 697 in kGroundItems, so a refuel order and those
// buttons act on one item.
constexpr size_t kFuelingItem = 428804;

// Ids with a 2 at the end do the same as their namesake, and the First, Last and Row ids bound
// ranges that are tested after the switch.
enum Button : int32_t {
    kRandom = 342, kClearAll = 343, kSet = 472, kKeyboardToggle = 474, kSavePlan = 476, kSavePanel = 478,
    kRoutePrev = 480, kRouteNext = 481, kRoutePrev2 = 482, kRouteNext2 = 483, kRouteRow = 484, kRouteRowLast = 488,
    kRouteLoad = 489, kPanelPrev = 491, kPanelNext = 492, kPanelPrev2 = 493, kPanelNext2 = 494, kPanelRow = 495,
    kPanelRowLast = 499, kPanelLoad = 500, kStraight = 681, kLeft = 682, kRight = 683, kStartStop = 685,
    kTowInstall = 743, kTowRelease = 744, kGroundSet = 747, kRefuelSet = 754, kValveOff = 756, kValveOn = 761,
    kDoorFirst = 766, kDoorLast = 791,
};
constexpr int32_t kFieldPlanName = 45, kFieldPanelName = 46;
// The file kinds the exchange saves them as: a company route, a panel state.
constexpr int32_t kStateModeRoute = 1, kStateModePanel = 3;

// connect is the id of the connect button, and the id after it disconnects. state is the byte
// offset of the item's 32-bit state in the manager block.
struct GroundItem {
    int32_t connect;
    size_t state;
};
// Ids 690 and 691 are missing from the sequence on purpose of lookup: ground_edit treats them as
// plain byte toggles.
constexpr GroundItem kGroundItems[] = {
    {688, 428708}, {692, 428740}, {694, 428772}, {696, 428804}, {698, 428836}, {700, 428868},
    {702, 428932}, {704, 428964}, {706, 428996}, {708, 429028}, {710, 429060}, {712, 429092},
};

// The doors' indices by Close/Open pair.
constexpr int32_t kDoorIndex[] = {0, 5, 1, 6, 2, 7, 3, 8, 4, 9, 10, 11, 12};

bool in(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// Copied bytewise because the block is a plain byte array, and a cast pointer would break the
// alignment and aliasing rules.
int32_t read_i32(const uint8_t* at) {
    int32_t v;
    std::memcpy(&v, at, sizeof v);
    return v;
}
void write_i32(uint8_t* at, int32_t v) { std::memcpy(at, &v, sizeof v); }

// k is not checked here; callers must keep it within 0 to kFailureSlots - 1.
uint8_t* failure(uint8_t* block, int32_t k) { return block + kFailureEntries + kFailureStride * size_t(k); }

void raise_failures(uint8_t* block) { write_i32(block + kMgrFailuresChanged, kFailureAsked); }

// The chance and the delay are drawn apart: one draw for both would tie the delay to the chance's remainder.
void random_failures(uint8_t* block) {
    // Both bounds are inclusive: chance yields 0 to 5, of which 0 means failure, and minutes
    // yields 1 to 60.
    std::uniform_int_distribution<int32_t> chance(0, kRandomOneIn - 1), minutes(1, kRandomMostMinutes);
    for (int32_t k = 0; k < kFailureSlots; ++k) {
        uint8_t* f = failure(block, k);
        // An active failure keeps its timer. One whose flag is clear is drawn again, even if a
        // delay is still stored in it.
        if (f[kFailureActive]) continue;
        const bool fails = chance(g_efb_failure_random) == 0;
        const int32_t m = minutes(g_efb_failure_random);
        // Armed with its delay, the failure reaches the scheduler, which reads it back disarmed until it fires.
        f[kFailureActive] = fails ? 1 : 0;
        // Minutes are stored as seconds: a draw of 7 gives 420. An entry that does not fail gets
        // -1, which also wipes an older delay.
        write_i32(f + kFailureTimer, fails ? m * 60 : -1);
    }
    raise_failures(block);
}

void set_failure(EfbUnit& u, uint8_t* block) {
    uint8_t* f = failure(block, u.failure_selected);
    if (u.failure_option == kFailureOptionToggle) {
        // A failure that is active or still waiting on its timer is cancelled; otherwise it is
        // activated. With flag 0 and timer 300 the result is flag 0 and timer -1. The timer must
        // be read before the next line overwrites it.
        f[kFailureActive] = f[kFailureActive] || read_i32(f + kFailureTimer) > 0 ? 0 : 1;
        write_i32(f + kFailureTimer, -1);
    } else if (u.failure_option == kFailureOptionTimer && u.failure_minutes >= 0) {
        f[kFailureActive] = 1;
        // Five minutes become 300 seconds. A negative failure_minutes does not get here and leaves
        // the entry as it was.
        write_i32(f + kFailureTimer, u.failure_minutes * 60);
    }
    raise_failures(block);
}

void save(EfbUnit& u, int32_t field, int32_t request, int32_t mode, int32_t* count) {
    const char* name = u.entry_text[field];
    // The name becomes part of a file path: a name that could leave its folder asks for nothing.
    if (!state_name_acceptable(name, kEfbEntryTextSize, mode)) return;
    // The confirmation shows only for a request that went out.
    if (efb_write_file_request(request, name)) *count = kDoneFrames;
}

void page_step(EfbUnit& u, int32_t* page, int32_t pages, int32_t step, void (*fill)(EfbUnit*)) {
    // Pages count from 1, so going back needs at least page 2 and going on needs a page below the
    // count. An empty list with 0 pages does not move, and fill runs only after a real step.
    if (step < 0 ? *page < 2 : *page >= pages) return;
    *page += step;
    fill(&u);
}

void pick(char* selected, const char* row) {
    // Clicking the selected row again deselects it. An empty row goes to the copy below, which
    // clears the selection as well.
    if (row[0] != '\0' && std::strcmp(selected, row) == 0) selected[0] = '\0';
    else std::memcpy(selected, row, 64);
}

void load(EfbUnit& u, const char* selected, int32_t* count, void (*start)(int32_t)) {
    // Without a manager view or a selection, neither the load nor its countdown starts.
    if (!g_manager_view || selected[0] == '\0') return;
    *count = kLoadFrames;
    start(u.unit_index);
}

void turn(EfbUnit& u, int32_t to) {
    // to is 0 for straight, 1 for left and 2 for right, from the button's distance to kStraight.
    // An unchanged direction sends no request.
    if (!u.manager_copy_ptr || read_i32(u.manager_copy_ptr + kPushTurn) == to) return;
    // The unit's copy is changed along with the block, because start_stop later publishes the
    // pushback fields from that copy.
    write_i32(u.manager_copy_ptr + kPushTurn, to);
    efb_publish([&](uint8_t* block) {
        write_i32(block + kPushTurn, to);
        write_i32(block + kMgrPushbackRequest, kPushTurnChanged);
    });
}

void start_stop(EfbUnit& u) {
    const int32_t state = read_i32(g_manager_image + kPushState);
    // Only states 0 to 3 accept the button; in any other the click does nothing.
    if (state < 0 || state > kPushReady) return;
    u.message_id = 0;
    // A nonzero result is the id of a message, which draws over the page and stops the request.
    u.message_id = efb_text_entry(&u);
    if (u.message_id != 0 || !u.manager_copy_ptr) return;
    efb_publish([&](uint8_t* block) {
        // Copies the 16 bytes in front of kPushState, which include turn and angle. The state
        // itself is left out so that the unit's copy cannot overwrite the current one.
        std::memcpy(block + kMgrPushback, u.manager_copy_ptr + kMgrPushback, kPushState - kMgrPushback);
        // State 3 asks for a start, states 0 to 2 for a stop.
        write_i32(block + kMgrPushbackRequest, state == kPushReady ? kPushStart : kPushStop);
    });
}

// A ground-service byte of the unit's copy, which the page now holds changed.
uint8_t* ground_byte(EfbUnit& u, size_t offset) {
    // Writes to the ground bytes go through here so that the change flag is set with them; pure
    // tests read manager_copy_ptr directly.
    u.ground_changed = 1;
    return u.manager_copy_ptr + offset;
}

void toggle(EfbUnit& u, size_t offset) {
    uint8_t* b = ground_byte(u, offset);
    *b = *b ? 0 : 1;
}

// Each group is set as one: cleared when every marked byte is set, else all set.
void toggle_group(EfbUnit& u, const size_t* offsets, size_t n, const size_t* tests, size_t tests_n) {
    // Only the bytes in tests decide, but all in offsets are written. Tested bytes 1 and 0 set the
    // whole group to 1, and the next press clears it. A value other than 1 counts as not set.
    bool all = true;
    for (size_t i = 0; i < tests_n; ++i) all = all && u.manager_copy_ptr[tests[i]] == 1;
    for (size_t i = 0; i < n; ++i) *ground_byte(u, offsets[i]) = all ? 0 : 1;
}

// Covers four pairs of bytes 16 apart and tests the second byte of each. From 429128 it writes
// 429128, 429129, 429144, 429145 and so on up to 429177.
void gear_chocks(EfbUnit& u, size_t first) {
    size_t offsets[8], tests[4];
    for (size_t i = 0; i < 4; ++i) {
        offsets[2 * i] = first + 16 * i;
        offsets[2 * i + 1] = tests[i] = first + 16 * i + 1;
    }
    toggle_group(u, offsets, 8, tests, 4);
}

bool ground_item(EfbUnit& u, int32_t button) {
    for (const GroundItem& item : kGroundItems) {
        if (button != item.connect && button != item.connect + 1) continue;
        const int32_t s = read_i32(u.manager_copy_ptr + item.state);
        // A connect request is written unless the item is on or already asked to connect, so it
        // can still replace a pending disconnect. The other branch mirrors this.
        if (button == item.connect && s != kItemOn && s != kItemConnectAsked)
            write_i32(ground_byte(u, item.state), kItemConnectAsked);
        else if (button != item.connect && s != kItemOff && s != kItemDisconnectAsked)
            write_i32(ground_byte(u, item.state), kItemDisconnectAsked);
        // True means the button belongs to an item, even when its state needed no change, so
        // ground_edit looks no further.
        return true;
    }
    return false;
}

void ground_edit(EfbUnit& u, int32_t button) {
    // The edits touch only the unit's copy; ground_set publishes them later. Without a copy there
    // is nothing to edit.
    if (!u.manager_copy_ptr || ground_item(u, button)) return;
    if (in(button, 721, 725)) return toggle(u, 429120 + size_t(button - 721));
    if (button == 726) {
        const size_t offsets[] = {429256, 429257, 429272, 429273}, tests[] = {429257, 429273};
        return toggle_group(u, offsets, 4, tests, 2);
    }
    if (button == 727) return gear_chocks(u, 429128);
    if (button == 728) return gear_chocks(u, 429192);
    if (in(button, 729, 739)) {
        // These are 32-bit values four bytes apart, not single bytes: button 731 maps to 429296.
        const size_t at = 429288 + 4 * size_t(button - 729);
        return write_i32(ground_byte(u, at), read_i32(u.manager_copy_ptr + at) ? 0 : 1);
    }
    // The button order differs from the byte order, hence the table: 740 maps to 429333 and 741 to
    // 429332.
    constexpr size_t kPins[] = {429333, 429332, 429334};
    if (in(button, 740, 742)) return toggle(u, kPins[button - 740]);
    // This pair sets rather than toggles: 746 stores 1 and 745 stores 0, so a repeated click
    // changes nothing.
    if (button == 745 || button == 746) {
        *ground_byte(u, 429336) = button == 746 ? 1 : 0;
        return;
    }
    if (button == 690 || button == 691) return toggle(u, 429337 + size_t(button - 690));
    constexpr size_t kResets[] = {429339, 429341, 429343}, kBottles[] = {429347, 429348, 429346};
    if (in(button, 714, 716)) return toggle(u, kResets[button - 714]);
    if (in(button, 717, 719)) return toggle(u, kBottles[button - 717]);
    if (button == 720) {
        // The two bytes serve as targets and as tests: they are cleared only if both are 1,
        // otherwise both become 1.
        const size_t both[] = {429344, 429345};
        toggle_group(u, both, 2, both, 2);
    }
}

// Only what this unit changed goes out, onto the block as it is now: the other EFB's, the manager program's
// and the ground service's changes since the page opened stay. The page stays edited, so SET reads DONE.
void ground_set(EfbUnit& u) {
    if (!g_manager_view || !u.manager_copy_ptr) return;
    u.ground_done_count = kDoneFrames;
    efb_publish([&](uint8_t* block) {
        efb_publish_changes(block + kMgrGround, u.manager_copy_ptr + kMgrGround, u.ground_opened, kMgrGroundSize);
        write_i32(block + kGroundRequest, kGroundAsked);
    });
}

void refuel_set(EfbUnit& u) {
    // Each row must parse before any tank is ordered; the first one that fails shows its message
    // and ends the click.
    for (int32_t i = 0; i < kEfbRefuelRows; ++i) {
        const int32_t r = efb_parse_refuel_entry(&u, i);
        if (r != 0) {
            u.message_id = r;
            return;
        }
    }
    u.refuel_done_count = kDoneFrames;
    bool any = false;
    for (int32_t t = 0; t < kRefuelTanks; ++t) {
        RefuelAuto order = g_refuel_tanks[t].auto_state;
        if (u.refuel_valve[t] != 0) {
            // The valve choice is cast directly, so the 1 and 2 stored by the valve buttons must
            // match the values of RefuelAuto. It is then reset to 0, so a later SET does not
            // repeat it.
            order = static_cast<RefuelAuto>(u.refuel_valve[t]);
            u.refuel_valve[t] = 0;
        } else if (order == RefuelAuto::Manual) {
            // A manual tank without a new choice is left alone, while one already under an
            // automatic order is ordered again with its current target.
            continue;
        }
        refuel_tank_order(t, order, u.refuel_target[t]);
        any = true;
    }
    // The fuelling item and the ground service are asked for only if at least one tank got an
    // order.
    if (any)
        efb_publish([](uint8_t* block) {
            write_i32(block + kFuelingItem, kItemConnectAsked);
            write_i32(block + kGroundRequest, kGroundAsked);
        });
    u.refuel_changed = 0;
}

void door(int32_t button) {
    // Two ids share one door. Button 769 is 3 past the first, so it takes pair 1, which is door 5,
    // and being odd it means open; 768 closes the same door.
    const int32_t index = kDoorIndex[(button - kDoorFirst) / 2];
    const bool open_button = (button - kDoorFirst) % 2 == 1;
    // Only a toggle exists, so it is called just when the door's state differs from the one asked
    // for. Any open value other than 1 counts as not open.
    if ((g_doors[index].open == 1) != open_button) toggle_door(index);
}

}  // namespace

// Single buttons are handled in the switch and return there; ranges follow. The order matters for
// 743 and 744, which lie inside the ground range tested last but have their own actions.
void efb_click_sim_menu(EfbUnit* unit, int32_t button, EfbClickOutcome*) {
    if (!unit) return;
    EfbUnit& u = *unit;
    switch (button) {
    case kRandom:
        u.random_done_count = kDoneFrames;
        g_efb_failure_random.seed(static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
        efb_publish(random_failures);
        return;
    case kClearAll:
        u.clear_done_count = kDoneFrames;
        efb_publish([](uint8_t* block) {
            for (int32_t k = 0; k < kFailureSlots; ++k) {
                failure(block, k)[kFailureActive] = 0;
                write_i32(failure(block, k) + kFailureTimer, -1);
            }
            raise_failures(block);
        });
        return;
    case kSet:
        u.set_done_count = kDoneFrames;
        // The range check protects the entry lookup in set_failure, which does not test the index
        // itself.
        if (in(u.failure_selected, 0, kFailureSlots - 1)) efb_publish([&](uint8_t* block) { set_failure(u, block); });
        return;
    case kKeyboardToggle: u.keyboard_flag = !u.keyboard_flag; return;
    case kSavePlan: return save(u, kFieldPlanName, kFileRequestSaveRoute, kStateModeRoute, &u.plan_saved_count);
    case kSavePanel: return save(u, kFieldPanelName, kFileRequestSavePanel, kStateModePanel, &u.panel_saved_count);
    case kRoutePrev:
    case kRoutePrev2: return page_step(u, &u.route_list_page, u.route_list_pages, -1, efb_fill_route_list_page);
    case kRouteNext:
    case kRouteNext2: return page_step(u, &u.route_list_page, u.route_list_pages, 1, efb_fill_route_list_page);
    case kPanelPrev:
    case kPanelPrev2: return page_step(u, &u.panel_list_page, u.panel_list_pages, -1, efb_fill_panel_list_page);
    case kPanelNext:
    case kPanelNext2: return page_step(u, &u.panel_list_page, u.panel_list_pages, 1, efb_fill_panel_list_page);
    case kRouteLoad: return load(u, u.route_selected, &u.plan_load_count, efb_start_route_load);
    case kPanelLoad: return load(u, u.panel_selected, &u.panel_load_count, efb_start_panel_load);
    case kStraight:
    case kLeft:
    case kRight: return turn(u, button - kStraight);
    case kStartStop: return start_stop(u);
    case kTowInstall: return tow_lever_install();
    case kTowRelease: return tow_lever_release();
    case kGroundSet: return ground_set(u);
    case kRefuelSet: return refuel_set(u);
    default: break;
    }
    if (in(button, kRouteRow, kRouteRowLast)) return pick(u.route_selected, u.route_rows[button - kRouteRow]);
    if (in(button, kPanelRow, kPanelRowLast)) return pick(u.panel_selected, u.panel_rows[button - kPanelRow]);
    // The off ids start at 756 and the on ids at 761, so kEfbRefuelRows may be at most 5; more
    // rows would make this test catch on buttons.
    if (in(button, kValveOff, kValveOff + kEfbRefuelRows - 1)) {
        u.refuel_valve[button - kValveOff] = 2;
        u.refuel_changed = 1;
        return;
    }
    if (in(button, kValveOn, kValveOn + kEfbRefuelRows - 1)) {
        u.refuel_valve[button - kValveOn] = 1;
        u.refuel_changed = 1;
        return;
    }
    if (in(button, kDoorFirst, kDoorLast)) return door(button);
    // The range is wider than the set of ids in use; ground_edit ignores those it does not know.
    if (in(button, 688, 746)) ground_edit(u, button);
}

LOAD_VALUES(g_efb_failure_random)
