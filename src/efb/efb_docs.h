// The document library and the pictures' geometry: the manuals listed from the add-on's Manual folder and
// paged twelve a page, the part of a chart or document picture the view shows, and the removal of the chart
// cache's folders.
#pragma once
#include <cstdint>

struct EfbUnit;

constexpr int32_t kDocLibraryRows = 12;

// The part of an image of w x h pixels the 447 x 591 view shows at the zoom, moved by the pan given in screen
// directions for the rotation (degrees). False, with nothing written, for a zoom that is no positive number.
struct EfbSourceRect {
    double x, y, width, height;
};
bool efb_image_source_rect(double w, double h, double zoom, double pan_x, double pan_y, int32_t rotation,
                           EfbSourceRect* out);
// The alpha factor a chart is drawn with: dimmed at night.
double efb_chart_alpha(double brightness, bool day);

// A file of the library: longer than ".pdf" and ending in it in any case; the name without it goes to name.
bool doc_manual_name(const char* file_name, char* name, int32_t name_size);
// Frees the visited places and the library's documents.
void doc_free_lists(EfbUnit* unit);
// Page 0 lists the Manual folder's files with the prefix again; every page numbers its twelve rows 1..12.
void doc_list_manuals(EfbUnit* unit, int32_t page, const char* prefix);

// Removes the folder and what it holds, a link as a link (its target stays), only when the folder lies in the
// add-on's chart cache (EFB\Airport or below it) or is a manual's page cache (below EFB\temp). 1 when the
// folder itself is gone.
int32_t delete_directory_tree(const char* windows_path);

// At the module's unload: the unit's chart lists with their pictures, the chart cache on disk (charts are
// fetched anew the next time), the contents rows and the document lists go. The threads that use them have
// been joined.
void efb_unit_destroy(EfbUnit* unit);
// Both units' destruction.
void efb_units_destroy();
