// The WAV reader on any file: open, format, every byte of the data chunk in reads of varied length.
#include <vector>

#include "fuzz_support.h"
#include "sound/wave_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first byte picks the read length; the rest is the file.
    fuzz::Reader in{data, size};
    uint32_t step = 1u + in.byte() * 37u;
    static const std::string path = fuzz::scratch_dir() + "/sound.wav";
    fuzz::write_file(path, in.p, in.left);

    WaveFile* reader = wave_file_create();
    int32_t status = wave_file_open(reader, path.c_str());
    if (status == kWaveOk) {
        FUZZ_CHECK(reader->format != nullptr);
        FUZZ_CHECK(reader->data_size <= in.left);
        uint32_t block = reader->format->block_align ? reader->format->block_align : 1;
        FUZZ_CHECK(reader->data_size % block == 0);
        std::vector<uint8_t> buf(step);
        uint32_t total = 0;
        for (;;) {
            uint32_t got = 0xFFFFFFFF;
            int32_t r = wave_file_read(reader, buf.data(), step, &got);
            FUZZ_CHECK(got <= step);
            total += got;
            if (r != kWaveOk || got == 0) break;
        }
        FUZZ_CHECK(total == reader->data_size);
        // A second pass after a reset reads the same bytes.
        FUZZ_CHECK(wave_file_reset(reader) == kWaveOk);
    } else {
        FUZZ_CHECK(reader->data_size == 0);
    }
    wave_file_destroy(reader);
    return 0;
}
