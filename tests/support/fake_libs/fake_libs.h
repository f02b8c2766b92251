// The two outside libraries the EFB binds, played by shared objects the build makes (PDFParser.so and
// OidcClient.so in the build tree's fake_libs folder): each answers what the test set through its extra setter
// and counts the calls it took. A test puts one where the module looks (the add-on root's gauges folder).
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

struct FakePdfResults {
    int32_t total_pages;
    int32_t index_result;      // 0: the bookmark file is written
    int32_t document_result;   // 0: the page picture is written
    const char* bookmark_text; // the bookmark file's contents (copied)
    const uint8_t* page_bytes; // the page picture's bytes (copied)
    size_t page_size;
};
struct FakePdfCalls {
    int32_t total_page_calls, index_calls, document_calls;
    uint32_t last_page;
    char last_pdf[260];
    char last_output[260];   // the bookmark or picture path of the last call that writes one
};

struct FakeChartResults {
    int32_t init_result;
    int32_t read_icao_result;
    int32_t expire_seconds;
};
struct FakeChartCalls {
    int32_t init_calls, read_icao_calls, refresh_calls, expire_calls;
    int32_t last_init_argument;
    int32_t last_first_request;
    char16_t last_folder[260];
    char16_t last_icao[16];
};

// The libraries' own functions, as the module calls them.
using GetPdfTotalPageFn = int32_t (*)(const char* pdf_path);
using GetPdfIndexFn = int32_t (*)(const char* pdf_path, const char* bookmark_path);
using GetPdfDocumentFn = int32_t (*)(const char* pdf_path, uint32_t page, const char* image_path);
using TerminalChartInitFn = int32_t (*)(int32_t);
using TerminalChartReadIcaoFn = int32_t (*)(const char16_t* folder, const char16_t* icao, int32_t first_request);
using TerminalChartRefreshTokenFn = int32_t (*)();
using TerminalChartGetTokenExpireTimeFn = int32_t (*)();

// The extra exports: "FakePdfSet", "FakePdfCallsTaken", "FakeChartSet", "FakeChartCallsTaken". A set also
// clears the counts.
using FakePdfSetFn = void (*)(const FakePdfResults*);
using FakePdfCallsTakenFn = void (*)(FakePdfCalls*);
using FakeChartSetFn = void (*)(const FakeChartResults*);
using FakeChartCallsTakenFn = void (*)(FakeChartCalls*);

constexpr const char* kFakePdfParser = "PDFParser.so";
constexpr const char* kFakeChartClient = "OidcClient.so";

#ifdef JEXA_BINARY_DIR
inline std::string fake_lib_path(const char* file) { return std::string(JEXA_BINARY_DIR) + "/fake_libs/" + file; }
// A link to the built library in `folder`: the module's load of it and the test's are then one library, whose
// results the test sets. False when the link cannot be made.
inline bool place_fake_lib(const std::string& folder, const char* file) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path link = std::filesystem::path(folder) / file;
    std::filesystem::remove(link, ec);
    std::filesystem::create_symlink(fake_lib_path(file), link, ec);
    return !ec;
}
#endif
