/*
 * Does the one-time set-up for the loaded aircraft. first_update_setup loads defaults and the
 * magnetic variation grid, opens the variant's aircraft.cfg, reads its numeric values and applies
 * the livery section that matches the simulator's title. That section may name an option file,
 * which is loaded on top of the defaults. The start-up state is applied last, when the options it
 * depends on are settled.
 */
#include "frame/first_update.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fmc/route/approach_navaid.h"
#include "fmc/route/route.h"
#include "sim/aircraft_config.h"
#include "frame/gauge_table.h"
#include "sim/simconnect_link.h"
#include "frame/startup.h"
#include "navdb/loaders.h"
#include "sim/magvar.h"
#include "sim/module_context_ops.h"
#include "platform/diag.h"
#include "platform/paths.h"
#include "state/option_files.h"
#include "state/state_files.h"


namespace {

// Indexed by the variant number, so the order must match the variants 0..4.
constexpr const char* kAircraftFolders[5] = {"Jexa 737-VIZ7", "Jexa 737-VIZ8", "Jexa 737-VIZ8200", "Jexa 737-VIZ9",
                                             "Jexa 737-VIZ10"};

void read_cfg_values(IniNode* cfg, const char* path) {
    char text[kIniFieldSize];
    for (int32_t i = 0; i < kAircraftCfgValueCount; ++i) {
        const AircraftCfgKey& v = kAircraftCfgKeys[i];
        ini_doc_get(v.section, v.key, text, v.fallback, cfg);
        char* end = text;
        // strtod gives 0 and leaves end at the start of the text when there is no number, so 0 is
        // stored and the file is reported. Text after a valid number is ignored: "12 lb" stores
        // 12.
        aircraft_config_store(i, std::strtod(text, &end));
        if (end == text) {
            char why[160];
            std::snprintf(why, sizeof why, "[%s] %s is not a number", v.section, v.key);
            plat::report_bad_file(path, why);
        }
    }
}

void apply_livery(IniNode* cfg, int32_t n) {
    char section[32];
    // n is the number returned by find_livery_section, so the section name is built in the same
    // way as in that search.
    std::snprintf(section, sizeof section, "fltsim.%d", n);
    char value[kIniFieldSize];
    ini_doc_get(section, "atc_id", value, "B38M", cfg);
    aircraft_atc_id_set(value);
    ini_doc_get(section, "engine_type", value, "", cfg);
    engine_rating_apply(value);
    ini_doc_get(section, "SELCAL", value, "", cfg);
    apply_selcal(value);
    ini_doc_get(section, "MyConfig", value, "", cfg);
    char path[kPathSize];
    // The name must be a plain file name and the file must exist. A livery without an option file
    // keeps the options already set.
    if (myconfig_path(value, path, sizeof path) && plat::file_exists(path)) load_myconfig(path);
}

void report_no_livery(const char* path) {
    char why[400];
    std::snprintf(why, sizeof why, "no fltsim section with the title \"%s\"", sim_title());
    plat::report_bad_file(path, why);
}

void apply_startup_state() {
    // Guards the index into kAutosaveNames. With an unknown variant no file is loaded, but the
    // route and the approach navaid are still set up.
    bool known_variant = g_variant >= 0 && g_variant <= 4;
    switch (g_options.StartupState) {
    case 0:
        if (known_variant) load_state_file(kAutosaveNames[g_variant], 0);
        // The route is rebuilt from the loaded state first, and the approach navaid is selected
        // after that.
        rebuild_active_route();
        approach_navaid_select();
        break;
    case 1:
        apply_cold_dark_state();
        break;
    case 2:
        apply_engines_running_state();
        break;
    default:
        break;
    }
}

}  // namespace

void aircraft_cfg_path(int32_t variant, char* out, uint32_t size) {
    // With a size of 0 there is not even room for the NUL, so out is left untouched. Every other
    // failure yields an empty path, which the caller tests.
    if (size == 0) return;
    out[0] = 0;
    if (variant < 0 || variant > 4) return;
    // A path that does not fit is no path: a cut one would name another file.
    int n = std::snprintf(out, size, "%s\\SimObjects\\Airplanes\\%s\\aircraft.cfg", addon_root(),
                          kAircraftFolders[variant]);
    if (n < 0 || static_cast<uint32_t>(n) >= size) out[0] = 0;
}

int32_t find_livery_section(IniNode* cfg, const char* title) {
    if (!title[0]) return -1;
    char quoted[260];
    std::snprintf(quoted, sizeof quoted, "\"%s\"", title);
    char section[32], key_title[kIniFieldSize], ui_type[kIniFieldSize];
    for (int32_t n = 0; n < 1000; ++n) {
        std::snprintf(section, sizeof section, "fltsim.%d", n);
        ini_doc_get(section, "title", key_title, "", cfg);
        // The sections must be numbered without a gap: if fltsim.2 has no title, a matching
        // fltsim.3 is not reached.
        if (!key_title[0]) return -1;
        ini_doc_get(section, "ui_type", ui_type, "", cfg);
        if (std::strcmp(key_title, title) == 0 || std::strcmp(ui_type, quoted) == 0) return n;
    }
    return -1;
}

bool myconfig_path(const char* name, char* out, uint32_t size) {
    // Refusing separators, colons and ".." keeps the file inside the MyConfig folder. An empty
    // name, as from a livery without the key, is refused too.
    if (!name[0] || std::strpbrk(name, "\\/:") || std::strstr(name, "..")) return false;
    return std::snprintf(out, size, "%s\\MyConfig\\%s.ini", addon_dir(), name) < static_cast<int>(size);
}

void first_update_setup() {
    // Must come before the livery, whose option file would otherwise be overwritten by the
    // defaults.
    set_option_defaults();
    load_magvar_grid();
    char path[kPathSize];
    aircraft_cfg_path(g_variant, path, sizeof path);
    // A variant outside 0..4 gives an empty path, and cfg is then null in the calls below.
    IniNode* cfg = path[0] ? ini_doc_load(path) : nullptr;
    read_cfg_values(cfg, path);
    load_styles_ini();
    // An empty title gives -1 like a title without a match, so the title is tested again before a
    // missing livery is reported.
    int32_t livery = find_livery_section(cfg, g_sim_title);
    if (livery >= 0) apply_livery(cfg, livery);
    else if (g_sim_title[0]) report_no_livery(path);
    // Closed only after the livery has been applied, since apply_livery still reads from the
    // document.
    ini_doc_close(path, cfg, 0);
    // StartupState is read here, after the defaults and the livery's option file. The state is
    // marked as loaded only once this has returned.
    apply_startup_state();
    module_mark_state_loaded();
    landing_altitude_for_pressurisation();
}

