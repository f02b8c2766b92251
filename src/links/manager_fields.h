// The fields of the manager program's block that the module reads and writes, by offset (in the mapped view
// and in the module's image alike).
#pragma once
#include <cstddef>
#include <cstdint>

// Offsets in the manager block (and in its image g_manager_image).
constexpr size_t kMgrKeysChanged = 4;
constexpr size_t kMgrOptions = 427432;
constexpr size_t kMgrOptionsSize = 240;
constexpr size_t kMgrOptionsChanged = 427672;   // the options' state word
// The options' state word: the module published its record, the manager handed new options, the module took them.
constexpr int32_t kOptionsPublished = 2;
constexpr int32_t kOptionsNew = 1;
constexpr int32_t kOptionsTaken = 0;
constexpr size_t kMgrRequest = 427676;
constexpr size_t kMgrRequestName = 427680;
constexpr size_t kMgrRequestNameSize = 1024;
constexpr size_t kMgrGround = 428704;
constexpr size_t kMgrGroundSize = 648;
constexpr size_t kMgrGroundStatus = 429352;
constexpr size_t kMgrFailures = 429452;
constexpr size_t kMgrFailuresChanged = 441004;
constexpr size_t kMgrPushback = 441008;
constexpr size_t kMgrPushbackRequest = 441032;

