// The WAV reader: a RIFF/WAVE file (or a WAVE resource of the executable) held in memory, its format record
// and its "data" chunk. Chunk rules: the first chunk is "RIFF" with form "WAVE"; "fmt " and "data" are
// searched inside it; every chunk of odd size is followed by a pad byte; a chunk never reaches past its parent
// or the end of the file.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/audio.h"

constexpr int32_t kWaveOk = 0;
constexpr int32_t kWaveInvalidArg = static_cast<int32_t>(0x80070057);
constexpr int32_t kWaveFail = static_cast<int32_t>(0x80004005);
constexpr int32_t kWaveNotInitialized = static_cast<int32_t>(0x800401F0);

struct WaveChunk {
    uint32_t id;
    uint32_t size;       // the data chunk's size counts down the bytes not yet read
    uint32_t form;
    uint32_t offset;     // first byte of the chunk's data
};

// The open file or resource copy, read from memory.
struct WaveImage {
    uint8_t* bytes;
    size_t size;
    size_t position;
};

struct WaveFile {
    plat::audio::WaveFormat* format;   // owned; extra_size bytes follow it; null until "fmt " was read
    WaveImage* handle;                 // null when closed
    WaveChunk data_chunk;
    WaveChunk riff_chunk;
    uint32_t data_size;                // bytes of sample data present, 0 until opened
    uint32_t mode;                     // 1: read
};

WaveFile* wave_file_create();
int32_t wave_file_open(WaveFile* reader, const char* name);
int32_t wave_file_read_format(WaveFile* reader);
int32_t wave_file_reset(WaveFile* reader);
int32_t wave_file_read(WaveFile* reader, uint8_t* destination, uint32_t length, uint32_t* bytes_read);
void wave_file_close(WaveFile* reader);
void wave_file_destroy(WaveFile* reader);
