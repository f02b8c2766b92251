// The document reader as a test sets it up: page count, results, and the files a success writes.
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

#include "fake_libs.h"

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::mutex g_lock;
FakePdfResults g_results{1, 0, 0, nullptr, nullptr, 0};
// Own copies of the test's data: the pointers inside `g_results` may dangle once `FakePdfSet`
// returns, so the files are written from these strings.
std::string g_bookmark_text;
std::string g_page_bytes;
FakePdfCalls g_calls{};

// Null is recorded as an empty string, and a path over 259 characters is cut.
void keep(char (&out)[260], const char* text) { std::snprintf(out, sizeof out, "%s", text ? text : ""); }

bool write_file(const char* path, const std::string& bytes) {
    if (!path) return false;
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    // The result is held so that the file is closed even after a short write. The close is checked
    // too, because buffered bytes may fail only when they are flushed.
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace

FAKE_EXPORT void FakePdfSet(const FakePdfResults* results) {
    std::lock_guard<std::mutex> lock(g_lock);
    g_results = *results;
    g_bookmark_text = results->bookmark_text ? results->bookmark_text : "";
    // The explicit length keeps zero bytes inside the picture; a null pointer counts as empty
    // whatever `page_size` says.
    g_page_bytes.assign(reinterpret_cast<const char*>(results->page_bytes), results->page_bytes ? results->page_size : 0);
    g_calls = FakePdfCalls{};
}

FAKE_EXPORT void FakePdfCallsTaken(FakePdfCalls* out) {
    std::lock_guard<std::mutex> lock(g_lock);
    *out = g_calls;
}

FAKE_EXPORT int32_t GetPdfTotalPage(const char* pdf_path) {
    std::lock_guard<std::mutex> lock(g_lock);
    ++g_calls.total_page_calls;
    keep(g_calls.last_pdf, pdf_path);
    return g_results.total_pages;
}

// A set result of 0 writes the bookmark file first and turns into -1 if that fails. Any other
// result is returned with no file written, though the call and both paths are still recorded.
FAKE_EXPORT int32_t GetPdfIndex(const char* pdf_path, const char* bookmark_path) {
    std::lock_guard<std::mutex> lock(g_lock);
    ++g_calls.index_calls;
    keep(g_calls.last_pdf, pdf_path);
    keep(g_calls.last_output, bookmark_path);
    if (g_results.index_result == 0 && !write_file(bookmark_path, g_bookmark_text)) return -1;
    return g_results.index_result;
}

// Follows the same rule as `GetPdfIndex`. The requested page is only recorded: every page yields
// the same bytes.
FAKE_EXPORT int32_t GetPdfDocument(const char* pdf_path, uint32_t page, const char* image_path) {
    std::lock_guard<std::mutex> lock(g_lock);
    ++g_calls.document_calls;
    g_calls.last_page = page;
    keep(g_calls.last_pdf, pdf_path);
    keep(g_calls.last_output, image_path);
    if (g_results.document_result == 0 && !write_file(image_path, g_page_bytes)) return -1;
    return g_results.document_result;
}
