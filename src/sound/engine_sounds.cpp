/*
 * Drives a linked chain of sounds for each engine. load_engine_sound_config builds a chain from
 * sound8.cfg, following each section's link key, and stores its head in g_engine_sound_lists.
 * start_engine_sounds_silently then sets the created sounds going at level 0, and
 * engine_sounds_update works out their pitch and level from N1, altitude and view. The update
 * passes over sounds that are not running, so a load needs that start before anything is heard.
 * Sounds are created through g_sound_service, which has to be set before a load.
 */
#include "sound/engine_sounds.h"
#include "base/load_values.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "state/ini_doc.h"
#include "sim/sim_mirror.h"
#include "sim/simconnect_link.h"
#include "sim/module_context.h"
#include "base/state_lock.h"
#include "platform/diag.h"

std::atomic<EngineSoundNode*> g_engine_sound_lists[2];
plat::audio::Service g_sound_service = nullptr;

namespace {

constexpr int32_t kMaxNumberChars = 63;
constexpr int32_t kValueSize = kIniFieldSize + 1;

// What read_table accepts for one key. Numbers come as x, y pairs, so max_numbers is twice the
// number of pairs; it must not exceed 2 * kTablePairs, the room in the buffer and the table.
struct ListRule {
    const char* key;
    int32_t max_numbers;
    bool required;
    double x_min, x_max;   // x_min > x_max: x kept as read
    double y_min, y_max;
};
constexpr ListRule kPitchRule = {"rparams", 4, true, 1.0, 0.0, 0.0, 10.0};
constexpr ListRule kVolumeRule = {"vparams", 16, true, 0.0, 1.0, 0.0, 100.0};
constexpr ListRule kAltitudeRule = {"altitude", 16, false, -1000.0, 50000.0, 0.0, 1.0};

void read_value(IniNode* doc, const char* section, const char* key, char* out) {
    ini_doc_get(section, key, out, "", doc);
}

// Text that does not start with a number gives 0. Values beyond the limits are held at them, so a
// caller's cast to a narrower type loses nothing.
int32_t to_int32(const char* text, int32_t lo, int32_t hi) {
    long v = std::strtol(text, nullptr, 10);
    return static_cast<int32_t>(std::clamp<long>(v, lo, hi));
}

float to_float(const char* text) {
    double v = std::strtod(text, nullptr);
    // Clamping inside the float range keeps the cast from overflowing; infinity and NaN become 0.
    return std::isfinite(v) ? static_cast<float>(std::clamp<double>(v, -3.0e38, 3.0e38)) : 0.0f;
}

// Returns false for a malformed list. A missing optional key returns true with count 0, which
// update_node takes as a factor of 1. For vparams, "0.2,10,0.9,150" gives the pairs (0.2, 10) and
// (0.9, 100).
bool read_table(IniNode* doc, const char* section, const ListRule& rule, SoundTable* table) {
    char value[kValueSize];
    read_value(doc, section, rule.key, value);
    table->count = 0;
    if (!value[0]) return !rule.required;
    double numbers[2 * kTablePairs];
    int32_t n = parse_number_list(value, numbers, rule.max_numbers);
    if (n < 0 || n % 2 != 0 || (rule.required && n == 0)) return false;
    if (&rule == &kPitchRule && n != 2 && n != 4) return false;
    table->count = n / 2;
    for (int32_t i = 0; i < table->count; ++i) {
        double x = numbers[2 * i];
        table->x[i] = rule.x_min <= rule.x_max ? std::clamp(x, rule.x_min, rule.x_max) : x;
        table->y[i] = std::clamp(numbers[2 * i + 1], rule.y_min, rule.y_max);
    }
    return true;
}

void read_cones(IniNode* doc, const char* section, EngineSoundNode* node) {
    char v[kValueSize];
    read_value(doc, section, "insideConeAngle", v);
    // The cone keys are optional: an absent one leaves the zero that calloc put in the node.
    if (v[0]) node->inside_cone_angle = static_cast<int16_t>(to_int32(v, INT16_MIN, INT16_MAX));
    read_value(doc, section, "outsideConeAngle", v);
    if (v[0]) node->outside_cone_angle = static_cast<int16_t>(to_int32(v, INT16_MIN, INT16_MAX));
    read_value(doc, section, "conePitch", v);
    if (v[0]) node->cone_pitch = to_float(v);
    read_value(doc, section, "coneHeading", v);
    if (v[0]) node->cone_heading = to_float(v);
    read_value(doc, section, "full_Scale_Distance", v);
    if (v[0]) node->full_scale_distance = to_float(v);
    read_value(doc, section, "outsideConeVolume", v);
    if (v[0]) node->outside_cone_volume = to_int32(v, INT32_MIN, INT32_MAX);
}

bool create_sound(const char* filename, EngineSoundNode* node) {
    char16_t path[kPathSize];
    size_t n = 0;
    auto append = [&](const char16_t* s) {
        for (; *s && n + 1 < kPathSize; ++s) path[n++] = *s;
    };
    append(g_addon_dir_w);
    append(u"\\Sound\\Engine\\");
    // Without the unsigned cast, a byte above 127 could be sign-extended into a wrong UTF-16 unit.
    for (const char* c = filename; *c && n + 1 < kPathSize; ++c) path[n++] = static_cast<unsigned char>(*c);
    append(u".wav");
    path[n] = 0;
    // The copying stops silently at the limit, so a full buffer is treated as a cut path and
    // refused.
    if (n + 1 >= kPathSize) return false;
    return plat::audio::service_create_sound(g_sound_service, path, 0, 1, 1, node->option, 1, &node->sound) !=
           plat::audio::kErrFail;
}

enum SectionResult { kSectionLoaded, kSectionMalformed, kSectionNoSound };

// One section into the node, its sound created. A malformed section names its first bad key in `bad_key`.
SectionResult load_section(IniNode* doc, const char* section, EngineSoundNode* node, const char** bad_key) {
    // Each key's name goes into `bad_key` before that key is read, so a malformed return names the
    // right one.
    char v[kValueSize];
    *bad_key = "flags";
    read_value(doc, section, "flags", v);
    if (!v[0]) return kSectionMalformed;
    node->flags = to_int32(v, INT32_MIN, INT32_MAX);
    *bad_key = "viewpoint";
    read_value(doc, section, "viewpoint", v);
    if (!v[0]) return kSectionMalformed;
    node->viewpoint = to_int32(v, INT32_MIN, INT32_MAX);
    *bad_key = kPitchRule.key;
    if (!read_table(doc, section, kPitchRule, &node->pitch_table)) return kSectionMalformed;
    *bad_key = kVolumeRule.key;
    if (!read_table(doc, section, kVolumeRule, &node->volume_table)) return kSectionMalformed;
    *bad_key = kAltitudeRule.key;
    if (!read_table(doc, section, kAltitudeRule, &node->altitude_table)) return kSectionMalformed;
    read_cones(doc, section, node);
    node->option = 0;
    *bad_key = "filename";
    read_value(doc, section, "filename", v);
    if (!v[0]) return kSectionMalformed;
    // The sound is created last, so a malformed section never leaves one behind.
    return create_sound(v, node) ? kSectionLoaded : kSectionNoSound;
}

void report_config(const char* path, const char* section, const char* key, const char* what) {
    char why[2 * kValueSize + 64];
    std::snprintf(why, sizeof why, "[%s] %s %s", section, key, what);
    plat::report_bad_file(path, why);
}

void free_chain(EngineSoundNode* node) {
    while (node) {
        // The successor is read before the node that holds it is freed.
        EngineSoundNode* next = node->next;
        plat::audio::EngineSound sound = node->sound;
        node->sound = nullptr;
        plat::audio::engine_sound_release(sound);
        std::free(node);
        node = next;
    }
}

bool inside_view() { return g_view_mode == ViewMode::kCockpit2D || g_view_mode == ViewMode::kVirtualCockpit; }

// Turns percent into a level that falls by 100 for each decibel: 100 gives 10000, 10 gives -20 dB
// and so 8000, and 0.001 or less gives 0. Zero is handled apart because its logarithm is minus
// infinity.
double node_level(double volume) {
    double db = volume == 0.0 ? -10000.0 : 20.0 * std::log10(volume / 100.0);
    double level = 10000.0 + 100.0 * db;
    return level >= 0.0 ? std::min(level, 10000.0) : 0.0;
}

void update_node(EngineSoundNode* node, double n1_fraction) {
    // Set before the early returns, so a node that is not driven reads as pitch 1 and volume 0.
    node->pitch = 1.0;
    node->volume = 0.0;
    if (node->flags != 0 || node->viewpoint != 1 || !node->sound) return;
    // Sounds in state 1 are left for start_engine_sounds_silently; only state 0 is driven here.
    if (plat::audio::engine_sound_state(node->sound) != 0) return;
    const SoundTable& alt = node->altitude_table;
    node->altitude_factor = alt.count == 0 ? 1.0 : sound_table_lookup(alt, g_tok_altitude.value.n);
    node->pitch = std::clamp(sound_table_lookup(node->pitch_table, n1_fraction), 0.0, 10.0);
    plat::audio::engine_sound_set_frequency_ratio(node->sound, static_cast<float>(node->pitch));
    double volume = sound_table_lookup(node->volume_table, n1_fraction);
    // Outside the two cockpit views the level drops to 0, but the sound is not stopped and its
    // pitch still follows N1.
    volume = inside_view() ? volume * node->altitude_factor : 0.0;
    node->volume = node_level(volume);
    plat::audio::engine_sound_set_volume(node->sound, node->volume);
}

}  // namespace

