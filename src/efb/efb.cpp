/*
 * Brings up and takes down what both units share: the window hook, the settings, the outside
 * libraries, the font, the pictures and the render thread. efb_start and efb_stop cover the hook,
 * EFB.ini and the PDF reader, while efb_load_resources and efb_free_resources cover the drawing
 * resources, the render thread and the chart client. The globals defined here are used by threads
 * as well, so each teardown path ends the threads concerned before it frees what they use.
 * Settings pass in both directions through one key table, whose order is tied to the fields
 * returned by setting_byte.
 */
#include "efb/efb.h"
#include "efb/efb_files.h"
#include "base/load_values.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/state_lock.h"
#include "efb/apps/map/efb_map.h"
#include "efb/apps/docs/doc_cache.h"
#include "efb/efb_charts.h"
#include "efb/efb_frame.h"
#include "efb/efb_render.h"
#include "efb/efb_units.h"
#include "platform/resources.h"
#include "sim/module_context.h"
#include "state/ini_doc.h"

// 0 means not registered yet; the id is kept over a stop, so a later start does not register it
// again.
uint32_t g_efb_msg_id = 0;
uint8_t g_efb_hook_installed = 0;
plat::Hook g_efb_hook = nullptr;
std::atomic<uint8_t> g_efb_render_run{0};
plat::gfx::FontFamily g_efb_font_family = nullptr;
plat::gfx::Image g_efb_images[kEfbImageCount];
PdfParser g_pdf_parser;
ChartClient g_chart_client;

namespace {

constexpr const char* kEfbMessageName = "Jexa737NG_EFB_MSG_SDK";
constexpr const char* kEfbFontFamily = "Jexa_font_EFB";
constexpr const char* kImageType = "IMAGE";

// The render thread's handle, kept so that whoever stops the thread joins it before anything it draws with goes.
plat::Thread g_efb_render_thread = nullptr;

// The kinds differ in what they accept when read: a flag turns any nonzero number into 1, a
// selector takes 0 or 1 and ignores other numbers, and a number is stored as a double.
enum class SettingKind { kFlag, kNumber, kSelector };
struct SettingKey {
    const char* key;
    const char* fallback;
    SettingKind kind;
};
// In the order written; the field of each is the unit's settings group in the same order (nearest_filter first).
constexpr SettingKey kSettingKeys[] = {
    {"NearestAirportFilter", "1", SettingKind::kFlag},      {"NearestAirportRunwayLength", "1500", SettingKind::kNumber},
    {"NearestAirportNeedILS", "1", SettingKind::kFlag},     {"NearestAirportNeedJetFuel", "1", SettingKind::kFlag},
    {"SyncUnits", "1", SettingKind::kFlag},                 {"WeightUnit", "", SettingKind::kSelector},
    {"TempUnit", "", SettingKind::kSelector},               {"WindSpeedUnit", "", SettingKind::kSelector},
    {"DistanceUnit", "", SettingKind::kSelector},           {"HeightUnit", "", SettingKind::kSelector},
    {"ObstacleDistanceReference", "", SettingKind::kSelector}, {"ObstacleHeightReference", "", SettingKind::kSelector},
};
constexpr int kSettingCount = static_cast<int>(std::size(kSettingKeys));

// The byte fields of the settings, by key index (the runway length, index 1, is the one number).
template <typename Unit>
auto setting_byte(Unit& u, int i) {
    // The pointer type follows the unit's constness, so one table serves both the reader and the
    // writer. The entries must stay in the order of kSettingKeys: a byte key added there without
    // its field here yields null, which both callers dereference.
    decltype(&u.nearest_filter) const fields[kSettingCount] = {
        &u.nearest_filter,           nullptr,
        &u.settings.need_ils,        &u.settings.need_jet_fuel,
        &u.settings.sync_units,      &u.settings.weight_unit,
        &u.settings.temp_unit,       &u.settings.wind_speed_unit,
        &u.settings.distance_unit,   &u.settings.height_unit,
        &u.settings.obstacle_distance_ref, &u.settings.obstacle_height_ref,
    };
    return fields[i];
}

// Sections count from 1: unit index 0 uses EFB1 and index 1 uses EFB2.
void section_name(const EfbUnit& u, char (&out)[16]) { std::snprintf(out, sizeof out, "EFB%d", u.unit_index + 1); }

std::string efb_ini_path() { return std::string(addon_dir()) + "\\EFB.ini"; }

// The cast takes its type from the field being filled and nothing checks it against the library,
// so the function aliases in efb.h must match the library's real signatures.
template <typename Fn>
void bind(plat::Library lib, Fn& fn, const char* name) {
    fn = reinterpret_cast<Fn>(plat::get_proc_address(lib, name));
}

void pdf_parser_load() {
    // A failed load leaves the handle null, so the next call tries again, while a loaded library
    // is not loaded twice.
    if (g_pdf_parser.library) return;
    const std::string path = std::string(addon_root()) + "\\gauges\\PDFParser.dll";
    g_pdf_parser.library = plat::load_library(path.c_str());
    if (!g_pdf_parser.library) return;
    bind(g_pdf_parser.library, g_pdf_parser.get_index, "GetPdfIndex");
    bind(g_pdf_parser.library, g_pdf_parser.get_document, "GetPdfDocument");
    bind(g_pdf_parser.library, g_pdf_parser.get_total_page, "GetPdfTotalPage");
}

void pdf_parser_free() {
    if (!g_pdf_parser.library) return;
    plat::Library lib = g_pdf_parser.library;
    // The function pointers are cleared before the library is unloaded, so none of them is left
    // pointing into code that is gone.
    g_pdf_parser = PdfParser{};
    plat::free_library(lib);
}

void chart_client_load() {
    if (g_chart_client.library) return;
    const std::string path = std::string(addon_root()) + "\\gauges\\OidcClient.dll";
    g_chart_client.library = plat::load_library(path.c_str());
    if (!g_chart_client.library) return;
    bind(g_chart_client.library, g_chart_client.init, "TerminalChartInit");
    bind(g_chart_client.library, g_chart_client.read_icao, "TerminalChartReadICAO");
    bind(g_chart_client.library, g_chart_client.refresh_token, "TerminalChartRefreshToken");
    bind(g_chart_client.library, g_chart_client.get_token_expire_time, "TerminalChartGetTokenExpireTime");
}

void chart_client_free() {
    // The token refresh, sign-in and requests run the client's code on threads of their own: they end before
    // the library goes.
    chart_token_refresh_join();
    chart_threads_join();
    if (!g_chart_client.library) return;
    plat::Library lib = g_chart_client.library;
    g_chart_client = ChartClient{};
    plat::free_library(lib);
}

plat::gfx::FontFamily load_efb_font() {
    const std::string path = std::string(addon_dir()) + "\\Fonts\\Jexa_EFB_font.ttf";
    plat::gfx::FontFamily family = plat::gfx::font_family_from_file(path.c_str());
    // A file that loads but carries another family name is handed back like a failed load, so the
    // caller gets either the expected family or null.
    if (family && plat::gfx::font_family_name(family) == kEfbFontFamily) return family;
    plat::gfx::font_family_delete(family);
    return nullptr;
}

void render_thread_start() {
    if (g_efb_render_run) return;
    // Set before the thread exists, so the thread cannot start and still find it clear; it also
    // makes a second start do nothing.
    g_efb_render_run = 1;
    g_efb_render_thread = plat::thread_start(efb_render_thread, nullptr);
}

// The thread may be inside a frame of its own: the surfaces, font and pictures it draws with go only once it
// has ended, so it is joined rather than given a few bounded waits. Called with the state lock held.
void render_thread_stop() {
    // Cleared before the wait, since the join lasts until the thread ends. With the handle nulled
    // afterwards, a second stop, as when efb_stop and efb_free_resources both run, has nothing
    // left to join.
    g_efb_render_run = 0;
    if (g_efb_render_thread) {
        join_releasing_state_lock(g_efb_render_thread);
        g_efb_render_thread = nullptr;
    }
}

}  // namespace

