// Shared pieces of the fuzz targets: the module's global state saved once after set-up and put back before
// every input (so a crash replays from its one file), scratch files, and the checks that must hold.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/win.h"

namespace fake {
class Sim;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

// A property of the module that an input broke: reported like a crash, so that libFuzzer keeps the input.
#define FUZZ_CHECK(cond)                                                                            \
    do {                                                                                            \
        if (!(cond)) {                                                                              \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);           \
            std::abort();                                                                           \
        }                                                                                           \
    } while (0)

// The module's .data and .bss (everything its objects define, between the link-order markers). `probe` is
// the address of one module global, to prove that the markers really enclose the module.
void save_module_state(const void* probe);
void restore_module_state();

// The key presses of an input: a key byte, then its scratchpad text up to the next newline (cut to 63
// characters), at most `most` of them; each handed to `press(key, text)`.
template <class Press>
void for_each_press(const uint8_t* data, size_t size, int most, Press press) {
    size_t i = 0;
    int presses = 0;
    while (i < size && presses++ < most) {
        uint8_t key = data[i++];
        char text[64];
        size_t n = 0;
        while (i < size && data[i] != '\n') {
            if (n + 1 < sizeof text) text[n++] = static_cast<char>(data[i]);
            ++i;
        }
        ++i;
        text[n] = '\0';
        press(key, text);
    }
}

// A fresh folder under /dev/shm (else /tmp) for this process, removed at exit.
const std::string& scratch_dir();
// Writes bytes to dir/relative (Windows or POSIX separators), making folders.
void write_file(const std::string& path, const uint8_t* data, size_t size);
std::string read_file(const std::string& path);

// The module started as the System gauge starts it, on the fake simulator, with Documents in the scratch
// folder (empty: no navigation data, no companion blocks unless asked).
void start_module(bool companion_blocks);
// What the fake simulator recorded (key events, set-data, ...), emptied between inputs.
void clear_fake_sim_records();
plat::Window sim_window();
// The fake simulator the started module talks to (null before start_module).
fake::Sim* fake_sim();

// For the targets that drive the started module: the first call starts it and saves its state; every call
// puts that state back and empties the fake simulator's records. end_module_input waits for the loading
// and filtering threads an input may have started, so that nothing runs on while the state is put back.
void begin_module_input(bool companion_blocks);
void end_module_input();

// Splits the input into a header of n bytes and the rest; false when it is too short.
struct Reader {
    const uint8_t* p;
    size_t left;
    bool take(void* out, size_t n);
    uint8_t byte(uint8_t fallback = 0);
    // A number as a simulator may give one: by the first byte not a number, infinite, huge, just past an
    // integer type's range, a small integer, or the next eight bytes as they are.
    double odd_number();
};

}  // namespace fuzz
