// The key tables of the saved-state and panel files. One table per section names, for every key, the record it
// holds, how it is written and how a read value is tested and stored, so the writer and the reader cannot drift
// apart. The sections themselves live with the controls they restore and are installed here at start-up: the
// file frame stays below everything it saves.
#pragma once
#include <cstddef>
#include <cstdint>

enum class StateForm : uint8_t {
    Int,       // "%d", read as a leading decimal integer
    Fixed0,    // "%.0f" .. "%.3f", read as a leading decimal number
    Fixed1,
    Fixed2,
    Fixed3,
    Digits5,   // five significant digits, a whole number keeping its point ("-200.")
    Digits10,  // the same with ten significant digits ("47.44359207")
    Zero4,     // "%04d": a code of four digits ("0123")
    Zero6,     // "%06.1f": four digits, the point and the tenths ("0350.5")
};

enum class StateTest : uint8_t {
    None,
    Range,     // low..high taken, anything else (an integer compared unsigned when low is 0) gives the fallback
    Flag,      // any non-zero value is 1
    Keep,      // outside low..high the record keeps its value
    Limits,    // brought into low..high
    Length,    // taken only when the value text has exactly `low` characters, else the record keeps its value
};

// WideText: a radio's frequency text, kStateWideTextSize wide units with their terminator, written as narrow
// characters; read only through the Length test, which copies the characters in.
// Text: a narrow text of `high` bytes with its terminator, written as it stands; with the Length test a read
// copies a value of exactly `low` characters in, without it any value that fits.
enum class StateRecord : uint8_t { U8, I32, F64, Computed, WideText, Text };
constexpr size_t kStateWideTextSize = 8;

struct StateKey {
    const char* key;
    StateForm form;
    StateRecord type;
    void* record;                                 // the switch's record, unless Computed
    double initial;                               // a missing key or an empty value
    StateTest test;
    double low, high, fallback;
    double (*get)(int32_t index);                 // Computed: the value written
    void (*apply)(int32_t index, double value);   // stores the tested value and does what else the read does
    int32_t index;
    uint8_t saved_state_only;                     // written and read in ".Save" files only
    // A key whose read tells its texts apart where their numbers agree ("-100" from "-100.0"): it gets the
    // value's text ("" for a missing key or an empty value) in place of the number, the test and the store.
    void (*apply_text)(int32_t index, const char* text) = nullptr;
    // A computed text written as it stands (a record of another folder's, read through apply_text).
    const char* (*get_text)(int32_t index) = nullptr;
};

struct IniNode;

struct StateSection {
    const char* name;
    const StateKey* keys;
    size_t count;
    void (*after_read)();   // runs after the section's keys, whether or not the file held the section
    // False while the section holds nothing worth a place in the file: the writer leaves it out, and the reader,
    // which reads every section, gives its keys their missing values. Null: always written.
    bool (*in_use)() = nullptr;
    // A section whose keys are not one fixed table (a route with a section per leg) writes and reads the
    // document itself, after its table's keys; the mode tells the file kind and the route.
    IniNode* (*write_document)(IniNode* doc, int32_t mode) = nullptr;
    void (*read_document)(IniNode* doc, int32_t mode) = nullptr;
};

// The sections of one file kind in the order written and in the order read (their effects follow that order).
struct StateSections {
    const StateSection* const* written;
    size_t written_count;
    const StateSection* const* read;
    size_t read_count;
};

enum class StateKind : int32_t { Panel = 0, Route = 1 };
constexpr int kStateKindCount = 2;

// Modes 0 and 3 use the panel kind, 1 and 2 the route kind; a kind with nothing installed is neither written
// nor read.
void state_sections_install(StateKind kind, const StateSections* sections);
const StateSections* state_sections_installed(StateKind kind);

// The value texts. Each writes at most `size` bytes, always terminated.
void state_format_value(double value, StateForm form, char* out, size_t size);
// Windows' _gcvt form: `digits` significant digits, trailing zeros dropped, the point kept after a whole number,
// an exponent of three digits where the number does not fit plainly.
void state_format_digits(double value, int digits, char* out, size_t size);

// The value a key's test gives for a converted value, or false when the record keeps its own.
bool state_test_value(const StateKey& key, double value, double* out);
