/*
 * Chooses an aircraft folder from the parsed panel's gauges, builds the path of that folder's
 * aircraft.cfg and scans the file for a livery title. The folder name returned by the first
 * function is the input of the other two. Missing data gives an empty title rather than an error.
 */
#include "host/aircraft_title.h"

#include <cstdlib>

#include "host/text_util.h"

namespace host {

std::string panel_aircraft_folder(const Panel& panel) {
    for (const PanelGauge& g : panel.gauges) {
        if (g.name != "System" || !g.has_parameter) continue;
        const std::string p = upper(g.parameter);
        // Whole strings are compared, so NORMAL_8200 is not taken for NORMAL_8; an unknown
        // parameter lets the search go on.
        if (p == "NORMAL_8200" || p == "VC_8200") return "Jexa 737-VIZ8200";
        if (p == "NORMAL_8" || p == "VC_8") return "Jexa 737-VIZ8";
    }
    return "Jexa 737-VIZ8";
}

std::string aircraft_cfg_path(const std::string& documents_dir, const std::string& folder) {
    return documents_dir + "/Prepar3D v5 Add-ons/Jexa737VIZ/SimObjects/Airplanes/" + folder + "/aircraft.cfg";
}

std::string aircraft_cfg_title(const std::string& documents_dir, const std::string& folder) {
    if (documents_dir.empty()) return "";
    std::string text;
    if (!read_text_file(aircraft_cfg_path(documents_dir, folder).c_str(), &text)) return "";
    // The lowest-numbered livery is the one loaded; the sections may come in any order.
    std::string best;
    long best_n = -1;
    for_each_cfg_entry(text, [&](const std::string& head, const std::string& key, std::string value) {
        if (key != "TITLE" || head.rfind("[FLTSIM.", 0) != 0 || head.size() <= 9 || head.back() != ']') return;
        char* stop = nullptr;
        // Drops the 8 characters of "[FLTSIM." and the closing bracket: "[FLTSIM.12]" has 11,
        // leaving 2, "12".
        const std::string digits = head.substr(8, head.size() - 9);
        const long n = std::strtol(digits.c_str(), &stop, 10);
        if (digits.empty() || !stop || *stop != '\0' || n < 0) return;
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
        // A blank title does not claim its number, and on equal numbers the earlier entry stays.
        if (!value.empty() && (best_n < 0 || n < best_n)) best = value, best_n = n;
    });
    return best;
}

}  // namespace host
