// The companion manager's part: it creates the five shared-memory blocks that the module opens.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace host {

// Removes stale blocks of the same names first; false when a block could not be made.
bool companion_create_blocks();
void companion_remove_blocks();

// The manager program's side of its block: writes at an offset of the manager block (nothing without the
// blocks); false when the range lies outside the record.
bool companion_manager_write(size_t offset, const void* bytes, size_t size);
// Sets a request with its name, a failure countdown, a key assignment, a ground item or a pushback, each
// with its changed flag, as the manager program does. A pushback carries the simulator's tug state along; its
// kind and turn angle are the manager's fields at 441016 and 441020 (manager_write), written in the request's
// frame: on a frame without a request the module publishes its own copy of the record over them.
void companion_manager_request(int32_t request, const std::string& name);
void companion_manager_failure(int32_t index, int32_t seconds);
void companion_manager_key(int32_t command, int32_t virtual_key, int32_t modifiers);
void companion_manager_ground_item(int32_t item, int32_t state);
void companion_manager_pushback(int32_t request, double distance);
// Bytes of the manager block's record from an offset; false while the block is not there.
bool companion_manager_read(size_t offset, void* bytes, size_t size);
// Each frame, after the flight model's step: as the manager program watches the simulator, a change of the
// tug's state since it last told the module goes into the pushback record with a set-the-record request (3),
// once no other request waits, so that the module and the EFB see a pushback run and end.
void companion_frame();
// The four SDK blocks' records one after the other (3240, 168, 16 and 48 bytes) as raw bytes.
bool companion_dump_sdk(const char* path);
// The manager block's record (441,040 bytes) into the file; false when it cannot be read or written.
bool companion_dump_manager(const char* path);
// Bytes of the module's main SDK block from an offset; false while the block is not there.
bool companion_read_sdk(size_t offset, void* bytes, size_t size);

}  // namespace host
