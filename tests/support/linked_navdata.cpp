/*
 * Builds the Permanent and Supplemental folders under the root from links to the demo's entries
 * plus a real copy of each fixture Supp folder, then makes that root current.
 */
#include "support/linked_navdata.h"

#include <filesystem>
#include <system_error>

#include "support/navdb_test_util.h"

bool link_demo_navdata(const std::string& root) {
    namespace fs = std::filesystem;
    const fs::path demo = fs::path(source_dir()) / "data/Documents/Prepar3D v5 Add-ons/JexaData/navdata";
    const fs::path supp = fs::path(source_dir()) / "tests/fixtures/cdu/navdata";
    const fs::path nav = fs::path(root) / "navdata";
    std::error_code ec;
    for (const char* folder : {"Permanent", "Supplemental"}) {
        if (!fs::is_directory(demo / folder, ec)) return false;
        fs::create_directories(nav / folder, ec);
        // Supp is not linked, because the copy below would then write through the link into the
        // demo's own folder.
        for (const auto& e : fs::directory_iterator(demo / folder, ec))
            if (e.path().filename() != "Supp") fs::create_symlink(e.path(), nav / folder / e.path().filename(), ec);
        fs::copy(supp / folder / "Supp", nav / folder / "Supp", fs::copy_options::recursive, ec);
    }
    set_navdata_root(root);
    return true;
}
