/*
 * Lists the PDF manuals as a linked chain on the unit, works out which part of a picture the view
 * shows, and deletes cache folders once their path has passed a check. Page 0 of the listing frees
 * the old chain and builds a new one from disk; a later page only renumbers the rows of the chain
 * it finds. Deletion runs from inside_cache to remove_tree, and whether the folder is still there
 * afterwards decides the result. At teardown efb_unit_destroy frees the unit, drops the chart
 * cache on disk, then releases the document lists.
 */
#include "efb/efb_docs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "base/linked_chain.h"
#include "efb/apps/docs/doc_cache.h"
#include "efb/efb_units.h"
#include "platform/paths.h"
#include "sim/module_context.h"

namespace fs = std::filesystem;

namespace {

constexpr double kNightDim = 0.7;
constexpr const char* kPdfExtension = ".pdf";
// Has to equal the length of kPdfExtension, since doc_manual_name steps back and compares this
// many characters.
constexpr size_t kPdfExtensionLength = 4;

// The rotation in 0..359.
int32_t normal_rotation(int32_t rotation) {
    // The remainder takes the sign of the dividend, so -90 stays -90 here and becomes 270 with the
    // correction.
    const int32_t r = rotation % 360;
    return r < 0 ? r + 360 : r;
}

// A path's components, without empty ones and ".", compared without regard to case as the file system's
// names are; false for a ".." anywhere, which could climb out of the cache.
bool components(const std::string& windows_path, std::vector<std::string>* out) {
    // A ".." is refused, not resolved, so even "a\..\b" fails; out may then already hold the
    // components read before it.
    std::string part;
    auto flush = [&] {
        if (part == "..") return false;
        if (!part.empty() && part != ".") {
            std::transform(part.begin(), part.end(), part.begin(), [](unsigned char c) { return std::tolower(c); });
            out->push_back(part);
        }
        part.clear();
        return true;
    };
    for (char c : windows_path) {
        if (c == '\\' || c == '/') {
            if (!flush()) return false;
        } else {
            part += c;
        }
    }
    // The last component has no separator behind it, so it is stored or refused here.
    return flush();
}

// The size test comes first so that std::equal cannot read past the end of path. Whole components
// are compared, so "EFB\AirportOld" does not count as below "EFB\Airport".
bool below(const std::vector<std::string>& root, const std::vector<std::string>& path, size_t extra) {
    return path.size() >= root.size() + extra && std::equal(root.begin(), root.end(), path.begin());
}

// The chart cache (EFB\Airport and below) or a manual's folder of the page cache (below EFB\temp).
bool inside_cache(const char* windows_path) {
    std::vector<std::string> charts, pages, path;
    const std::string efb = std::string(g_addon_dir) + "\\EFB\\";
    if (!g_addon_dir[0] || !components(efb + "Airport", &charts) || !components(efb + "temp", &pages) ||
        !components(windows_path, &path))
        return false;
    // With 0 extra components the Airport folder itself qualifies; with 1 the temp folder itself
    // is refused and only folders under it pass.
    return below(charts, path, 0) || below(pages, path, 1);
}

// Links and files go as themselves; folders after what they hold.
void remove_tree(const fs::path& p) {
    std::error_code ec;
    // symlink_status does not follow a link, so a link to a folder is no directory here and is
    // removed without entering its target.
    const fs::file_status s = fs::symlink_status(p, ec);
    if (ec) return;
    if (fs::is_directory(s)) {
        // The entries are collected before the first removal, because changing a folder during its
        // iteration leaves it open what the iterator still returns.
        std::vector<fs::path> entries;
        for (fs::directory_iterator it(p, ec), end; !ec && it != end; it.increment(ec)) entries.push_back(it->path());
        for (const fs::path& e : entries) remove_tree(e);
    }
    // A failure is not reported: a folder that still holds something stays, and
    // delete_directory_tree notices that by looking for it afterwards.
    fs::remove(p, ec);
}

}  // namespace

bool efb_image_source_rect(double w, double h, double zoom, double pan_x, double pan_y, int32_t rotation,
                           EfbSourceRect* out) {
    if (!out || !std::isfinite(zoom) || !(zoom > 0.0)) return false;
    const double sw = kEfbScreenWidth / zoom, sh = kEfbScreenHeight / zoom;
    // Starts centred: with a 447 wide view, an 894 wide image at zoom 2 gives a width of 223.5 and
    // x = 335.25. For an image smaller than the view x and y turn negative; nothing is clamped.
    double x = (w - sw) / 2.0, y = (h - sh) / 2.0;
    // Turns the pan from screen directions into the image's own axes: at 90 degrees a pan of 10 in
    // x moves the rectangle by +10 in y. Angles other than 0, 90 and 180 share the 270 case.
    switch (normal_rotation(rotation)) {
    case 0: x -= pan_x; y -= pan_y; break;
    case 90: x -= pan_y; y += pan_x; break;
    case 180: x += pan_x; y += pan_y; break;
    default: x += pan_y; y -= pan_x; break;
    }
    *out = EfbSourceRect{x, y, sw, sh};
    return true;
}

