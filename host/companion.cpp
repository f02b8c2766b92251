#include "host/companion.h"

#include <cstddef>
#include <cstdio>

#include "platform/win.h"

namespace host {

namespace {

struct BlockSpec {
    const char* name;
    size_t size;   // mapping size: one byte longer than the record for the first two
};
constexpr BlockSpec kBlocks[] = {
    {"Jexa737VIZ_FileMappingObject", 441041},
    {"Jexa737VIZ_SDK_FileMappingObject", 3241},
    {"Jexa737VIZ_SDK_P3DV5_FileMappingObject", 169},
    {"Jexa737VIZ_SDK_QV_FileMappingObject", 17},
    {"Jexa737VIZ_SDK_MULTICREW_FileMappingObject", 49},
};

bool g_created = false;

}  // namespace

bool companion_create_blocks() {
    g_created = true;
    for (const BlockSpec& b : kBlocks) {
        plat::remove_file_mapping(b.name);
        plat::Mapping m = plat::create_file_mapping(b.name, b.size);
        if (!m) {
            std::fprintf(stderr, "jexa-sim: cannot create shared memory %s\n", b.name);
            return false;
        }
        plat::close_mapping(m);
    }
    return true;
}

void companion_remove_blocks() {
    if (!g_created) return;
    for (const BlockSpec& b : kBlocks) plat::remove_file_mapping(b.name);
    g_created = false;
}

}  // namespace host
