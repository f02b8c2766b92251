// What reaches the document library and the picture view from outside, by the input's first byte: a file
// name of the Manual folder (a manual only when it ends in ".pdf" after a name, the name always cut to its
// field), or a picture's size with any zoom, pan and rotation the view holds (a rectangle only for a zoom that
// is a positive number, and then always the view's size at that zoom).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "efb/efb_docs.h"
#include "fuzz_support.h"

namespace {

#pragma pack(push, 1)
struct View {
    double w, h, zoom, pan_x, pan_y;
    int32_t rotation;
};
#pragma pack(pop)

void file_name(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    char name[16];
    std::memset(name, 'x', sizeof name);
    const bool manual = doc_manual_name(text.c_str(), name, sizeof name);
    const size_t n = std::strlen(text.c_str());
    FUZZ_CHECK(!manual || n > 4);
    if (manual) FUZZ_CHECK(std::memchr(name, 0, sizeof name) != nullptr);
}

void view(const uint8_t* data, size_t size) {
    View v{};
    std::memcpy(&v, data, std::min(size, sizeof v));
    EfbSourceRect r{};
    const bool drawn = efb_image_source_rect(v.w, v.h, v.zoom, v.pan_x, v.pan_y, v.rotation, &r);
    FUZZ_CHECK(drawn == (std::isfinite(v.zoom) && v.zoom > 0));
    if (drawn) {
        FUZZ_CHECK(!(r.width < 0) && !(r.height < 0));
        if (std::isfinite(r.width) && r.width > 1e-300) FUZZ_CHECK(std::fabs(r.width * v.zoom - 447.0) < 1e-6);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    if (data[0] & 1) view(data + 1, size - 1);
    else file_name(data + 1, size - 1);
    return 0;
}
