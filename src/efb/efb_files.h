// SAVE AND LOAD's lists of route and panel-state files, each unit's page of five rows, and the loads the
// pilot asks for, handed to the manager block for the frame's manager exchange to carry out.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "links/shared_block_records.h"

struct EfbUnit;

constexpr int32_t kEfbFileListCapacity = 1024;
constexpr int32_t kEfbFileNameSize = 64;   // a row's name and the selected name, with the NUL

extern char g_route_files[kEfbFileListCapacity][kEfbFileNameSize];
extern int32_t g_route_file_count;
extern char g_panel_files[kEfbFileListCapacity][kEfbFileNameSize];
extern int32_t g_panel_file_count;
extern std::atomic<int32_t> g_airport_map_count;   // the IDENT page's count of airport-map files, counted on a thread

// The manager block's file requests that the EFB asks for.
constexpr int32_t kFileRequestLoadPanel = 1;
constexpr int32_t kFileRequestSavePanel = 2;
constexpr int32_t kFileRequestLoadRoute = 3;
constexpr int32_t kFileRequestSaveRoute = 4;

// Hands the unit's selected name over with the request code; false when there is no block or no name.
bool efb_request_route_load(EfbUnit* unit);
bool efb_request_panel_load(EfbUnit* unit);
// Writes the request and the name into the manager block, over a fresh copy of its view; false without a
// block or with an empty name.
bool efb_write_file_request(int32_t request, const char* name);
// The LOAD buttons: the unit's request goes out on its own short thread; a press while the last one is still
// running is ignored (its request is on its way).
void efb_start_route_load(int32_t unit);
void efb_start_panel_load(int32_t unit);
void efb_load_threads_join();

// Hands changes to the manager block: written straight into the mapped view, field by field, so what the
// manager program wrote meanwhile stays; the manager exchange refreshes the module's image from the view
// before it reads a request. False (nothing written) while the block is not mapped.
template <class Write>
bool efb_publish(Write write) {
    if (!g_manager_view) return false;
    write(g_manager_view + 0);
    return true;
}

// The bytes of an area the unit changed since its page opened (edited against opened) onto the block's
// area; what now stands as opened is the unit's, so a later send does not send it again.
inline void efb_publish_changes(uint8_t* block_area, const uint8_t* edited, uint8_t* opened, size_t size) {
    for (size_t i = 0; i < size; ++i)
        if (edited[i] != opened[i]) block_area[i] = opened[i] = edited[i];
}
