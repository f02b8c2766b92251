/*
 * Saves and loads state files from tables: the mode picks an installed set of sections, each
 * section lists its keys, and each key tells where its value lives, how it is printed and how a
 * value read back is tested. Saving builds the whole document in memory before the path is
 * written. Loading parses the file first and then passes the keys through read_key section by
 * section. Both fail while no sections are installed for the mode, so the installation has to come
 * first.
 */
#include "state/state_files.h"

#include <cstdio>
#include <cstring>

#include "platform/paths.h"
#include "sim/module_context.h"
#include "state/ini_doc.h"
#include "state/state_keys.h"
#include "state/state_names.h"

namespace {

constexpr size_t kValueSize = 1024;

// Modes 0 and 3 share the panel sections, and key_in_mode then separates them; modes 1 and 2
// differ only in what the section hooks do with the mode.
const StateSections* sections_of(int32_t mode) {
    switch (mode) {
        case 0:
        case 3: return state_sections_installed(StateKind::Panel);
        case 1:
        case 2: return state_sections_installed(StateKind::Route);
        default: return nullptr;
    }
}

// The file's path, or false when the name is not a plain file name or the path does not fit.
bool state_path(const char* name, int32_t mode, char* path) {
    // The name is judged before a path is built, because the formats below insert it unchanged.
    if (!state_name_acceptable(name, kPathSize, mode)) return false;
    int n = -1;
    switch (mode) {
        case 0: n = std::snprintf(path, kPathSize, "%s\\%s.Save", addon_dir(), name); break;
        case 1:
        case 2: n = std::snprintf(path, kPathSize, "%s\\navdata\\FLTPLAN\\%s.Route", navdata_root(), name); break;
        case 3: n = std::snprintf(path, kPathSize, "%s\\Panel\\%s.PNL", addon_dir(), name); break;
        default: return false;
    }
    // snprintf returns the length it needed, so a result of kPathSize or more means a cut path,
    // which would name a different file.
    return n > 0 && static_cast<size_t>(n) < kPathSize;
}

bool key_in_mode(const StateKey& key, int32_t mode) { return !key.saved_state_only || mode == 0; }

// Numbers of each type travel as double, which holds every 32-bit integer exactly. The text types
// give 0 because save_state_file writes them before it gets here.
double key_value(const StateKey& key) {
    switch (key.type) {
        case StateRecord::U8: return *static_cast<const uint8_t*>(key.record);
        case StateRecord::I32: return *static_cast<const int32_t*>(key.record);
        case StateRecord::F64: return *static_cast<const double*>(key.record);
        case StateRecord::Computed: return key.get ? key.get(key.index) : 0.0;
        case StateRecord::WideText:
        case StateRecord::Text: return 0.0;
    }
    return 0.0;
}

// A byte takes the low 8 bits of the (saturated) 32-bit integer, as the switch's own store would.
void store_value(const StateKey& key, double value) {
    // A key's apply function replaces the plain store whatever the type; a Computed key without
    // one has nowhere to put the value, so it is dropped.
    if (key.apply) {
        key.apply(key.index, value);
        return;
    }
    switch (key.type) {
        // For example, 300 is stored as 44, so a byte's limits have to come from the key's test,
        // which runs before this.
        case StateRecord::U8: *static_cast<uint8_t*>(key.record) = static_cast<uint8_t>(static_cast<int32_t>(value)); break;
        case StateRecord::I32: *static_cast<int32_t*>(key.record) = static_cast<int32_t>(value); break;
        case StateRecord::F64: *static_cast<double*>(key.record) = value; break;
        case StateRecord::Computed:
        case StateRecord::WideText:
        case StateRecord::Text: break;
    }
}

// The units beyond the narrow characters a file line can hold plainly are written as '?'.
void wide_to_text(const char16_t* wide, char* out) {
    size_t n = 0;
    // The bound leaves room for the terminator. A replaced unit comes back as '?' when the file is
    // loaded.
    for (; n + 1 < kStateWideTextSize && wide[n]; ++n) out[n] = wide[n] >= 0x20 && wide[n] < 0x7F ? static_cast<char>(wide[n]) : '?';
    out[n] = 0;
}

void text_to_wide(const char* text, char16_t* wide) {
    size_t n = 0;
    // The cast stops sign extension where char is signed: byte 0xE9 becomes 0x00E9, not 0xFFE9.
    for (; n + 1 < kStateWideTextSize && text[n]; ++n) wide[n] = static_cast<unsigned char>(text[n]);
    wide[n] = 0;
}

void read_key(const StateKey& key, const char* section, IniNode* doc) {
    char text[kValueSize];
    // A missing key arrives as empty text. An apply_text function receives that empty text too and
    // has to cope with it.
    ini_doc_get(section, key.key, text, "", doc);
    if (key.apply_text) {
        key.apply_text(key.index, text);
        return;
    }
    if (key.type == StateRecord::Text) {
        // For a Text key, high is the record's size including the terminator: with 8, seven
        // characters fit, and a longer text leaves the record as it was.
        const size_t n = std::strlen(text), capacity = static_cast<size_t>(key.high);
        if (key.test == StateTest::Length ? n != static_cast<size_t>(key.low) : false) return;
        if (n < capacity) std::memcpy(key.record, text, n + 1);
        return;
    }
    // The length is judged on the text because the number loses leading zeros: a key asking for
    // length 4 takes "0123" and refuses "123".
    if (key.test == StateTest::Length) {
        // A missing key has no text of the length asked; a text that does not fit the record is never taken.
        if (std::strlen(text) != static_cast<size_t>(key.low)) return;
        if (key.type == StateRecord::WideText) {
            if (key.low < kStateWideTextSize) text_to_wide(text, static_cast<char16_t*>(key.record));
            return;
        }
    }
    // An empty text gives the key's initial value, which still goes through the test, so loading
    // can reset a record that the file does not mention.
    double value = key.initial;
    if (text[0]) value = key.form == StateForm::Int ? ini_text_to_i32(text) : ini_text_to_f64(text);
    double tested;
    if (state_test_value(key, value, &tested)) store_value(key, tested);
}

}  // namespace

