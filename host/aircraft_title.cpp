#include "host/aircraft_title.h"

#include <cstdlib>

#include "host/text_util.h"

namespace host {

std::string panel_aircraft_folder(const Panel& panel) {
    for (const PanelGauge& g : panel.gauges) {
        if (g.name != "System" || !g.has_parameter) continue;
        const std::string p = upper(g.parameter);
        if (p == "NORMAL_8200" || p == "VC_8200") return "Jexa 737-VIZ8200";
        if (p == "NORMAL_8" || p == "VC_8") return "Jexa 737-VIZ8";
    }
    return "Jexa 737-VIZ8";
}

std::string aircraft_cfg_title(const std::string& documents_dir, const std::string& folder) {
    if (documents_dir.empty()) return "";
    std::string text;
    const std::string path = documents_dir + "/Prepar3D v5 Add-ons/Jexa737VIZ/SimObjects/Airplanes/" + folder + "/aircraft.cfg";
    if (!read_text_file(path.c_str(), &text)) return "";
    // The lowest-numbered livery is the one loaded; the sections may come in any order.
    std::string best;
    long best_n = -1, section = -1;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '[') {
            const std::string head = upper(line);
            section = -1;
            if (head.rfind("[FLTSIM.", 0) == 0 && head.size() > 9 && head.back() == ']') {
                char* stop = nullptr;
                const std::string digits = head.substr(8, head.size() - 9);
                long n = std::strtol(digits.c_str(), &stop, 10);
                if (!digits.empty() && stop && *stop == '\0' && n >= 0) section = n;
            }
            continue;
        }
        size_t eq = line.find('=');
        if (section < 0 || eq == std::string::npos || upper(line.substr(0, eq)) != "TITLE") continue;
        std::string value = line.substr(eq + 1);
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.pop_back();
        if (!value.empty() && (best_n < 0 || section < best_n)) best = value, best_n = section;
    }
    return best;
}

}  // namespace host
