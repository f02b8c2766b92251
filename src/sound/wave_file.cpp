/*
 * Loads a whole RIFF WAVE sound into memory, from a file or else from a resource, and hands out
 * its sample data piece by piece. Opening parses the format and then resets to the data chunk;
 * each read continues from the image's shared position. During reads data_chunk.size is the number
 * of bytes left, and a reset restores it. Closing frees the image but keeps the format, which goes
 * with the next open or with destroy.
 */
#include "sound/wave_file.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/diag.h"
#include "platform/paths.h"

namespace {

// Packs the first character into the lowest byte, matching read_u32, so ids compare as plain
// integers.
constexpr uint32_t fourcc(const char (&s)[5]) {
    return uint32_t(uint8_t(s[0])) | uint32_t(uint8_t(s[1])) << 8 | uint32_t(uint8_t(s[2])) << 16 |
           uint32_t(uint8_t(s[3])) << 24;
}
constexpr uint32_t kRiff = fourcc("RIFF");
constexpr uint32_t kWave = fourcc("WAVE");
constexpr uint32_t kFmt = fourcc("fmt ");
constexpr uint32_t kData = fourcc("data");
constexpr uint32_t kPcmFormatBytes = 16;

// Little-endian. The top byte is widened to unsigned before the shift, since 128 or more would not
// fit a signed int.
uint32_t read_u32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }

// Up to `n` bytes at the position, never past `limit` (the chunk's end) or the image's end.
size_t image_read(WaveImage* image, void* out, size_t n, size_t limit) {
    size_t end = std::min(limit, image->size);
    // The position can lie beyond the end after a skipped chunk; the test keeps the unsigned
    // subtraction from wrapping.
    size_t avail = image->position < end ? end - image->position : 0;
    size_t count = std::min(n, avail);
    std::memcpy(out, image->bytes + image->position, count);
    image->position += count;
    return count;
}

// Widened before adding, so that with a 64-bit size_t a huge declared size cannot wrap around.
size_t chunk_end(const WaveChunk& c) { return static_cast<size_t>(c.offset) + c.size; }

// Walks the chunks from the current position to the parent's end and stops inside the one with that id.
bool search_chunk(WaveImage* image, const WaveChunk& parent, uint32_t id, WaveChunk* out) {
    size_t end = std::min(chunk_end(parent), image->size);
    // Goes on only while a full 8-byte chunk header fits.
    while (image->position + 8 <= end) {
        const uint8_t* h = image->bytes + image->position;
        WaveChunk c{read_u32(h), read_u32(h + 4), 0, static_cast<uint32_t>(image->position + 8)};
        if (c.id == id) {
            // Stops at the first content byte. The chunk's declared size is not checked here;
            // callers must allow for one that runs past the image.
            image->position = c.offset;
            *out = c;
            return true;
        }
        // RIFF pads chunks to even length: 5 bytes at offset 20 end at 25, and the next header is
        // at 26.
        image->position = chunk_end(c) + (c.size & 1);
    }
    return false;
}

// Copies the resource so that every image owns malloc memory, which wave_file_close can free.
WaveImage* image_from_bytes(const void* bytes, size_t size) {
    uint8_t* copy = static_cast<uint8_t*>(std::malloc(size));
    if (!copy) return nullptr;
    std::memcpy(copy, bytes, size);
    return new WaveImage{copy, size, 0};
}

WaveImage* image_from_file(const char* path) {
    FILE* f = plat::open_file(path, "rb");
    // A file that cannot be opened is not reported, as wave_file_open goes on to try a resource of
    // that name.
    if (!f) return nullptr;
    std::fseek(f, 0, SEEK_END);
    long size = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    uint8_t* bytes = size > 0 ? static_cast<uint8_t*>(std::malloc(static_cast<size_t>(size))) : nullptr;
    size_t got = bytes ? std::fread(bytes, 1, static_cast<size_t>(size), f) : 0;
    std::fclose(f);
    // Also catches a failed size query (-1), a failed allocation and a short read; a partly read
    // file is not used.
    if (size <= 0 || got != static_cast<size_t>(size)) {
        plat::report_bad_file(path, size == 0 ? "empty" : "cannot be read");
        std::free(bytes);
        return nullptr;
    }
    return new WaveImage{bytes, got, 0};
}

WaveImage* image_from_resource(const char* name) {
    for (const char* type : {"WAVE", "WAV"}) {
        size_t size = 0;
        const void* bytes = plat::audio::find_resource(name, type, &size);
        // The first type found decides: an empty WAVE resource ends the search without trying WAV.
        if (bytes) return size ? image_from_bytes(bytes, size) : nullptr;
    }
    return nullptr;
}

// The chunk declares more bytes than the file holds behind its header (the reader keeps those it has).
bool data_cut_short(const WaveImage* image, const WaveChunk& data) {
    if (data.offset < 8 || data.offset > image->size) return false;
    // Reads the declared size again from the chunk header, because wave_file_reset has already
    // trimmed data.size to what is present.
    return read_u32(image->bytes + data.offset - 4) > image->size - data.offset;
}

void free_format(WaveFile* reader) {
    std::free(reader->format);
    reader->format = nullptr;
}

}  // namespace

WaveFile* wave_file_create() { return new WaveFile{nullptr, nullptr, {}, {}, 0, 1}; }