double efb_chart_alpha(double brightness, bool day) { return day ? brightness : kNightDim * brightness; }

bool doc_manual_name(const char* file_name, char* name, int32_t name_size) {
    if (!file_name) return false;
    const size_t n = std::strlen(file_name);
    if (n <= kPdfExtensionLength) return false;
    const char* ext = file_name + n - kPdfExtensionLength;
    for (size_t i = 0; i < kPdfExtensionLength; ++i)
        if (std::tolower(static_cast<unsigned char>(ext[i])) != kPdfExtension[i]) return false;
    // A null name makes the call a pure test. Otherwise "FCOM.PDF" yields "FCOM", cut to fit
    // name_size with its terminator.
    if (name && name_size > 0)
        std::snprintf(name, static_cast<size_t>(name_size), "%.*s", static_cast<int>(n - kPdfExtensionLength),
                      file_name);
    return true;
}

void doc_list_manuals(EfbUnit* unit, int32_t page, const char* prefix) {
    if (!unit || page < 0) return;
    EfbUnit& u = *unit;
    // The workers and the search of the unit hold its documents: a running one keeps the list as it is.
    if (page == 0 && !doc_unit_busy(u.unit_index)) {
        doc_free_lists(&u);
        const std::string folder = plat::native_path(std::string(g_addon_dir) + "\\Manual");
        const std::string start = prefix ? prefix : "";
        std::vector<std::string> names;
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string file = it->path().filename().string();
            // Hidden files are the dot files here; folders and links to them are no manuals.
            if (file.empty() || file[0] == '.' || file.compare(0, start.size(), start) != 0) continue;
            // A separate error code, so that one unreadable entry is skipped without ending the
            // loop, which stops on ec.
            std::error_code sec;
            if (!fs::is_regular_file(it->symlink_status(sec)) || sec) continue;
            if (doc_manual_name(file.c_str(), nullptr, 0)) names.push_back(file);
        }
        // Directory order is unspecified; sorting by bytes gives each manual a steady row, with
        // capitals before small letters.
        std::sort(names.begin(), names.end());
        // tail points at the link to fill next, so appending keeps the sorted order without
        // walking the chain.
        EfbDocument** tail = &u.doc_list;
        for (const std::string& file : names) {
            auto* d = new EfbDocument{};
            doc_manual_name(file.c_str(), d->name, sizeof d->name);
            std::snprintf(d->prefix, sizeof d->prefix, "%s", start.c_str());
            d->pages = 1;
            *tail = d;
            tail = &d->next;
            ++u.doc_count;
        }
        // Rounds up: 12 files make 1 page, 13 make 2, and an empty library still counts as 1 page.
        u.doc_pages = u.doc_count > 0 ? (u.doc_count - 1) / kDocLibraryRows + 1 : 1;
    }
    // Pages 0 and 1 show the same rows. On page 2 skip is 12, so documents 12 to 23 (from 0) get
    // rows 1 to 12 and the others get 0.
    const int32_t skip = (std::max(page, 1) - 1) * kDocLibraryRows;
    int32_t i = 0;
    for (EfbDocument* d = u.doc_list; d; d = d->next, ++i)
        d->library_row = i >= skip && i < skip + kDocLibraryRows ? i - skip + 1 : 0;
}

int32_t delete_directory_tree(const char* windows_path) {
    if (!windows_path || !inside_cache(windows_path)) return 0;
    const fs::path p = plat::native_path(windows_path);
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(p, ec)) || ec) return 0;
    remove_tree(p);
    return fs::exists(fs::symlink_status(p, ec)) ? 0 : 1;
}

void efb_unit_destroy(EfbUnit* unit) {
    if (!unit) return;
    EfbUnit& u = *unit;
    efb_unit_free(&u);   // the chart lists with their pictures among what it frees
    // The folder carries no unit index, so both units share it; the second call finds nothing to
    // delete and its 0 is ignored.
    delete_directory_tree((std::string(g_addon_dir) + "\\EFB\\Airport").c_str());
    std::memset(u.toc_rows, 0, sizeof u.toc_rows);
    doc_free_lists(&u);
    free_chain(u.doc_hits);
}

void efb_units_destroy() {
    for (EfbUnit& u : g_efb_units) efb_unit_destroy(&u);
}

void doc_free_lists(EfbUnit* unit) {
    if (!unit) return;
    EfbUnit& u = *unit;
    // The visit and history chains go first and their cursors are reset, so that nothing is left
    // pointing at freed nodes. The caller makes sure no worker is using the lists, as
    // doc_list_manuals does with doc_unit_busy.
    free_chain(u.doc_visit_list);
    u.doc_visit_current = nullptr;
    free_chain(u.doc_toc_history);
    u.doc_toc_history_cursor = nullptr;
    u.doc_open_place = u.doc_search_place = u.doc_history_place = u.doc_bookmark_place = DocViewSlot{};
    // What points into the documents goes with them.
    free_chain(u.doc_hits);
    std::memset(u.toc_rows, 0, sizeof u.toc_rows);
    free_chain(u.doc_list);
    u.doc_count = 0;
}
