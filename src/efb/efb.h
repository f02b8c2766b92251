// The EFB framework: start and stop with the module, resources with the graphics, the per-frame sync, and
// what ties the two units to the module's life (the window message and hook, EFB.ini, the outside libraries).
#pragma once
#include <atomic>
#include <cstdint>

#include "platform/gfx.h"
#include "platform/library.h"
#include "platform/win.h"

struct EfbUnit;
struct IniNode;

constexpr int kEfbImageCount = 3;
constexpr int32_t kEfbImageFirstId = 4224;   // the VIDEO page's pictures, IMAGE resources 4224..4226

// load_image_resource's results.
enum EfbImageLoad : int32_t { kImageNotFound = 1, kImageNotLoadable = 2, kImageNoStream = 3, kImageLoaded = 4 };

using PdfTotalPageFn = int32_t (*)(const char* pdf_path);
using PdfIndexFn = int32_t (*)(const char* pdf_path, const char* bookmark_path);
using PdfDocumentFn = int32_t (*)(const char* pdf_path, uint32_t page, const char* image_path);
using ChartInitFn = int32_t (*)(int32_t);
using ChartReadIcaoFn = int32_t (*)(const char16_t* folder, const char16_t* icao, int32_t first_request);
using ChartRefreshTokenFn = int32_t (*)();
using ChartTokenExpireFn = int32_t (*)();

// The document reader; every function may be absent, and each caller tests its own.
struct PdfParser {
    plat::Library library;
    PdfIndexFn get_index;
    PdfDocumentFn get_document;
    PdfTotalPageFn get_total_page;
};
struct ChartClient {
    plat::Library library;
    ChartInitFn init;
    ChartReadIcaoFn read_icao;
    ChartRefreshTokenFn refresh_token;
    ChartTokenExpireFn get_token_expire_time;
};

extern uint32_t g_efb_msg_id;
extern uint8_t g_efb_hook_installed;
extern plat::Hook g_efb_hook;
extern std::atomic<uint8_t> g_efb_render_run;
extern plat::gfx::FontFamily g_efb_font_family;
extern plat::gfx::Image g_efb_images[kEfbImageCount];
extern PdfParser g_pdf_parser;
extern ChartClient g_chart_client;

void efb_start();
void efb_stop();
void efb_load_resources();
void efb_free_resources();
void efb_sync_with_aircraft();
void count_airport_map_files();
// Joins the EFB's own threads (the render thread, a token refresh, the chart sign-ins and requests); the
// caller holds the state lock.
void efb_threads_join();

int32_t load_image_resource(int32_t id, plat::gfx::Image* out);
// The hook the EFB installs on the simulator's thread for its window message.
intptr_t efb_copydata_hook(int32_t code, uintptr_t wparam, intptr_t lparam);

// EFB.ini's twelve keys of a unit's section into its settings (a missing section gives every default), and
// back into a document.
void efb_settings_read(EfbUnit* unit, IniNode* doc);
IniNode* efb_settings_write(const EfbUnit& unit, IniNode* doc);
