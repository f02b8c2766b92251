/*
 * Creates named shared-memory blocks and plays the manager program's part in the first of them,
 * while the other four are read back as SDK data. Accesses open a block by name, map it, copy
 * bytes and let go again, so no view is held between calls. The request helpers write their data
 * first and the request or changed flag last, so a reader that sees the flag finds the data in
 * place. Two variables carry state between calls: whether creation was begun, and the tug state
 * last reported.
 */
#include "host/companion.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

#include "host/sim_aircraft.h"
#include "platform/win.h"

namespace host {

namespace {

struct BlockSpec {
    const char* name;
    size_t size;   // mapping size: one byte longer than the record for the first two
};
// The order matters: index 0 is the manager block, and SDK block i takes its record size from
// kSdkRecordSizes[i - 1].
constexpr BlockSpec kBlocks[] = {
    {"Jexa737VIZ_FileMappingObject", 441041},
    {"Jexa737VIZ_SDK_FileMappingObject", 3241},
    {"Jexa737VIZ_SDK_P3DV5_FileMappingObject", 169},
    {"Jexa737VIZ_SDK_QV_FileMappingObject", 17},
    {"Jexa737VIZ_SDK_MULTICREW_FileMappingObject", 49},
};

bool g_created = false;
// The simulator's tug state the manager program last told the module, with its request: none at first.
int32_t g_reported_pushback = fm::kPushbackNone;

// The manager block's fields that the manager program writes.
constexpr size_t kManagerRecord = 441040;
constexpr size_t kKeysChanged = 4;
constexpr size_t kKeyTable = 8;
constexpr size_t kKeyEntrySize = 304;
constexpr size_t kKeyEnabled = 292;
constexpr size_t kKeyVirtual = 296;
constexpr size_t kKeyModifiers = 300;
constexpr size_t kRequest = 427676;
constexpr size_t kRequestName = 427680;
constexpr size_t kRequestNameSize = 1024;
constexpr size_t kGround = 428704;
constexpr size_t kGroundStatus = 429352;
constexpr size_t kFailures = 429452;
constexpr size_t kFailureEntrySize = 104;
constexpr size_t kFailuresChanged = 441004;
constexpr size_t kPushback = 441008;
constexpr size_t kPushbackSimState = 441024;
constexpr size_t kPushbackRequest = 441032;
constexpr size_t kSdkRecordSizes[4] = {3240, 168, 16, 48};
constexpr int32_t kPushbackSetRecord = 3;

void write_i32(size_t offset, int32_t v) { companion_manager_write(offset, &v, sizeof v); }

// Runs f on the block's mapped view; false when the block is not there or cannot be mapped.
template <class F>
bool with_view(const BlockSpec& b, F f) {
    // Opened afresh on each call, so a block that was removed or replaced in the meantime is
    // noticed here.
    plat::Mapping m = plat::open_file_mapping(b.name);
    if (!m) return false;
    void* view = plat::map_view(m, b.size);
    if (view) {
        f(static_cast<uint8_t*>(view));
        plat::unmap_view(view);
    }
    plat::close_mapping(m);
    return view != nullptr;
}

}  // namespace

bool companion_create_blocks() {
    // Set before the loop so that companion_remove_blocks also clears up after a creation that
    // failed halfway.
    g_created = true;
    for (const BlockSpec& b : kBlocks) {
        plat::remove_file_mapping(b.name);
        plat::Mapping m = plat::create_file_mapping(b.name, b.size);
        if (!m) {
            std::fprintf(stderr, "jexa-sim: cannot create shared memory %s\n", b.name);
            return false;
        }
        // The name keeps the block reachable after this handle is closed; with_view opens it again
        // by that name.
        plat::close_mapping(m);
    }
    return true;
}

bool companion_manager_write(size_t offset, const void* bytes, size_t size) {
    // Testing the offset first keeps the unsigned subtraction from wrapping. At offset 441036 four
    // bytes remain, so a size of 8 is refused.
    if (offset > kManagerRecord || size > kManagerRecord - offset) return false;
    return with_view(kBlocks[0], [&](uint8_t* view) { std::memcpy(view + offset, bytes, size); });
}

void companion_manager_request(int32_t request, const std::string& name) {
    char field[kRequestNameSize] = {};
    // Copies at most 1023 bytes, so the zeroed field keeps its terminator. The whole field is then
    // written, which wipes the rest of a longer earlier name.
    std::memcpy(field, name.data(), std::min(name.size(), kRequestNameSize - 1));
    companion_manager_write(kRequestName, field, sizeof field);
    write_i32(kRequest, request);
}

void companion_manager_failure(int32_t index, int32_t seconds) {
    if (index < 0 || index >= 112) return;
    const uint8_t armed = 1;
    // For index 111 the entry starts at 440996 and its countdown ends at 441003, just below the
    // changed flag at 441004.
    size_t entry = kFailures + kFailureEntrySize * static_cast<size_t>(index);
    companion_manager_write(entry, &armed, 1);
    write_i32(entry + 4, seconds);
    write_i32(kFailuresChanged, 1);
}

void companion_manager_key(int32_t command, int32_t virtual_key, int32_t modifiers) {
    if (command < 0 || command >= 1406) return;
    // Command 1405 starts at 8 + 304 * 1405 = 427128, and its modifiers end at 427431, clear of
    // the request field.
    size_t entry = kKeyTable + kKeyEntrySize * static_cast<size_t>(command);
    const int16_t enabled = 1;
    companion_manager_write(entry + kKeyEnabled, &enabled, sizeof enabled);
    write_i32(entry + kKeyVirtual, virtual_key);
    write_i32(entry + kKeyModifiers, modifiers);
    const uint8_t changed = 1;
    companion_manager_write(kKeysChanged, &changed, 1);
}

void companion_manager_ground_item(int32_t item, int32_t state) {
    if (item < 0 || item >= 13) return;
    // Items are 32 bytes apart with the state 4 bytes in: item 2 is written at 428704 + 64 + 4 =
    // 428772.
    write_i32(kGround + 32 * static_cast<size_t>(item) + 4, state);
    write_i32(kGroundStatus, 1);
}

void companion_manager_pushback(int32_t request, double distance) {
    companion_manager_write(kPushback, &distance, sizeof distance);
    // The manager reads the simulator's pushback state when it asks: a start only while no tug pushes.
    g_reported_pushback = aircraft().state().pushback;
    // The state sent is also the one remembered above, so companion_frame does not report it a
    // second time.
    write_i32(kPushbackSimState, g_reported_pushback);
    write_i32(kPushbackRequest, request);
}

void companion_frame() {
    if (!g_created) return;
    const int32_t tug = aircraft().state().pushback;
    int32_t pending = 0;
    // A failed read returns before the remembered state changes, so the report is tried again on a
    // later frame.
    if (tug == g_reported_pushback || !companion_manager_read(kPushbackRequest, &pending, sizeof pending)) return;
    // The module takes the record only with a request, and publishes its own copy over it otherwise; a
    // request of its own or the EFB's still waiting is left to be served first.
    if (pending != 0) return;
    // Remembered only once nothing is pending; until then the difference persists and later frames
    // retry. If the tug changes again while waiting, the newest state is the one sent.
    g_reported_pushback = tug;
    write_i32(kPushbackSimState, tug);
    write_i32(kPushbackRequest, kPushbackSetRecord);
}

bool companion_manager_read(size_t offset, void* bytes, size_t size) {
    if (offset > kManagerRecord || size > kManagerRecord - offset) return false;
    return with_view(kBlocks[0], [&](uint8_t* view) { std::memcpy(bytes, view + offset, size); });
}

bool companion_dump_sdk(const char* path) {
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    bool ok = true;
    for (int i = 1; i < 5; ++i) {
        // A block that cannot be opened or mapped leaves its zeros in the file, so later records
        // keep their offsets. A full dump is 3240 + 168 + 16 + 48 = 3472 bytes.
        std::vector<uint8_t> bytes(kSdkRecordSizes[i - 1], 0);
        if (plat::Mapping m = plat::open_file_mapping(kBlocks[i].name)) {
            if (void* view = plat::map_view(m, kBlocks[i].size)) {
                std::memcpy(bytes.data(), view, bytes.size());
                plat::unmap_view(view);
            }
            plat::close_mapping(m);
        }
        // The write stands left of the && so that it still runs after an earlier one has failed.
        ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && ok;
    }
    // Closing comes first in the test: it must happen in either case, and buffered data may fail
    // to reach the disk only then.
    return std::fclose(f) == 0 && ok;
}

bool companion_dump_manager(const char* path) {
    // The record is copied before the output file is opened, so a missing block leaves an existing
    // dump untouched.
    std::vector<uint8_t> bytes(kManagerRecord, 0);
    plat::Mapping m = plat::open_file_mapping(kBlocks[0].name);
    if (!m) return false;
    void* view = plat::map_view(m, kBlocks[0].size);
    if (view) {
        std::memcpy(bytes.data(), view, bytes.size());
        plat::unmap_view(view);
    }
    plat::close_mapping(m);
    if (!view) return false;
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

bool companion_read_sdk(size_t offset, void* bytes, size_t size) {
    if (offset + size > kSdkRecordSizes[0]) return false;
    return with_view(kBlocks[1], [&](uint8_t* view) { std::memcpy(bytes, view + offset, size); });
}

void companion_remove_blocks() {
    if (!g_created) return;
    for (const BlockSpec& b : kBlocks) plat::remove_file_mapping(b.name);
    g_created = false;
}

}  // namespace host