// A trailing comma adds no number, while "1,,3" gives 1, 0 and 3. Since spaces are skipped, "1 2"
// reads as 12. Numbers past `max` are dropped but their characters are still checked.
int32_t parse_number_list(const char* value, double* out, int32_t max) {
    char token[kMaxNumberChars + 1];
    int32_t length = 0;
    int32_t count = 0;
    auto end_number = [&] {
        token[length] = 0;
        if (count < max) out[count++] = length ? std::strtod(token, nullptr) : 0.0;
        length = 0;
    };
    for (const char* c = value; *c; ++c) {
        if (*c == ' ') continue;
        if (*c == ',') {
            end_number();
            continue;
        }
        // An overlong number makes the list invalid instead of being cut, which also keeps room
        // for the terminator in `token`.
        if (!((*c >= '0' && *c <= '9') || *c == '.') || length == kMaxNumberChars) return -1;
        token[length++] = *c;
    }
    if (length) end_number();
    return count;
}

double sound_table_lookup(const SoundTable& t, double input) {
    int32_t n = t.count;
    if (n <= 1) return t.y[0];
    // With points (0.2, 0.5) and (1.0, 1.5), input 0.6 gives 0.5 + 0.4 * 1.0 / 0.8 = 1.0, and
    // input 1.2 is held to 1.0 and gives 1.5. A NaN input fails the comparison and takes the first
    // x.
    double v = input >= t.x[0] ? std::min(input, t.x[n - 1]) : t.x[0];
    // The search ends at the last segment at the latest, so i + 1 stays a valid index.
    int32_t i = 0;
    while (i < n - 2 && !(v < t.x[i + 1])) ++i;
    double dx = t.x[i + 1] - t.x[i];
    // Equal x values would divide by zero: the pair's own y stands.
    if (dx == 0.0) return t.y[i];
    return t.y[i] + (v - t.x[i]) * (t.y[i + 1] - t.y[i]) / dx;
}