void efb_settings_read(EfbUnit* unit, IniNode* doc) {
    if (!unit) return;
    char section[16];
    section_name(*unit, section);
    char value[kIniFieldSize];
    for (int i = 0; i < kSettingCount; ++i) {
        const SettingKey& k = kSettingKeys[i];
        ini_doc_get(section, k.key, value, k.fallback, doc);
        if (k.kind == SettingKind::kNumber) {
            unit->settings.nearest_runway_length = ini_text_to_f64(value);
            // The number must leave the loop here: setting_byte has a null entry at its index.
            continue;
        }
        const int32_t n = ini_text_to_i32(value);
        if (k.kind == SettingKind::kFlag)
            *setting_byte(*unit, i) = n != 0 ? 1 : 0;
        else if (n == 0 || n == 1)
            *setting_byte(*unit, i) = static_cast<uint8_t>(n);
    }
}

IniNode* efb_settings_write(const EfbUnit& unit, IniNode* doc) {
    char section[16];
    section_name(unit, section);
    char value[64];
    for (int i = 0; i < kSettingCount; ++i) {
        const SettingKey& k = kSettingKeys[i];
        if (k.kind == SettingKind::kNumber)
            std::snprintf(value, sizeof value, "%.5f", unit.settings.nearest_runway_length);
        else
            std::snprintf(value, sizeof value, "%d", *setting_byte(unit, i));
        // ini_doc_set may hand back a different head, so the result is carried from key to key and
        // returned; efb_stop passes it on to the next unit in the same way.
        doc = ini_doc_set(section, k.key, value, doc);
    }
    return doc;
}

