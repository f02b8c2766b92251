#include "host/outside_libraries.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace host {

bool install_outside_libraries(const std::string& from, const std::string& documents, std::string* error) {
    std::error_code ec;
    if (!fs::is_directory(from, ec)) return true;
    const fs::path gauges = fs::path(documents) / "Prepar3D v5 Add-ons" / "Jexa737VIZ" / "gauges";
    for (const fs::directory_entry& e : fs::directory_iterator(from, ec)) {
        if (!e.is_regular_file() || e.path().extension() != ".so") continue;
        fs::create_directories(gauges, ec);
        // A copy, never a link: the library the run loads is the one the run was given.
        if (!ec) fs::copy_file(e.path(), gauges / e.path().filename(), fs::copy_options::overwrite_existing, ec);
        if (ec) {
            if (error) *error = "cannot install " + e.path().string() + " into " + gauges.string() + ": " + ec.message();
            return false;
        }
    }
    return !ec;
}

}  // namespace host
