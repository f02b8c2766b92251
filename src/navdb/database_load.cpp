#include "navdb/database_load.h"
#include "base/load_values.h"

#include <cstring>
#include <string>

#include "navdb/loaders.h"
#include "platform/diag.h"
#include "sim/module_context.h"
#include "state/ini_doc.h"

char g_cdu_database_ident[25];
char g_cdu_op_program[25];
char g_cdu_co_data[25];
char g_cdu_supp_data[25];

namespace {

using Loader = bool (*)(uint8_t);

// Permanent first; Supplemental only on top of a Permanent file that was read.
bool load_pair(Loader loader) {
    if (!loader(1)) return false;
    loader(0);
    return true;
}

// An ident field holds at most 24 characters; it is empty when the key is absent.
void read_ident(const std::string& path, const char* key, char* field) {
    IniNode* doc = ini_doc_load(path.c_str());
    char value[kIniFieldSize];
    ini_doc_get("Ident", key, value, "", doc);
    ini_doc_close(path.c_str(), doc, 0);
    if (!value[0]) plat::report_bad_file(path.c_str(), (std::string("[Ident] ") + key + " is missing").c_str());
    size_t n = strnlen(value, 24);
    std::memcpy(field, value, n);
    field[n] = 0;
}

}  // namespace

bool load_navigation_database() {
    bool fixes = load_pair(load_wpnav_fixes);
    clear_runway_table();
    bool runways = load_pair(load_wpnav_runways);
    bool airports = load_pair(load_airports_list);
    bool navaids = load_pair(load_wpnav_navaids);
    bool airways = load_pair(load_wpnav_airways);
    load_pair(load_wpnav_gls);
    load_egpws_obstacles();
    if (fixes && runways && airports && navaids && airways) {
        std::string root = g_navdata_root;
        std::string permanent = root + "\\navdata\\Permanent\\fmc_ident.txt";
        read_ident(permanent, "NavData", g_cdu_database_ident);
        read_ident(permanent, "OpProgram", g_cdu_op_program);
        read_ident(permanent, "CoData", g_cdu_co_data);
        read_ident(root + "\\navdata\\Supplemental\\fmc_ident.txt", "SuppData", g_cdu_supp_data);
        return true;
    }
    return false;
}

LOAD_VALUES(g_cdu_co_data, g_cdu_database_ident, g_cdu_op_program, g_cdu_supp_data)