bool save_state_file(const char* name, int32_t mode) {
    char path[kPathSize];
    const StateSections* sections = sections_of(mode);
    if (!sections || !state_path(name, mode, path)) return false;
    IniNode* doc = nullptr;
    char value[kValueSize];
    for (size_t s = 0; s < sections->written_count; ++s) {
        const StateSection& section = *sections->written[s];
        // A section not in use leaves no keys of its own in the file; loading does not ask in_use
        // and reads the section anyway.
        if (section.in_use && !section.in_use()) continue;
        for (size_t i = 0; i < section.count; ++i) {
            const StateKey& key = section.keys[i];
            if (!key_in_mode(key, mode)) continue;
            if (key.type == StateRecord::WideText)
                wide_to_text(static_cast<const char16_t*>(key.record), value);
            else if (key.get_text)
                std::snprintf(value, sizeof value, "%s", key.get_text(key.index));
            else if (key.type == StateRecord::Text)
                std::snprintf(value, sizeof value, "%.*s", static_cast<int>(key.high), static_cast<const char*>(key.record));
            else
                state_format_value(key_value(key), key.form, value, sizeof value);
            // The document starts as null and the first set creates it, so the returned pointer
            // must be kept each time.
            doc = ini_doc_set(section.name, key.key, value, doc);
        }
        if (section.write_document) doc = section.write_document(doc, mode);
    }
    // Nothing was produced, so an existing file of this name is left alone.
    if (!doc) return false;
    if (mode == 1 || mode == 2) {
        // A fresh navigation-data folder has no route folder yet; the first route written makes it.
        char folder[kPathSize];
        // The file name is cut off in a copy, since the close below still needs the whole path.
        std::memcpy(folder, path, kPathSize);
        if (char* last = std::strrchr(folder, '\\')) {
            *last = 0;
            plat::make_directories(folder);
        }
    }
    return ini_doc_close(path, doc, 1);
}

int32_t load_state_file(const char* name, int32_t mode) {
    char path[kPathSize];
    const StateSections* sections = sections_of(mode);
    if (!sections || !state_path(name, mode, path)) return 0;
    IniNode* doc = ini_doc_load(path);
    if (!doc) return 0;
    for (size_t s = 0; s < sections->read_count; ++s) {
        const StateSection& section = *sections->read[s];
        for (size_t i = 0; i < section.count; ++i)
            if (key_in_mode(section.keys[i], mode)) read_key(section.keys[i], section.name, doc);
        if (section.read_document) section.read_document(doc, mode);
        // This runs after the section's keys and its read_document, so it sees the new values;
        // sections follow table order, and later ones may build on earlier ones.
        if (section.after_read) section.after_read();
    }
    ini_doc_close(path, doc, 0);
    return 1;
}

// The result of the load is not passed on: 0 comes back even when the file could not be read. The
// request is used in place and not freed, so it must stay valid until the thread ends.
int32_t load_state_thread(StateLoadRequest* request) {
    if (request) load_state_file(request->name, request->mode);
    return 0;
}
