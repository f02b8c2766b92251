// The exchange with the manager program through its shared block, once per active update: key assignments,
// options, state and route requests, ground items, failures and pushback. The manager sets a field and its
// flag; the first pending flag is served and cleared, and only an update with nothing pending publishes.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "links/manager_fields.h"
#include "links/pushback_records.h"

#include "cdu/co_route.h"
#include "state/options.h"
#include "state/state_files.h"

// Within the ground region.
constexpr size_t kGroundItemSize = 32;        // byte 0 in place, int32 state at 4
constexpr size_t kGroundChocks = 424;         // 10 records of 16 bytes
constexpr size_t kGroundEquipment = 584;      // 11 int32
constexpr size_t kGroundGearPins = 628;       // 3 bytes, then the fourth ground byte
constexpr size_t kGroundLocked = 645;

static_assert(sizeof(Options) == kMgrOptionsSize);

extern uint8_t g_ground_locked;          // 1 while the aircraft may not take ground items
extern StateLoadRequest g_state_load_request;   // the last load handed to a loading thread
extern int32_t g_cdu_rte_page_route;     // 0 the first CDU's RTE pages show RTE 1, 1 RTE 2
extern std::atomic<uint8_t> g_state_loading;
extern uint8_t g_parking_brake_release_flag;   // the parking-brake step lets the lever go   // a loading thread runs; further loads wait for it

void manager_exchange();
// The options record into the block, marked published; nothing while the block is not mapped.
void publish_options();
// The options last published in the block (the local image refreshed from it); false while it is not mapped.
bool manager_published_options(Options* out);
// Waits for a running loading thread; called before the module lets go of the records it loads into.
void manager_exchange_join_loader();
// Opens the manager block and, the first time, marks it attached and takes its key assignments.
void manager_block_attach();
// The manager's key table into the key assignments: name (bounded, always terminated), enabled flag, key and
// modifiers of every entry.
void key_assignments_copy_from(const uint8_t* table);
// Shutdown: the block handed back marked detached, then closed.
void manager_block_detach();
