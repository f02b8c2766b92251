// The INIT/REF group's developer pages (sub-pages 20 to 26): DEBUG INDEX, VARIABLE INDEX, the autopilot
// roll and pitch test indexes and pages, OTHER TEST INDEX.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int32_t kDeveloperFirstPage = 20, kDeveloperLastPage = 26;

void developer_page(int32_t cdu, int32_t page);

// A value formatted into its field: printf-style into a bounded work buffer, then cut to `width` characters.
// `out` holds at least width + 1 characters.
void format_field(char* out, size_t width, const char* format, ...);
