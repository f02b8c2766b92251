// The drawing layer's PNG reader on any file: a picture of a positive size or nothing, and nothing left behind.
#include "fuzz_support.h"
#include "platform/gfx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = fuzz::scratch_dir() + "/picture.png";
    fuzz::write_file(path, data, size);
    int32_t live = plat::gfx::live_object_count();
    plat::gfx::Dc dc = plat::gfx::create_dc_from_png(path.c_str());
    if (dc) {
        FUZZ_CHECK(plat::gfx::dc_width(dc) > 0 && plat::gfx::dc_height(dc) > 0);
        plat::gfx::dc_pixel(dc, plat::gfx::dc_width(dc) - 1, plat::gfx::dc_height(dc) - 1);
        FUZZ_CHECK(plat::gfx::delete_dc(dc));
    }
    FUZZ_CHECK(plat::gfx::live_object_count() == live);
    return 0;
}