int32_t wave_file_open(WaveFile* reader, const char* name) {
    reader->mode = 1;
    if (!name) return kWaveInvalidArg;
    free_format(reader);
    reader->handle = image_from_file(name);
    bool from_file = reader->handle != nullptr;
    if (!reader->handle) reader->handle = image_from_resource(name);
    if (!reader->handle) return kWaveFail;
    int32_t status = wave_file_read_format(reader);
    if (status != kWaveOk) {
        if (from_file) plat::report_bad_file(name, "not a RIFF WAVE file with a whole \"fmt \" chunk");
        wave_file_close(reader);
        return status;
    }
    status = wave_file_reset(reader);
    // Keeps the full length, since wave_file_read counts data_chunk.size down.
    if (status == kWaveOk) reader->data_size = reader->data_chunk.size;
    if (from_file && status != kWaveOk) plat::report_bad_file(name, "no \"data\" chunk");
    if (from_file && status == kWaveOk && data_cut_short(reader->handle, reader->data_chunk))
        plat::report_bad_file(name, "its \"data\" chunk is cut short");
    return status;
}

// Starts again from byte 0 and replaces any earlier format. On success the position is just behind
// the format chunk.
int32_t wave_file_read_format(WaveFile* reader) {
    free_format(reader);
    WaveImage* image = reader->handle;
    if (!image) return kWaveNotInitialized;
    image->position = 0;
    uint8_t head[12];
    if (image_read(image, head, sizeof head, image->size) != sizeof head) return kWaveFail;
    // Offset 8 is where the form id lies, so the first inner chunk begins 4 bytes later, at 12.
    reader->riff_chunk = WaveChunk{read_u32(head), read_u32(head + 4), read_u32(head + 8), 8};
    if (reader->riff_chunk.id != kRiff || reader->riff_chunk.form != kWave) return kWaveFail;
    WaveChunk fmt{};
    if (!search_chunk(image, reader->riff_chunk, kFmt, &fmt) || fmt.size < kPcmFormatBytes) return kWaveFail;
    size_t fmt_end = chunk_end(fmt);
    plat::audio::WaveFormat pcm{};
    if (image_read(image, &pcm, kPcmFormatBytes, fmt_end) != kPcmFormatBytes) return kWaveFail;
    uint16_t extra = 0;
    // Formats other than PCM must state the size of their extra bytes. For PCM it stays 0, even if
    // the chunk is longer than 16 bytes.
    if (pcm.format_tag != plat::audio::kFormatPcm && image_read(image, &extra, 2, fmt_end) != 2) return kWaveFail;
    // One block holds the header and the extra bytes right behind it, so a single free releases
    // both.
    auto* format = static_cast<plat::audio::WaveFormat*>(std::calloc(1, sizeof(plat::audio::WaveFormat) + extra));
    if (!format) return kWaveFail;
    *format = pcm;
    format->extra_size = extra;
    reader->format = format;
    if (image_read(image, format + 1, extra, fmt_end) != extra) {
        free_format(reader);
        return kWaveFail;
    }
    // Ascending skips the rest of the chunk and its pad byte.
    size_t next = fmt_end + (fmt.size & 1);
    // A format chunk that runs past the image is refused, unlike a data chunk, which is shortened.
    if (next > image->size) {
        free_format(reader);
        return kWaveFail;
    }
    image->position = next;
    return kWaveOk;
}

int32_t wave_file_reset(WaveFile* reader) {
    WaveImage* image = reader->handle;
    if (!image) return kWaveNotInitialized;
    // Searches from the first inner chunk whatever the current position, so it also rewinds a
    // sound that was partly read.
    size_t start = static_cast<size_t>(reader->riff_chunk.offset) + 4;
    if (start > image->size) return kWaveFail;
    image->position = start;
    if (!search_chunk(image, reader->riff_chunk, kData, &reader->data_chunk)) return kWaveFail;
    // A chunk that declares more than the file holds keeps only what is there, in whole sample frames.
    uint32_t present = static_cast<uint32_t>(std::min<size_t>(reader->data_chunk.size, image->size - image->position));
    // A missing format or a zero block_align becomes 1, which avoids a division by zero below.
    uint32_t block = reader->format && reader->format->block_align ? reader->format->block_align : 1;
    // With 1000 bytes declared, 703 present and 4-byte frames, 700 remain.
    reader->data_chunk.size = present - present % block;
    return kWaveOk;
}

int32_t wave_file_read(WaveFile* reader, uint8_t* destination, uint32_t length, uint32_t* bytes_read) {
    if (!destination || !bytes_read) return kWaveInvalidArg;
    *bytes_read = 0;
    WaveImage* image = reader->handle;
    if (!image) return kWaveNotInitialized;
    // Once the data is used up the count is 0, and the call returns kWaveOk with zero bytes;
    // callers see the end by bytes_read.
    uint32_t count = std::min(length, reader->data_chunk.size);
    reader->data_chunk.size -= count;
    size_t got = image_read(image, destination, count, image->size);
    *bytes_read = static_cast<uint32_t>(got);
    return got == count ? kWaveOk : kWaveFail;
}

// Clears the handle, so a second close does nothing and later reads return kWaveNotInitialized.
void wave_file_close(WaveFile* reader) {
    if (!reader->handle) return;
    std::free(reader->handle->bytes);
    delete reader->handle;
    reader->handle = nullptr;
}

void wave_file_destroy(WaveFile* reader) {
    if (!reader) return;
    wave_file_close(reader);
    free_format(reader);
    delete reader;
}