// Success is kImageLoaded, which is 4, and the failures are nonzero too, so a result must be
// compared with kImageLoaded and not tested for truth. With a null out the resource is merely
// tried and released.
int32_t load_image_resource(int32_t id, plat::gfx::Image* out) {
    plat::ResourceBytes bytes{};
    if (!plat::find_resource(id, kImageType, &bytes)) return kImageNotFound;
    if (!bytes.data || bytes.size == 0) return kImageNoStream;
    plat::gfx::Image image = plat::gfx::image_from_memory(bytes.data, bytes.size);
    if (!image) return kImageNotLoadable;
    if (out) {
        // The old picture goes only once the new one has been decoded, so a failed load leaves the
        // caller's picture in place.
        plat::gfx::image_delete(*out);
        *out = image;
    } else {
        plat::gfx::image_delete(image);
    }
    return kImageLoaded;
}

void efb_start() {
    if (!g_efb_hook_installed) {
        // The id is registered before the hook goes in, so the hook cannot be called while the id
        // is still 0.
        if (!g_efb_msg_id) g_efb_msg_id = plat::register_window_message(kEfbMessageName);
        g_efb_hook = plat::set_windows_hook(plat::kHookCallWndProc, efb_copydata_hook);
        g_efb_hook_installed = g_efb_hook ? 1 : 0;
    }
    const std::string path = efb_ini_path();
    IniNode* doc = ini_doc_load(path.c_str());
    for (EfbUnit& u : g_efb_units) efb_settings_read(&u, doc);
    ini_doc_close(path.c_str(), doc, 0);
    pdf_parser_load();
}

void efb_stop() {
    // If unhooking fails, the flag and handle stay set, so a later efb_start does not install a
    // second hook.
    if (g_efb_hook_installed && plat::unhook_windows_hook(g_efb_hook)) {
        g_efb_hook_installed = 0;
        g_efb_hook = nullptr;
    }
    render_thread_stop();
    chart_threads_join();
    doc_workers_join();   // they call the reader, which goes below
    for (EfbUnit& u : g_efb_units) efb_unit_delete_surfaces(&u);
    const std::string path = efb_ini_path();
    // The file is loaded again and the settings are set into that document, rather than a new
    // document being built from the settings alone.
    IniNode* doc = ini_doc_load(path.c_str());
    for (const EfbUnit& u : g_efb_units) doc = efb_settings_write(u, doc);
    ini_doc_close(path.c_str(), doc, 1);
    pdf_parser_free();
}

void efb_load_resources() {
    if (!g_efb_font_family) g_efb_font_family = load_efb_font();
    // Results are not checked: a picture that cannot be loaded keeps its slot as it was, and the
    // VIDEO page's drawing skips a null one. Font and pictures are loaded before the render thread
    // is started below.
    for (int i = 0; i < kEfbImageCount; ++i) load_image_resource(kEfbImageFirstId + i, &g_efb_images[i]);
    render_thread_start();
    chart_client_load();
}

void efb_free_resources() {
    render_thread_stop();
    plat::gfx::font_family_delete(g_efb_font_family);
    // Nulled so that a later efb_load_resources loads the font again.
    g_efb_font_family = nullptr;
    for (plat::gfx::Image& image : g_efb_images) {
        plat::gfx::image_delete(image);
        image = nullptr;
    }
    chart_client_free();
}

// Nothing is freed here; this only makes sure that no thread still uses what is released
// afterwards. The render thread's join lets go of the state lock while it waits, so a frame that
// needs the lock can finish.
void efb_threads_join() {
    render_thread_stop();
    chart_token_refresh_join();
    efb_load_threads_join();
    chart_threads_join();
    efb_map_threads_join();
    doc_workers_join();
}

namespace {
// A reset of the records hands the libraries, font and pictures back first; the threads were joined before it.
void efb_resources_release() {
    plat::gfx::font_family_delete(g_efb_font_family);
    g_efb_font_family = nullptr;
    for (plat::gfx::Image& image : g_efb_images) {
        plat::gfx::image_delete(image);
        image = nullptr;
    }
    if (g_efb_hook_installed && plat::unhook_windows_hook(g_efb_hook)) g_efb_hook_installed = 0;
    pdf_parser_free();
    // Freed directly rather than through chart_client_free, whose joins have been done by this
    // point.
    if (g_chart_client.library) plat::free_library(g_chart_client.library);
    g_chart_client = ChartClient{};
}
}  // namespace

// A new global that owns a handle needs both its place in the list below and its release in
// efb_resources_release, or a reset loses the handle.
LOAD_VALUES_RELEASE(efb_resources_release)
LOAD_VALUES(g_chart_client, g_efb_font_family, g_efb_hook, g_efb_hook_installed, g_efb_images, g_efb_msg_id,
            g_efb_render_run, g_efb_render_thread, g_pdf_parser)