void load_engine_sound_config(int32_t engine) {
    if (engine < 0 || engine > 1) return;
    // The old chain goes first, so a load that ends early leaves the engine without sounds instead
    // of with the previous ones.
    free_engine_sound_list(engine);
    char path[kPathSize];
    if (std::snprintf(path, sizeof path, "%s\\Sound\\Engine\\sound8.cfg", addon_dir()) >= kPathSize) return;
    IniNode* doc = ini_doc_load(path);
    char key[32];
    std::snprintf(key, sizeof key, "ENG%d_JET_WHINE", engine + 1);
    char section[kValueSize];
    read_value(doc, "SOUND_ENGINE", key, section);
    if (!section[0]) report_config(path, "SOUND_ENGINE", key, "is missing");
    EngineSoundNode* head = nullptr;
    EngineSoundNode* tail = nullptr;
    // A section that fails ends the chain, but the nodes already linked are kept and published.
    for (int32_t n = 0; section[0] && n < kMaxChainSections; ++n) {
        auto* node = static_cast<EngineSoundNode*>(std::calloc(1, sizeof(EngineSoundNode)));
        if (!node) break;
        const char* bad_key = "";
        SectionResult loaded = load_section(doc, section, node, &bad_key);
        if (loaded != kSectionLoaded) {
            // Only a malformed section is reported; one whose sound could not be created ends the
            // chain without a report.
            if (loaded == kSectionMalformed) report_config(path, section, bad_key, "is missing or malformed");
            free_chain(node);
            break;
        }
        (tail ? tail->next : head) = node;
        tail = node;
        read_value(doc, section, "link", section);
    }
    ini_doc_close(path, doc, 0);
    g_engine_sound_lists[engine].store(head);
}

void free_engine_sound_list(int32_t engine) {
    if (engine < 0 || engine > 1 || !g_engine_sound_lists[engine].load()) return;
    EngineSoundNode* head;
    {
        std::lock_guard<std::recursive_mutex> lock(g_state_mutex);
        // The exchange empties the list head before any node is freed. Freeing then happens
        // outside the lock, which is not held while sounds are released.
        head = g_engine_sound_lists[engine].exchange(nullptr);
    }
    free_chain(head);
}

// Only the loader's thread builds and frees chains while sound runs, so walking them needs no lock here.
void start_engine_sounds_silently() {
    for (auto& list : g_engine_sound_lists)
        for (EngineSoundNode* node = list.load(); node; node = node->next) {
            if (!node->sound || plat::audio::engine_sound_state(node->sound) != 1) continue;
            // The level is set before the start so the sound does not begin at an audible volume;
            // the next update raises it.
            plat::audio::engine_sound_set_volume(node->sound, 0.0);
            plat::audio::engine_sound_start(node->sound);
        }
}

void engine_sounds_update() {
    // The tables take N1 as a fraction, so 85 percent becomes 0.85.
    const double n1[2] = {g_tok_eng1_n1.value.n / 100.0, g_tok_eng2_n1.value.n / 100.0};
    for (int e = 0; e < 2; ++e)
        for (EngineSoundNode* node = g_engine_sound_lists[e].load(); node; node = node->next) update_node(node, n1[e]);
}

LOAD_VALUES(g_engine_sound_lists, g_sound_service)
